hissan_gtest(test_board test_board.cpp)
hissan_gtest(test_keytable test_keytable.cpp test_stepplayer.cpp)
hissan_gtest(test_answerline test_answerline.cpp)
