#pragma once

class QAction;
class QMenu;
class BoardWindow;

// The menu items whose check mark shows a setting; the others only carry out a command.
struct MainMenus {
    QAction* panelMain = nullptr;  // "設定パネルを表示/非表示(&P)"
    QAction* panelPopup = nullptr; // "設定パネルを表示する(&P)"
    QAction* jk1stMain = nullptr;  // "条件ボックスを起動時に表示"
    QAction* jk1stPopup = nullptr; // "起動時にボックスを開く(&Z)"
    QAction* stepMain = nullptr;   // "ステップ表示(&Y)"
    QAction* stepPopup = nullptr;  // "ステップ計算(&Y)"
    QAction* mulSplit = nullptr;   // "末尾の０を分けてかけ算"
    QAction* divCancel = nullptr;  // "末尾の０を消して割り算"
    QAction* partialSum = nullptr; // "加法を部分和法にする"
    QMenu* popup = nullptr;        // the board's right-button menu
    QAction* copy = nullptr;       // Ctrl+C, on the window only
};

// Builds the window's menu bar and the board's popup menu, wired to the window's commands.
MainMenus BuildMainMenus(BoardWindow& window);
