#pragma once

#include <QPointer>
#include <QWidget>

// "◆手動ステップ◆": a notice that stays on top while manual stepping is on and tells the
// pupil which keys advance or cancel the steps. It takes no input: it is shown without
// being activated, refuses the focus, and should it become active all the same, the main
// window takes the focus back at once.
class StepDialog : public QWidget {
    Q_OBJECT
public:
    // mainWindow gets the focus back and is the window the dialog is placed beside. The
    // dialog starts hidden; the main window shows it in manual step mode.
    explicit StepDialog(QWidget* mainWindow = nullptr);

    // top = main top + 300, left = main right - 220.
    void FormCreate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormActivate();

    QPointer<QWidget> mainWindow_;
};
