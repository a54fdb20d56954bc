// The step dialog never keeps the keyboard; the About box is modal and closes with its
// button or Enter.

#include "test_companions_util.h"
#include "windows/aboutdialog.h"
#include "windows/stepdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(StepGo, IsShownWithoutTakingTheFocus) {
    MainStandIn main;
    StepDialog step(&main.window);
    EXPECT_TRUE(step.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(step.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(step.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    step.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&step));
    QTest::qWait(50);
    EXPECT_TRUE(main.window.isActiveWindow());
    EXPECT_FALSE(step.isActiveWindow());

    QTest::mouseClick(step.findChild<QLabel*>(QStringLiteral("GoKeys")), Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_TRUE(main.window.isActiveWindow());
}

TEST(StepGo, StandsBelowTheMainWindowsTop) {
    MainStandIn main;
    const StepDialog step(&main.window);
    EXPECT_EQ(step.pos(), QPoint(main.Frame().right() + 1 - 220, main.Frame().y() + 300));
}

// Closes the modal box that is open after the event loop has started, by button or Enter.
void CloseAboutBox(bool byEnter, QString* texts) {
    QTimer::singleShot(0, [byEnter, texts] {
        auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *texts = box->windowTitle();
        for (const QLabel* label : box->findChildren<QLabel*>())
            *texts += u'|' + label->text();
        if (byEnter) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("OkButton")),
                              Qt::LeftButton);
        }
    });
}

TEST(About, IsModalAndClosesWithItsButtonOrEnter) {
    for (bool byEnter : {false, true}) {
        QString texts;
        CloseAboutBox(byEnter, &texts);
        AboutDialog::ShowModal(nullptr); // returns only once the box is closed
        EXPECT_TRUE(texts.startsWith(QStringLiteral("バージョン情報|"))) << texts.toStdString();
        for (const char* part :
             {"hissan", "3.01", "hissan 開発チーム", "《筆算 計算器》", "GPL-3.0-or-later"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(part))) << part;
    }
}

} // namespace
