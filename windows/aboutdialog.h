#pragma once

#include <QDialog>

// "バージョン情報": the product's name, version and credits.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // The menu command: the box is created, shown modally and gone when it is closed.
    static void ShowModal(QWidget* parent);

    void OkClick();
};
