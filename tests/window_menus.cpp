// The menus: shortcuts, check marks, window sizes, help and the home page.

#include "window_harness.h"

#include "app/window/help.h"
#include "app/window/translations.h"
#include "windows/facewindow.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Receives the addresses the program hands to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Registering this object for the file and https schemes makes QDesktopServices::openUrl call
    // Open instead of starting a browser. The destructor removes both handlers, so the recorder
    // must live only inside one test.
    UrlRecorder() {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
    }
    ~UrlRecorder() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    std::vector<QUrl> opened;

public slots:
    // The slot is looked up by the name given at registration, so it must keep this name and
    // signature.
    void Open(const QUrl& url) { opened.push_back(url); }
};

// Each shortcut is pressed twice: the first press sets the flag to 1 and ticks both the menu item
// and the conditions box, the second clears all three.
TEST_F(WindowTest, OptionShortcutsTickTheMenuAndTheBoxes) {
    Start();
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int Settings::*flag;
        QAction* MainMenus::*mark;
        const char* box;
    } options[] = {
        {Qt::Key_K, Qt::ControlModifier, &Settings::MulSplitZeros, &MainMenus::mulSplit,
         "MulSplitZerosBox"},
        {Qt::Key_W, Qt::ControlModifier, &Settings::DivCancelZeros, &MainMenus::divCancel,
         "DivCancelZerosBox"},
        {Qt::Key_B, Qt::ControlModifier | Qt::AltModifier, &Settings::PartialSumAdd,
         &MainMenus::partialSum, "PartialSumBox"},
    };
    for (const auto& o : options) {
        for (int expected : {1, 0}) {
            Key(o.key, o.modifiers);
            EXPECT_EQ(S().*o.flag, expected) << o.box;
            EXPECT_EQ((window->Menus().*o.mark)->isChecked(), expected == 1) << o.box;
            EXPECT_EQ(Box(o.box)->isChecked(), expected == 1) << o.box;
        }
    }
    // The first-condition option has a main-menu item and a popup item, and both follow the flag.
    Key(Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(S().JK1ST_FLAG, 1);
    EXPECT_TRUE(window->Menus().jk1stMain->isChecked());
    EXPECT_TRUE(window->Menus().jk1stPopup->isChecked());
}

TEST_F(WindowTest, StartupOptionMarksFollowTheFile) {
    Start("[SYOKIJK]\nJK1ST_FLAG=1\n[FORMPOS]\nPANELFLAG=0\n");
    EXPECT_TRUE(window->Menus().jk1stMain->isChecked());
    EXPECT_FALSE(window->Menus().panelPopup->isChecked());
    EXPECT_FALSE(window->Menus().stepPopup->isChecked());
}

// J shows the conditions. Turning on manual stepping from the menu ticks its box and both menu
// items, and puts the conditions window away.
TEST_F(WindowTest, StepItemsSwitchManualSteppingThroughTheKey) {
    Start();
    Key(Qt::Key_J);
    ASSERT_TRUE(Jouken().isVisible());
    Choose(QStringLiteral("ステップ表示/非表示(&Y)"));
    EXPECT_EQ(S().STEPFLAG, 1);
    EXPECT_TRUE(window->Menus().stepMain->isChecked());
    EXPECT_TRUE(window->Menus().stepPopup->isChecked());
    EXPECT_TRUE(Box("ManualStepBox")->isChecked());
    EXPECT_FALSE(Jouken().isVisible()); // manual stepping puts the conditions away
    EXPECT_EQ(qobject_cast<QLabel*>(Panel().Control("StepMode"))->text(), QStringLiteral("手動"));
    // The step calculation item switches manual stepping off again and resets the panel to なし.
    Choose(QStringLiteral("ステップ計算(&Y)"));
    EXPECT_EQ(S().STEPFLAG, 0);
    EXPECT_FALSE(Box("ManualStepBox")->isChecked());
    EXPECT_EQ(qobject_cast<QLabel*>(Panel().Control("StepMode"))->text(), QStringLiteral("なし"));
}

TEST_F(WindowTest, ConditionsItemsOpenTheWindow) {
    Start();
    // The show/hide item only shows the window when it is hidden, while the open item behaves like
    // the J key and flips visibility.
    Choose(QStringLiteral("条件設定ボックスを表示/非表示(&J)"));
    EXPECT_TRUE(Jouken().isVisible());
    // Shown already: the item does not hide it.
    Choose(QStringLiteral("条件設定ボックスを表示/非表示(&J)"));
    EXPECT_TRUE(Jouken().isVisible());
    Choose(QStringLiteral("条件設定ボックスを開く(&J)")); // the J key: a toggle
    EXPECT_FALSE(Jouken().isVisible());
    QTest::mouseClick(Jouken().Control("CloseButton"), Qt::LeftButton);
    Key(Qt::Key_F6);
    EXPECT_TRUE(Jouken().isVisible());
    QTest::mouseClick(Jouken().Control("CloseButton"), Qt::LeftButton); // "閉じる(J)"
    EXPECT_FALSE(Jouken().isVisible());
    // After the close button, the window records the conditions as hidden, so a single J press
    // opens them again.
    EXPECT_FALSE(window->JoukenShown());
    Key(Qt::Key_J); // one press opens it again
    EXPECT_TRUE(Jouken().isVisible());
}

TEST_F(WindowTest, WindowSizeCommands) {
    Start("[FORMPOS]\nLEFT=30\nTOP=40\nWIDTH=600\nHEIGHT=400\n");
    // Ctrl+Alt+V sets a fixed geometry of 840 × 780 at (100, 100), whatever the size before.
    Key(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(QRect(window->pos(), window->size()), QRect(100, 100, 840, 780));
    window->move(30, 40);
    window->resize(600, 400);
    Choose(QStringLiteral("画面の最大化(&Z)"));
    // Maximising and then restoring returns to the geometry set just before, (30, 40) at 600 ×
    // 400.
    Choose(QStringLiteral("画面を前の大きさにする(&R)"));
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(QRect(window->pos(), window->size()), QRect(30, 40, 600, 400));
}

TEST_F(WindowTest, FaceItemSwitchesTheFaceWindow) {
    Start();
    // The face stands beside the board from the start, and F4 flips what is on screen.
    QWidget* face = window->Face();
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->isVisible());
    // The face window can take the activation, so the board is activated again before F4 is sent
    // to it.
    Reactivate();
    Key(Qt::Key_F4);
    EXPECT_EQ(S().PIMIMAGE, 0);
    EXPECT_FALSE(face->isVisible());
    Key(Qt::Key_F4);
    EXPECT_EQ(S().PIMIMAGE, 1);
    EXPECT_TRUE(face->isVisible());
}

TEST_F(WindowTest, HelpAndHomePageGoToTheBrowser) {
    Start();
    UrlRecorder browser;
    Key(Qt::Key_F1);
    // Both commands pass through the recorder: first the local help/index.html, then kHomePageUrl,
    // with no message shown.
    Choose(QStringLiteral("ヘルプ[HomePage] (&W)"));
    ASSERT_EQ(browser.opened.size(), 2u);
    EXPECT_TRUE(browser.opened[0].isLocalFile());
    EXPECT_TRUE(browser.opened[0].toLocalFile().endsWith(QStringLiteral("help/index.html")));
    EXPECT_EQ(browser.opened[1], QUrl(QString::fromLatin1(kHomePageUrl)));
    EXPECT_TRUE(window->said.empty());
    // In the empty temporary directory the manual does not exist, so OpenHelpFile reports Missing.
    EXPECT_EQ(OpenHelpFile(dir.filePath(QStringLiteral("help/index.html"))), HelpOpening::Missing);
}

TEST(QtDialogs, SpeakJapanese) {
    // Once installed, Qt's own dialog strings such as Cancel and Print are translated into
    // Japanese.
    ASSERT_TRUE(InstallJapaneseQtTranslations(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QStringLiteral("キャンセル"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("印刷"));
}

TEST_F(WindowTest, HelpWithoutABrowserNamesTheManualItLookedFor) {
    Start();
    // With no recorder installed, the failure becomes one message naming the manual's path and the
    // missing browser.
    Key(Qt::Key_F1); // the offscreen platform has no browser
    ASSERT_EQ(window->said.size(), 1u);
    EXPECT_TRUE(window->said[0].text.contains(QStringLiteral("help/index.html")));
    EXPECT_TRUE(window->said[0].text.contains(QStringLiteral("ブラウザ")));
}

TEST_F(WindowTest, PrintingAnEmptyBoardSaysSo) {
    Start();
    Choose(QStringLiteral("印刷(&P)..."));
    const std::vector<Said> expected{
        {QStringLiteral("印刷する式がありません。"), QStringLiteral("お知らせ")}};
    EXPECT_EQ(window->said, expected);
}

TEST_F(WindowTest, MenuCommandsWaitForAnUnfoldingDrawing) {
    Start("[STEPDSP]\nAUTOSTEP=1\n[SPEED]\nENZANSPEED=5\n");
    Type("48+37=");
    // With automatic stepping the calculation is still unfolding, and the conditions window is
    // disabled.
    ASSERT_TRUE(window->player().Playing());
    // The option is held back while the drawing plays: the flag stays 0 until Finish and Settle
    // let the queued command run.
    Key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(S().MulSplitZeros, 0);
    EXPECT_FALSE(Jouken().isEnabled());
    window->player().Finish();
    Settle();
    EXPECT_EQ(S().MulSplitZeros, 1);
    EXPECT_TRUE(Jouken().isEnabled());
}

} // namespace

#include "window_menus.moc"
