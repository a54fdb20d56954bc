#pragma once

#include <QDialog>

class QFontComboBox;
class QLabel;
class QListWidget;
class QSpinBox;

// The board's font chooser: any installed face at any size, with OK, Cancel and an Apply
// button that hands the choice over while the chooser stays open.
class FontChooser : public QDialog {
    Q_OBJECT
public:
    explicit FontChooser(QWidget* parent = nullptr);

    // Opens preset to this face and size. A face that is not installed is kept as it is
    // unless another face is picked.
    void SetChoice(const QString& face, int points);
    QString Face() const { return face_; }
    int Points() const;

signals:
    void Applied();

private:
    void ShowSample();

    QFontComboBox* faces_ = nullptr;
    QSpinBox* size_ = nullptr;
    QListWidget* sizes_ = nullptr;
    QLabel* sample_ = nullptr;
    QString face_;
};
