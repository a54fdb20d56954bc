#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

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

    // top = main top + 300, left = main right - 220; grown for words, it reaches as much
    // further up and left.
    void FormCreate();

    // "ステップ k / N" under the keys, and under it the words of the step just shown; the
    // dialog grows as the words need and shrinks back without them. total 0 hides the count.
    void ShowStep(int shown, int total, const QString& words);
    QString CounterText() const;
    QString WordsText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormActivate();

    void FitToWords();

    QPointer<QWidget> mainWindow_;
    QLabel* counter_ = nullptr;
    QLabel* words_ = nullptr;
};
