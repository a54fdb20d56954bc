#pragma once

#include "model/settings.h"
#include "sheet/sheetlayout.h"

#include <QDialog>
#include <QImage>
#include <QTimer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// 「問題プリントを作る...」: problems typed or pasted, random kinds picked from a list or
// written, title, paper and columns; a preview of the first page; the sheet saved as a PDF or
// printed through the system's print dialog. The board's settings at the time it opens are
// the sheet's starting settings.
class WorksheetDialog : public QDialog {
    Q_OBJECT
public:
    WorksheetDialog(const Settings& settings, QWidget* parent = nullptr);

    // The board's settings the problems start from, as they are now.
    void SetBaseSettings(const Settings& settings);
    // The sheet as the controls describe it, and what is wrong with it (empty: nothing).
    SheetSpec Spec(QString* error) const;
    // Lays the first page out again now (the controls do it shortly after each change).
    void RefreshPreview();
    const QImage& PreviewImage() const { return preview_; }
    QString ErrorText() const;
    bool SavePdfTo(const QString& path);

    QPlainTextEdit* ProblemsEdit() const { return problems_; }
    QPlainTextEdit* RandomEdit() const { return random_; }
    QLineEdit* TitleEdit() const { return title_; }
    QComboBox* PaperBox() const { return paper_; }
    QSpinBox* ColumnsBox() const { return columns_; }
    QSpinBox* SeedBox() const { return seed_; }
    QComboBox* KindBox() const { return kinds_; }

private:
    void AddChosenKind();
    void SavePdf();
    void Print();
    void ShowError(const QString& text);

    Settings settings_;
    QPlainTextEdit* problems_ = nullptr;
    QPlainTextEdit* random_ = nullptr;
    QComboBox* kinds_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QLineEdit* title_ = nullptr;
    QComboBox* paper_ = nullptr;
    QSpinBox* columns_ = nullptr;
    QLabel* previewLabel_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QImage preview_;
    QTimer refresh_;
};
