// Character size and the font chooser: the whole board follows every change.

#include "window_harness.h"

#include "app/window/fontchooser.h"

#include <QFontComboBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Runs `inside` on the font chooser once it is open, then closes it with `accept`.
void WithChooser(std::function<void(FontChooser&)> inside, bool accept) {
    // singleShot(0) runs the lambda only once the event loop turns, which happens inside the
    // chooser's modal loop. WithChooser must therefore be called before the key or menu item that
    // opens the chooser, and activeModalWidget then finds it.
    QTimer::singleShot(0, [inside, accept] {
        auto* chooser = qobject_cast<FontChooser*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        inside(*chooser);
        // Accepting or rejecting ends the modal loop, so the key press or menu choice that opened
        // the chooser can return.
        accept ? chooser->accept() : chooser->reject();
    });
}

void SetSize(FontChooser& chooser, int points) {
    chooser.findChild<QSpinBox*>(QStringLiteral("FontSize"))->setValue(points);
}

// Starting at 49, two presses of O stop at 50, and from 6 two presses of T stop at 5. Sizes
// outside that range set through newFont, 60 or 3, are brought back to 50 or 5 by a single bigger
// or smaller command.
TEST_F(WindowTest, BiggerAndSmallerStopAtTheirBounds) {
    Start("[FONT]\nFONTSIZE=49\n");
    Key(Qt::Key_O);
    Key(Qt::Key_O);
    EXPECT_EQ(S().FONTSIZE, 50);
    EXPECT_EQ(B().Metrics.DigitSize, 50);
    window->newFont(S().FONTNAME, 6);
    Key(Qt::Key_T);
    Key(Qt::Key_T);
    EXPECT_EQ(S().FONTSIZE, 5);
    // Sizes from the chooser come back into range in one step.
    window->newFont(S().FONTNAME, 60);
    Choose(QStringLiteral("フォント大きく(&O)"));
    EXPECT_EQ(S().FONTSIZE, 50);
    window->newFont(S().FONTNAME, 3);
    Choose(QStringLiteral("フォント小さく(&T)"));
    EXPECT_EQ(S().FONTSIZE, 5);
}

TEST_F(WindowTest, TheLayoutFollowsTheSize) {
    Start("[FORMPOS]\nPANELFLAG=1\n");
    Type("12+3");
    const CellMetrics before = B().Metrics;
    const int boardLeft = B().BoardLeft;
    Key(Qt::Key_O);
    EXPECT_GT(B().Metrics.CellHeight, before.CellHeight);
    EXPECT_GE(B().Metrics.CellWidth, before.CellWidth);
    // With the panel shown the board starts at 2 × CellHeight + 30, for example 110 for a cell
    // height of 40.
    EXPECT_EQ(B().BoardLeft, 2 * B().Metrics.CellHeight + 30);
    EXPECT_GT(B().BoardLeft, boardLeft);
    EXPECT_EQ(B().BoardTop, B().Metrics.CellHeight);
    // The expression is drawn again at the new size: the cursor stands after its last digit.
    EXPECT_EQ(B().CursorX, B().BoardLeft + 4 * B().Metrics.CellWidth);
    EXPECT_EQ(B().CursorY, B().Metrics.CellHeight + 65);
    EXPECT_EQ(B().SikiText, QStringLiteral("12+3"));
}

// At size 41 the carry digits start at 16, four tenths of 41 truncated. After a cancelled chooser
// they become 20, half of 41 truncated, while the cell width stays the same.
TEST_F(WindowTest, CarriesStartAtFourTenthsAndAreHalfAfterAChange) {
    Start("[FONT]\nFONTSIZE=41\n");
    EXPECT_EQ(B().Metrics.CarrySize, 16);
    const int cellWidth = B().Metrics.CellWidth;
    WithChooser([](FontChooser&) {}, false);
    Key(Qt::Key_F);
    EXPECT_EQ(S().FONTSIZE, 41);
    EXPECT_EQ(B().Metrics.CarrySize, 20);
    EXPECT_EQ(B().Metrics.CellWidth, cellWidth);
}

// Apply takes size 30 while the chooser is still open. The 22 set afterwards is lost to the
// cancel, and the face keeps its starting name.
TEST_F(WindowTest, ApplyTakesTheFontWhileTheChooserStaysOpen) {
    Start("[FONT]\nFONTSIZE=40\n");
    int sizeWhileOpen = 0;
    WithChooser(
        [this, &sizeWhileOpen](FontChooser& chooser) {
            SetSize(chooser, 30);
            chooser.findChild<QPushButton*>(QStringLiteral("FontApply"))->click();
            sizeWhileOpen = S().FONTSIZE;
            EXPECT_TRUE(chooser.isVisible());
            SetSize(chooser, 22);
        },
        false);
    Choose(QStringLiteral("フォント(&F)"));
    EXPECT_EQ(sizeWhileOpen, 30);
    EXPECT_EQ(S().FONTSIZE, 30); // cancelled after applying: the applied font stays
    EXPECT_EQ(S().FONTNAME, QStringLiteral("ＭＳゴシック"));

    // Accepting 60 applies it, and the carries become 30, half of 60.
    WithChooser([](FontChooser& chooser) { SetSize(chooser, 60); }, true);
    Key(Qt::Key_F);
    EXPECT_EQ(S().FONTSIZE, 60);
    EXPECT_EQ(B().Metrics.CarrySize, 30);
}

TEST_F(WindowTest, ChoosingAFaceNamesIt) {
    Start();
    WithChooser(
        [](FontChooser& chooser) {
            // The face box is found by its object name "FontFace"; the accepted choice is stored
            // as FONTNAME.
            auto* faces = chooser.findChild<QFontComboBox*>(QStringLiteral("FontFace"));
            faces->setCurrentFont(QFont(QStringLiteral("IPAPGothic")));
        },
        true);
    Key(Qt::Key_F);
    EXPECT_EQ(S().FONTNAME, QStringLiteral("IPAPGothic"));
}

} // namespace
