// The board font: the bigger and smaller commands and the font chooser.

#include "app/window/boardwindow.h"

#include "app/charsize.h"
#include "app/window/fontchooser.h"

namespace {

constexpr Rgb kTeal = 0x008080;

} // namespace

void BoardWindow::newFont(const QString& face, int size) {
    BoardState& b = board_->State();
    board_->Screen().SetPen(1, kTeal);
    settings_.FONTNAME = face;
    settings_.FONTSIZE = size;
    board_->ApplyFont(size, CarrySizeAfterChange(size));
    b.CursorX = b.BoardLeft;
    b.CursorY = b.Metrics.CellHeight + settings_.HARUFA;
    FormPaint();
}

void BoardWindow::MojiBigButtonClick() {
    newFont(settings_.FONTNAME, BiggerCharSize(board_->State().Metrics.DigitSize));
}

void BoardWindow::MojiSmallButtonClick() {
    newFont(settings_.FONTNAME, SmallerCharSize(board_->State().Metrics.DigitSize));
}

void BoardWindow::ChooseFont() {
    if (!fontChooser_) {
        fontChooser_ = new FontChooser(this);
        connect(fontChooser_, &FontChooser::Applied, this, &BoardWindow::ApplyChosenFont);
    }
    fontChooser_->SetChoice(settings_.FONTNAME, board_->State().Metrics.DigitSize);
    if (fontChooser_->exec() == QDialog::Accepted) {
        newFont(fontChooser_->Face(), fontChooser_->Points());
    } else {
        // Cancelled: the font stays, but the board is measured and drawn again all the same.
        newFont(settings_.FONTNAME, board_->State().Metrics.DigitSize);
    }
}

void BoardWindow::ApplyChosenFont() {
    newFont(fontChooser_->Face(), fontChooser_->Points());
}
