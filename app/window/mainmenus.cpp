/*
 * Turns two static tables into Qt menus: the menu bar's pulldowns and the board's popup menu. Each
 * table entry becomes a QAction in AddItem, whose trigger runs a BoardWindow member function
 * through WhenIdle, so commands wait for any drawing that is unfolding. Entries with a mark store
 * their action in a MainMenus field so the window can set its check mark later. BuildMainMenus
 * fills the bar first, then adds a menu-less Ctrl+C action, then builds the popup and keeps some
 * of the popup's shortcuts live on the window.
 */
#include "app/window/mainmenus.h"

#include "app/window/boardwindow.h"

#include <QMenu>
#include <QMenuBar>

namespace {

using Command = void (BoardWindow::*)();

// One menu item. A shortcut that a second item of the main menu also shows is only written
// beside that second item: two live actions on one key would cancel each other.
struct Item {
    // UTF-16 literal, converted with QString::fromUtf16 when the action is made.
    const char16_t* text;
    Command command = nullptr; // none: the item is disabled
    const char* shortcut = nullptr;
    // Pointer to the MainMenus field that receives this action; a non-null mark also makes the
    // action checkable.
    QAction* MainMenus::*mark = nullptr;
    bool separatorAfter = false;
    // The shortcut is appended to the text after a tab in native form but never bound, e.g. the
    // second "Ctrl+Alt+V" item only shows the key the first one holds.
    bool shortcutShownOnly = false;
    // Initial check state, read only when mark is set; in the tables only the two popup items for
    // the panel and the start-up box set it.
    bool designCheck = false;
};

struct Menu {
    const char16_t* title;
    std::initializer_list<Item> items;
};

// Fields are given by position: text, command, shortcut, mark, separatorAfter, shortcutShownOnly,
// designCheck. Items without a command, such as the page setup entry, come out disabled.
const Menu kMainMenu[] = {
    {u"黒板(&F)",
     {
         {u"印刷(&P)...", &BoardWindow::PrintBoard},
         {u"画像として保存...", &BoardWindow::SaveBoardImage},
         {u"問題プリントを作る...", &BoardWindow::MakeWorksheet},
         {u"ページ設定(&R)...", nullptr, nullptr, nullptr, true},
         {u"画面を前の大きさにする(&R)", &BoardWindow::RestoreWindowBounds},
         {u"画面の最大化(&Z)", &BoardWindow::MaximizeWindow},
         {u"画面既定値サイズ(&D)", &BoardWindow::DefaultWindowBounds, "Ctrl+Alt+V", nullptr, true},
         {u"終了(&X)", &BoardWindow::Quit},
     }},
    {u"条件設定（&C)",
     {
         {u"設定パネルを表示/非表示(&P)", &BoardWindow::TogglePanel, "Ctrl+P",
          &MainMenus::panelMain},
         {u"条件設定ボックスを表示/非表示(&J)", &BoardWindow::SokudoClick, nullptr, nullptr, true},
         {u"ステップ表示/非表示(&Y)", &BoardWindow::PostStepModeKey, nullptr, nullptr, true},
         {u"条件ボックスを起動時に表示", &BoardWindow::ToggleConditionsAtStart, "Ctrl+Alt+J",
          &MainMenus::jk1stMain},
         {u"詳細設定(&A)"},
     }},
    {u"表示(&V)",
     {
         {u"フォント(&F)", &BoardWindow::ChooseFont},
         {u"フォント大きく(&O)", &BoardWindow::MojiBigButtonClick},
         {u"フォント小さく(&T)", &BoardWindow::MojiSmallButtonClick, nullptr, nullptr, true},
         {u"ステップ表示(&Y)", &BoardWindow::PostStepModeKey, nullptr, &MainMenus::stepMain, true},
         {u"「ピモリン」の表示(&S)", &BoardWindow::ToggleFace, "F4", nullptr, true},
         {u"既定値サイズ(&D)", &BoardWindow::DefaultWindowBounds, "Ctrl+Alt+V", nullptr, false,
          true},
     }},
    {u"ヘルプ(&H)",
     {
         {u"ヘルプ(&C)", &BoardWindow::ShowHelp, "F1"},
         {u"ヘルプ[HomePage] (&W)", &BoardWindow::ShowHomePage, nullptr, nullptr, true},
         {u"バージョン情報(&A)", &BoardWindow::ShowAbout},
     }},
};

// The popup menu is never attached to the window, so the shortcuts it shows are only live
// through the actions that are also added to the window (the three calculation options).
const Item kPopupMenu[] = {
    {u"設定パネルを表示する(&P)", &BoardWindow::TogglePanel, "Ctrl+P", &MainMenus::panelPopup,
     false, false, true},
    {u"条件設定ボックスを開く(&J)", &BoardWindow::OpenJoukenClick},
    {u"起動時にボックスを開く(&Z)", &BoardWindow::ToggleConditionsAtStart, "Ctrl+Alt+J",
     &MainMenus::jk1stPopup, true, false, true},
    {u"ステップ計算(&Y)", &BoardWindow::PostStepModeKey, nullptr, &MainMenus::stepPopup},
    {u"末尾の０を分けてかけ算", &BoardWindow::ToggleMulSplitZeros, "Ctrl+K", &MainMenus::mulSplit},
    {u"末尾の０を消して割り算", &BoardWindow::ToggleDivCancelZeros, "Ctrl+W", &MainMenus::divCancel,
     true},
    {u"加法を部分和法にする", &BoardWindow::TogglePartialSumAdd, "Ctrl+Alt+B",
     &MainMenus::partialSum},
};

QAction* AddItem(QMenu* menu, const Item& item, BoardWindow& window, MainMenus& menus) {
    QString text = QString::fromUtf16(item.text);
    // Shown-only trace: "Ctrl+Alt+V" becomes text plus a tab and the platform's spelling of that
    // key, and no shortcut is bound.
    if (item.shortcutShownOnly && item.shortcut) {
        text +=
            u'\t' + QKeySequence(QLatin1String(item.shortcut)).toString(QKeySequence::NativeText);
    }
    QAction* action = menu->addAction(text);
    // Only shortcuts that are not shown-only are bound, so one key never has two live actions in
    // the main menu.
    if (item.shortcut && !item.shortcutShownOnly) {
        action->setShortcut(QKeySequence(QLatin1String(item.shortcut)));
    }
    if (item.command) {
        const Command command = item.command;
        // The window is the connection's context, so the connection ends with the window; the
        // command is copied into the lambda, not referenced from the table.
        QObject::connect(action, &QAction::triggered, &window, [&window, command] {
            window.WhenIdle([&window, command] { (window.*command)(); });
        });
    } else {
        action->setEnabled(false);
    }
    if (item.mark) {
        action->setCheckable(true);
        action->setChecked(item.designCheck);
        // Records the action through the pointer-to-member, e.g. &MainMenus::stepMain stores it in
        // menus.stepMain.
        menus.*item.mark = action;
    }
    if (item.separatorAfter) menu->addSeparator();
    return action;
}

} // namespace

// Returns the filled MainMenus by value; the menus and actions themselves are parented to the
// window's menu bar or to the window.
MainMenus BuildMainMenus(BoardWindow& window) {
    MainMenus menus;
    QMenuBar* bar = window.menuBar();
    for (const Menu& menu : kMainMenu) {
        QMenu* pulldown = bar->addMenu(QString::fromUtf16(menu.title));
        for (const Item& item : menu.items)
            AddItem(pulldown, item, window, menus);
    }

    // Ctrl+C copies the calculation; it has no menu item of its own.
    QAction* copy = new QAction(QStringLiteral("コピー"), &window);
    // QKeySequence::Copy is the platform's standard copy key.
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, &window,
                     [&window] { window.WhenIdle([&window] { window.CopyBoard(); }); });
    // Adding the action to the window is what makes Ctrl+C live, since it sits in no menu.
    window.addAction(copy);
    menus.copy = copy;

    // Parented to the window so it is deleted with it; it is not attached to the menu bar.
    menus.popup = new QMenu(&window);
    // Of the five popup items with shortcuts, Ctrl+P and Ctrl+Alt+J are skipped because their
    // main-menu items already hold those keys live; Ctrl+K, Ctrl+W and Ctrl+Alt+B are added to the
    // window.
    for (const Item& item : kPopupMenu) {
        QAction* action = AddItem(menus.popup, item, window, menus);
        // Options that only the popup offers keep their shortcuts live on the window.
        if (item.shortcut && item.mark != &MainMenus::panelPopup &&
            item.mark != &MainMenus::jk1stPopup) {
            window.addAction(action);
        }
    }
    return menus;
}
