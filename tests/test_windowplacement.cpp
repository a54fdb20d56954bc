#include "app/windowplacement.h"

#include <gtest/gtest.h>

namespace {

const QRect kDesk(0, 0, 1600, 1200);        // the primary screen, as the desktop leaves it
const QRect kProjector(1600, 0, 1024, 768); // a second screen to its right

TEST(StartBounds, FirstStartTakesThreeQuartersAndLeavesTheRightFree) {
    const QRect bounds = StartBounds(QRect(), {kDesk}, 0);
    EXPECT_EQ(bounds.size(), QSize(1200, 900));
    EXPECT_TRUE(kDesk.contains(bounds));
    EXPECT_GE(kDesk.right() - bounds.right(), 300); // room for the keypad and the face
}

TEST(StartBounds, FirstStartOnASmallScreenKeepsTheSmallestBoard) {
    EXPECT_EQ(StartBounds(QRect(), {QRect(0, 0, 600, 380)}, 0).size(), QSize(500, 300));
    // Smaller than the smallest board: the screen itself.
    EXPECT_EQ(StartBounds(QRect(), {QRect(0, 0, 480, 280)}, 0), QRect(0, 0, 480, 280));
}

TEST(StartBounds, StoredPlacesWinWhileTheyAreOnAScreen) {
    const struct {
        QRect stored;
        QRect expected;
    } cases[] = {
        {{200, 200, 500, 300}, {200, 200, 500, 300}},
        {{1700, 100, 800, 600}, {1700, 100, 800, 600}},  // on the projector
        {{1500, 100, 500, 300}, {1500, 100, 500, 300}},  // across both screens
        {{3000, 100, 800, 600}, {0, 0, 800, 600}},       // the projector was unplugged
        {{-900, -700, 500, 300}, {0, 0, 500, 300}},      // above and left of every screen
        {{100, 100, 40000, 40000}, {0, 0, 1600, 1200}},  // larger than the screen: fitted
        {{1700, 100, 2000, 600}, {1600, 100, 1024, 600}} // larger than the projector
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartBounds(c.stored, {kDesk, kProjector}, 0), c.expected)
            << c.stored.x() << "," << c.stored.y();
    }
}

} // namespace
