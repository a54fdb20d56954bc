#pragma once

#include <QDialog>

// "バージョン情報": the product's name, version and credits.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    // The menu command: the box is created, shown modally and gone when it is closed.
    static void ShowModal(QWidget* parent);

    void Button1Click();
};
