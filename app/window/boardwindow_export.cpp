// The board saved as a picture, copied to the clipboard, and the worksheet dialog.

#include "app/window/boardexport.h"
#include "app/window/boardwindow.h"
#include "app/window/worksheetdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// This is the title shared by the messages about an empty board.
const QString kNoticeTitle = QStringLiteral("お知らせ");

} // namespace

// Returns true after telling the user that the board has no formula text, so callers stop.
// Otherwise it shows nothing and returns false.
bool BoardWindow::ReportEmptyBoard(const QString& text) {
    if (!board_->State().SikiText.isEmpty()) return false;
    Message(text, kNoticeTitle, Icon::Information);
    return true;
}

void BoardWindow::SaveBoardImage() {
    if (ReportEmptyBoard(QStringLiteral("保存する式がありません。"))) return;
    // This starts as the PNG filter; the dialog overwrites it with the filter the user picked.
    QString chosen = QStringLiteral("PNG 画像 (*.png)");
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("画像として保存"), QString(),
        QStringLiteral("PNG 画像 (*.png);;SVG 画像 (*.svg);;PDF (*.pdf)"), &chosen);
    if (path.isEmpty()) return;
    // The type chosen in the dialog decides when the name has no ending of its own.
    QString target = path;
    // For example, "sum" with the SVG filter becomes "sum.svg", while "sum.pdf" keeps its own
    // ending whatever filter was chosen.
    if (QFileInfo(path).suffix().isEmpty()) {
        target += chosen.contains(QStringLiteral("svg"))   ? QStringLiteral(".svg")
                  : chosen.contains(QStringLiteral("pdf")) ? QStringLiteral(".pdf")
                                                           : QStringLiteral(".png");
    }
    SaveBoardImageTo(target);
}

bool BoardWindow::SaveBoardImageTo(const QString& path) {
    // The empty check is repeated so this can be called directly with a path.
    if (ReportEmptyBoard(QStringLiteral("保存する式がありません。"))) return false;
    // SaveBoardPicture reports failure as a nonempty text, which is shown after the path.
    const QString failure = SaveBoardPicture(*board_, path);
    if (!failure.isEmpty()) {
        Message(QStringLiteral("「%1」に保存できませんでした。\n%2").arg(path, failure),
                QStringLiteral("ご注意！"), Icon::Exclamation);
        return false;
    }
    return true;
}

void BoardWindow::CopyBoard() {
    if (ReportEmptyBoard(QStringLiteral("コピーする式がありません。"))) return;
    QApplication::clipboard()->setMimeData(BoardMimeData(*board_));
}

void BoardWindow::MakeWorksheet() {
    // The worksheet dialog is made once and kept; later calls hand the existing one the current
    // settings.
    if (worksheet_) {
        worksheet_->SetBaseSettings(settings_);
    } else {
        worksheet_ = new WorksheetDialog(settings_, this);
    }
    worksheet_->show();
    worksheet_->raise();
    worksheet_->activateWindow();
}
