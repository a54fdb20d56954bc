/*
 * Turns typed keys into a two-term expression and draws its written calculation on the screen
 * canvas. InputChar files each accepted key into the typed copy SikiHozon and the counts of Work,
 * and draws it at once. '=' runs the operation's acceptance check, saves the counts and calls
 * Dispatcher, which redraws the expression line, rebuilds Work from the typed copy and runs the
 * renderer that the operator and decimals choose. OutcomeKeeper moves what a drawing decided from
 * out_ into the board state on exit. Backspace and a refused key rebuild the board by clearing it
 * and replaying MaeSiki through InputChar; repainting reruns Dispatcher with no pause.
 */
#include "app/board.h"

#include "arith/decimalcompare.h"
#include "arith/numtext.h"
#include "model/palette.h"
#include "render/metrics.h"
#include "render/operations.h"
#include "render/primitives.h"
#include "render/shoujouken.h"

#include <span>

namespace {

// Tells whether the digit counts break one limit of an operation: First and Second test one term,
// Either tests each term alone and Both tests their sum. With maxDigits 10, a first term of 6
// digits and a second of 5 pass Either but break Both, since 11 > 10.
bool Broken(const DigitLimit& limit, int first, int second) {
    switch (limit.term) {
    case DigitLimit::Term::First:
        return first > limit.maxDigits;
    case DigitLimit::Term::Second:
        return second > limit.maxDigits;
    case DigitLimit::Term::Either:
        return first > limit.maxDigits || second > limit.maxDigits;
    case DigitLimit::Term::Both:
        return first + second > limit.maxDigits;
    }
    // Reached only for a term value that no case names; such a limit never counts as broken.
    return false;
}

const QString kTitleCaution = QStringLiteral("ご注意！");

} // namespace

Board::Board(Settings& settings, WarizanKiroku& division, BoardHost& host,
             const TextMeasurer& measurer)
    : s_(settings), w_(division), host_(host), screen_(measurer, settings.FONTNAME) {
    ApplyPalette();
}

void Board::ApplyFont(int digitSize, int carrySize) {
    screen_.Font().face = s_.FONTNAME;
    b_.Metrics = MeasureCells(screen_.Measurer(), s_.FONTNAME, digitSize, carrySize);
    b_.PlaceFrame();
    screen_.SetFontSize(digitSize);
}

void Board::ApplyPalette() {
    b_.Colors = PaletteFor(s_.DSP_CL_TYPE);
}

void Board::SetWindowSize(int width, int height) {
    b_.WindowWidth = width;
    b_.WindowHeight = height;
}

// ---------------------------------------------------------------- typing

void Board::InputChar(QChar ch) {
    // NyuryokuChu is 0 while a drawn calculation stands, because Dispatcher clears it, so keys are
    // ignored until ClearBoard sets it back to 1.
    if (b_.NyuryokuChu == 0) return;
    pen_.PenY = b_.ExprLineY();
    if (b_.KotaeZumi == 1) return;

    Expression& typed = b_.SikiHozon;
    Expression& work = b_.Work;
    const CellMetrics& m = b_.Metrics;
    // Declared before any early return, so the outcome of this key's drawing is kept on every path
    // out.
    OutcomeKeeper keep{*this};
    DrawContext d = Context(screen_);

    // The first key of a new expression starts from an empty typed copy, and a leading point is
    // dropped, so ".5" is taken as "5".
    if (b_.SikiText.isEmpty()) {
        EraseCursorBox();
        NyuryokuClear();
        if (ch == u'.') return;
    }

    if (ch == u'=') {
        EqualProcedure();
        return;
    }

    // An operator needs at least one integer digit in the first term and is accepted only once. A
    // first term of 19 or more digits in all is refused with a message before the operator is
    // stored.
    if (OperationFor(ch)) {
        if (typed.ZenkouSeiKeta == 0 || b_.EnzanshiAri == 1) return;
        if (typed.ZenkouSeiKeta + typed.ZenkouShouKeta >= 19) {
            host_.Message(QStringLiteral("わられる数が、18ケタをオーバー!!"), kTitleCaution,
                          Notifier::Icon::None);
            return;
        }
        b_.SikiText += ch;
        // A point takes no cell, so the operator goes in the cell after the first term's digits:
        // "12.5" has 3 digits and puts it at BoardLeft + 3 * CellWidth.
        pen_.PenX = (typed.ZenkouSeiKeta + typed.ZenkouShouKeta) * m.CellWidth + b_.BoardLeft;
        MojiDsp(d, pen_.PenX, pen_.PenY, b_.Colors.SignColor, m.DigitSize, ch.unicode());
        // Both copies carry the operator: KetaCheck reads its limits from Work, and EqualProcedure
        // copies it into the typed copy again.
        typed.Enzanshi = ch;
        work.Enzanshi = ch;
        b_.EnzanshiAri = 1;
        return;
    }

    // ten refers to the point flag of the term being typed, so each term may hold one point and a
    // second point in the same term is ignored.
    const bool secondTerm = b_.EnzanshiAri == 1;
    int& ten = secondTerm ? b_.KoukouTen : b_.ZenkouTen;
    if (ch == u'.') {
        if (ten == 1) return;
        ten = 1;
    } else if (ch < u'0' || ch > u'9') {
        return;
    } else if (!secondTerm) {
        if (ten == 0) {
            typed.ZenkouSei += ch;
            ++typed.ZenkouSeiKeta;
            ++work.ZenkouSeiKeta;
        } else {
            typed.ZenkouShou += ch;
            ++typed.ZenkouShouKeta;
            ++work.ZenkouShouKeta;
        }
    } else {
        if (ten == 0) {
            typed.KoukouSei += ch;
            ++typed.KoukouSeiKeta;
            ++work.KoukouSeiKeta;
        } else {
            typed.KoukouShou += ch;
            ++typed.KoukouShouKeta;
            ++work.KoukouShouKeta;
        }
    }

    // The counts already include the new digit but SikiText does not, so a refused key is undone
    // by rebuilding the board from the text before it.
    if (!KetaCheck()) {
        RedrawWithoutLastChar();
        return;
    }

    b_.SikiText += ch;
    // This is the 0-based cell of the last digit, with the operator taking one cell: for "12+3" it
    // is 3 + 1 - 1 = 3, the fourth cell.
    pen_.PenX = (typed.ZenkouSeiKeta + typed.ZenkouShouKeta + typed.KoukouSeiKeta +
                 typed.KoukouShouKeta + b_.EnzanshiAri - 1) *
                    m.CellWidth +
                b_.BoardLeft;

    int& tenX = secondTerm ? b_.KoukouTenX : b_.ZenkouTenX;
    if (ch == u'.') {
        // The point is drawn at four fifths of the last digit's cell: with PenX 100 and CellWidth
        // 30 it lands at Trunc(124.0).
        tenX = Trunc(pen_.PenX + m.CellWidth - 0.2 * m.CellWidth);
        MojiDsp(d, tenX, pen_.PenY, b_.Colors.PointColor, m.DigitSize, '.');
        return;
    }
    MojiDsp(d, pen_.PenX, pen_.PenY, b_.Colors.DigitColor, m.DigitSize, ch.unicode());
}

bool Board::KetaCheck() {
    const Expression& t = b_.SikiHozon;
    const int first = t.ZenkouSeiKeta + t.ZenkouShouKeta;
    const int second = t.KoukouSeiKeta + t.KoukouShouKeta;

    // Each limit that is broken replaces the message; the last one is shown.
    QString message;
    if (t.ZenkouSeiKeta > 18 || t.ZenkouShouKeta > 18 || t.KoukouSeiKeta > 18 ||
        t.KoukouShouKeta > 18) {
        message = QStringLiteral("Keta Over!!");
    }
    // The limits follow the operator typed so far; while Enzanshi names no operation, only the
    // 18-digit rule applies.
    if (const Operation* op = OperationFor(b_.Work.Enzanshi)) {
        for (const DigitLimit& limit : std::span(op->limits, op->limitCount)) {
            if (Broken(limit, first, second)) message = limit.message.toString();
        }
    }
    if (message.isEmpty()) return true;
    host_.Message(message, kTitleCaution, Notifier::Icon::None);
    return false;
}

// This works because the refused key is not yet in SikiText: ClearBoard moves the text into
// MaeSiki and Hukkatu types it again.
void Board::RedrawWithoutLastChar() {
    NyuryokuClear();
    ClearBoard();
    Hukkatu();
}

void Board::EqualProcedure() {
    // In manual stepping the companion windows are disabled for the drawing. Reenable turns them
    // back on however this method returns, including the early return for an incomplete
    // expression.
    const bool manual = s_.STEPFLAG == 1;
    if (manual) host_.SetCompanionsEnabled(false);
    struct Reenable {
        BoardHost& host;
        bool manual;
        ~Reenable() {
            if (manual) host.SetCompanionsEnabled(true);
        }
    } reenable{host_, manual};

    Expression& typed = b_.SikiHozon;
    // '=' needs an operator and at least one integer digit in the second term. "5+.3" is refused
    // because its 3 counts as a fraction digit.
    if (b_.EnzanshiAri != 1 || typed.KoukouSeiKeta == 0) return;

    // The answer flag is raised before the checks and lowered again if they fail, which leaves the
    // expression open for editing.
    b_.KotaeZumi = 1;
    b_.NyuryokuChu = 1;
    EraseCursorBox();
    // EqualX starts at the last digit's cell; ExprLineDraw moves it to where '=' is drawn.
    b_.EqualX = pen_.PenX;
    typed.Enzanshi = b_.Work.Enzanshi;

    if (!EqualChecksPass()) {
        typed.ByougaYokyu = 0;
        b_.KotaeZumi = 0;
        b_.NyuryokuChu = 1;
        return;
    }

    // Only an accepted '=' enters the text. MaeSiki later holds it, so ReCalcButtonClick replays
    // the drawing, while Hukkatu cuts it off.
    b_.SikiText += u'=';
    SikiSave();
    typed.ByougaYokyu = 1;
    Dispatcher(screen_);
}

bool Board::EqualChecksPass() {
    const Expression& t = b_.SikiHozon;
    const Operation* op = OperationFor(t.Enzanshi);
    // An operator with no operation entry, or an operation with no acceptance check, passes.
    return !op || !op->acceptAtEqual || op->acceptAtEqual(t, s_, w_, host_);
}

void Board::SikiSave() {
    Expression& t = b_.SikiHozon;
    const Expression& w = b_.Work;
    // Text is stored so that SikiLoad can restore SikiText. The counts come from Work, which
    // InputChar kept in step with the typed copy.
    t.Text = b_.SikiText;
    t.ZenkouSeiKeta = w.ZenkouSeiKeta;
    t.ZenkouShouKeta = w.ZenkouShouKeta;
    t.KoukouSeiKeta = w.KoukouSeiKeta;
    t.KoukouShouKeta = w.KoukouShouKeta;
    t.Enzanshi = w.Enzanshi;
    CountLongestTerm(t);
}

void Board::SikiLoad() {
    b_.SikiText = b_.SikiHozon.Text;
    // Work is rebuilt from the typed strings, so the renderer works on integer parts after
    // LeadZeroCut.
    b_.Work = WorkingCopyOf(b_.SikiHozon);
}

void Board::NyuryokuClear() {
    b_.SikiHozon = Expression{};
}

void Board::ClearBoard() {
    b_.ScrollOffset = 0;
    // With the panel shown, the expression line starts kPanelHeight lower.
    b_.PanelOffset = s_.PANELFLAG == 1 ? kPanelHeight : 0;
    host_.SetScrollBarPosition(0);

    GamenClear();
    DrawPrompt(screen_);
    // Typing is opened again and the answer flag is cleared, so the board accepts a new
    // expression.
    b_.NyuryokuChu = 1;
    b_.CursorX = b_.BoardLeft;
    b_.CursorY = b_.BoardTop + b_.PanelOffset;
    b_.KotaeZumi = 0;
    screen_.SetFontColor(b_.Colors.DigitColor);

    // MaeSiki keeps the cleared expression for Hukkatu and ReCalcButtonClick. The typed copy
    // itself is emptied only when the next first key arrives.
    b_.MaeSiki = b_.SikiText;
    b_.SikiText.clear();

    b_.KotaeText.clear();
    b_.AnswerShown.clear();
    b_.RemainderShown.clear();
    Expression& w = b_.Work;
    w = Expression{};
    b_.ZenkouTen = 0;
    b_.KoukouTen = 0;
    b_.EnzanshiAri = 0;
}

void Board::VK_DeleteKey() {
    // With nothing typed, MaeSiki is left as it is, so a recalculation still has the earlier
    // expression.
    if (!b_.SikiText.isEmpty()) ClearBoard();
}

void Board::BackSpace() {
    // Once '=' has been accepted Backspace does nothing; the answer stays until the board is
    // cleared.
    if (b_.KotaeZumi == 1 || b_.SikiText.isEmpty()) return;
    // The shortened text becomes MaeSiki in ClearBoard and is typed again by Hukkatu, which
    // redraws every remaining key.
    b_.SikiText.chop(1);
    NyuryokuClear();
    ClearBoard();
    Hukkatu();
}

void Board::Hukkatu() {
    // Runs only on an emptied board that has something to restore. Anything from '=' on is cut, so
    // the replay stops before drawing.
    if (!b_.SikiText.isEmpty() || b_.MaeSiki.isEmpty()) return;
    const int equal = b_.MaeSiki.indexOf(u'=');
    if (equal >= 0) b_.MaeSiki.truncate(equal);
    b_.SikiText.clear();
    NyuryokuClear();
    const QString replay = b_.MaeSiki;
    for (QChar ch : replay)
        InputChar(ch);
}

void Board::ReCalcButtonClick() {
    VK_DeleteKey();
    // Here the '=' is kept, so replaying the stored text draws the calculation again.
    const QString replay = b_.MaeSiki;
    for (QChar ch : replay)
        InputChar(ch);
}

void Board::PaiKey() {
    // PaiKeta counts significant digits, so 1 types only "3".
    if (s_.PaiKeta <= 1) {
        InputChar(u'3');
        return;
    }
    InputChar(u'3');
    InputChar(u'.');
    InputChar(u'1');
    // Characters 4 .. PaiKeta + 1 of the pi text, so that PaiKeta counts the digits typed.
    for (int pos = 4; pos <= s_.PaiKeta + 1 && pos <= s_.PaiText.size(); ++pos) {
        // at is 0-based: PaiKeta 3 runs pos 4 only and types the character at index 3.
        InputChar(s_.PaiText.at(pos - 1));
    }
}

void Board::TypeText(const QString& keys) {
    for (QChar ch : keys)
        InputChar(ch);
}

void Board::EraseCursorBox() {
    b_.CursorShown = 0;
}

QRect Board::CursorBox() const {
    const CellMetrics& m = b_.Metrics;
    // The box is inset by 2 pixels on each side. QRect's two-point form includes its bottom-right
    // corner, hence the extra -1: CursorX 10 and DigitWidth 30 give x from 12 to 37.
    return QRect(QPoint(b_.CursorX + 2, b_.CursorY + 2),
                 QPoint(b_.CursorX + m.DigitWidth - 2 - 1, b_.CursorY + m.CellHeight - 2 - 1));
}

// ---------------------------------------------------------------- painting

void Board::DrawPrompt(Canvas& canvas) {
    canvas.SetFontSize(b_.Metrics.DigitSize);
    canvas.SetFontColor(b_.Colors.PromptColor);
    // The prompt sits one cell left of the board's left edge on the expression line, so it moves
    // with the scroll and the panel.
    canvas.TextOut(b_.BoardLeft - b_.Metrics.CellWidth, b_.ExprLineY(), QStringLiteral("◆"));
}

void Board::GamenClear() {
    screen_.Clear();
    screen_.FillRect(0, 0, b_.WindowWidth, b_.WindowHeight, b_.Colors.BoardColor);
}

void Board::ExprLineDraw(DrawContext& d) {
    const Expression& t = b_.SikiHozon;
    const CellMetrics& m = b_.Metrics;
    const Palette& pal = b_.Colors;
    pen_.PenX = b_.BoardLeft;
    pen_.PenY = b_.ExprLineY();

    // Draws the integer digits cell by cell, then the fraction digits, and last the point near the
    // right side of the last integer cell, so the point is drawn over the digits.
    auto drawTerm = [&](const QString& sei, const QString& shou) {
        for (QChar ch : sei) {
            MojiDsp(d, pen_.PenX, pen_.PenY, pal.DigitColor, m.DigitSize, ch.unicode());
            pen_.PenX += m.CellWidth;
        }
        if (shou.isEmpty()) return;
        const int pointX = Trunc(pen_.PenX - 0.2 * m.CellWidth);
        for (QChar ch : shou) {
            MojiDsp(d, pen_.PenX, pen_.PenY, pal.DigitColor, m.DigitSize, ch.unicode());
            pen_.PenX += m.CellWidth;
        }
        MojiDsp(d, pointX, pen_.PenY, pal.PointColor, m.DigitSize, '.');
    };

    // Nothing is drawn until the first term has an integer digit; an operator of '!' ends the line
    // after the first term.
    if (t.ZenkouSeiKeta == 0) return;
    drawTerm(t.ZenkouSei, t.ZenkouShou);
    if (t.Enzanshi == u'!') return;
    MojiDsp(d, pen_.PenX, pen_.PenY, pal.SignColor, m.DigitSize, t.Enzanshi.unicode());
    pen_.PenX += m.CellWidth;
    if (t.KoukouSeiKeta == 0) return;
    drawTerm(t.KoukouSei, t.KoukouShou);
    if (t.ByougaYokyu == 0) return;
    if (s_.KAIGYO_FLAG == 1) {
        pen_.PenY = Trunc(pen_.PenY + 1.2 * m.LineHeight);
        pen_.PenX = b_.BoardLeft;
    }
    MojiDsp(d, pen_.PenX, pen_.PenY, pal.SignColor, m.DigitSize, '=');
    b_.EqualX = pen_.PenX;
}

void Board::Dispatcher(Canvas& canvas) {
    OutcomeKeeper keep{*this};
    DrawContext d = Context(canvas);
    pen_.ByougaChu = 0;
    ExprLineDraw(d);
    // Without a drawing request only the expression line is shown.
    if (b_.SikiHozon.ByougaYokyu == 0) return;

    // NyuryokuChu stays 0 after the drawing. This blocks typing and lets HomeDsp and the scroll
    // commands act.
    SikiLoad();
    b_.KotaeText.clear();
    b_.NyuryokuChu = 0;
    host_.SetBusyPointer(true);
    pen_.ByougaChu = 1;

    // Restore clears the busy pointer and ByougaChu when the renderer returns, or when an
    // exception unwinds through here.
    struct Restore {
        BoardHost& host;
        DrawPen& pen;
        ~Restore() {
            host.SetBusyPointer(false);
            pen.ByougaChu = 0;
        }
    } restore{host_, pen_};

    RunRenderer(d);
    // KotaeText is copied here because KeepOutcome, run by OutcomeKeeper at the end of this
    // method, resets out_.
    b_.KotaeText = out_.KotaeText;
}

void Board::CountLongestTerm(Expression& t) {
    // For 123.4 and 5.67 this gives MaxSeiKeta 3 and MaxShouKeta 2, and MaxKeta 4, since the first
    // term has 4 digits to the second's 3.
    t.MaxSeiKeta = std::max(t.ZenkouSeiKeta, t.KoukouSeiKeta);
    t.MaxShouKeta = std::max(t.ZenkouShouKeta, t.KoukouShouKeta);
    const int first = t.ZenkouSeiKeta + t.ZenkouShouKeta;
    const int second = t.KoukouSeiKeta + t.KoukouShouKeta;
    t.MaxKeta = first >= second ? first : second;
}

Expression Board::WorkingCopyOf(const Expression& t) {
    Expression w;
    w.ZenkouSei = LeadZeroCut(t.ZenkouSei);
    w.ZenkouShou = t.ZenkouShou;
    w.KoukouSei = LeadZeroCut(t.KoukouSei);
    w.KoukouShou = t.KoukouShou;
    // The integer counts are retaken from the cut strings, while MaxShouKeta and MaxKeta stay
    // those of the typed copy.
    w.ZenkouSeiKeta = w.ZenkouSei.size();
    w.ZenkouShouKeta = t.ZenkouShouKeta;
    w.KoukouSeiKeta = w.KoukouSei.size();
    w.KoukouShouKeta = t.KoukouShouKeta;
    w.Enzanshi = t.Enzanshi;
    w.MaxSeiKeta = std::max(w.ZenkouSeiKeta, w.KoukouSeiKeta);
    w.MaxShouKeta = t.MaxShouKeta;
    w.MaxKeta = t.MaxKeta;
    return w;
}
void Board::RunRenderer(DrawContext& d) {
    const Operation* op = OperationFor(b_.Work.Enzanshi);
    if (!op) return;
    // Every division starts from the quotient condition boxes as they stand.
    if (op->key == u'/') {
        if (const auto boxes = host_.QuotientConditionBoxes()) RefreshShouJouken(s_, *boxes);
    }
    // A fraction digit in either term selects the operation's decimal renderer.
    const bool decimals = b_.SikiHozon.MaxShouKeta > 0;
    RendererFor(*op, s_, decimals)(d);
}

void Board::KeepOutcome() {
    // Each field is applied only when the drawing set it, and the remainder is copied together
    // with the answer. Resetting out_ at the end keeps one drawing's decisions out of the next.
    if (out_.CursorX) b_.CursorX = *out_.CursorX;
    if (out_.CursorPhaseReset) b_.CursorPhase = 1;
    if (out_.AnswerShown) {
        b_.AnswerShown = *out_.AnswerShown;
        b_.RemainderShown = out_.RemainderShown;
    }
    if (out_.PointMax) s_.POINTMAX = *out_.PointMax;
    out_ = DrawOutcome{};
}

void Board::FormPaint() {
    const int keptDelay = b_.StepDelay;
    // The offset is read from the host's scroll bar, so any position the host adjusted is the one
    // drawn.
    b_.ScrollOffset = host_.ScrollBarPosition();
    GamenClear();
    DrawPrompt(screen_);
    if (b_.SikiText.isEmpty()) return;
    // A repaint redraws with no step pause, and the configured delay is put back afterwards.
    b_.StepDelay = 0;
    Dispatcher(screen_);
    b_.StepDelay = keptDelay;
}

void Board::RecordWhole(Canvas& canvas) {
    const int keptDelay = b_.StepDelay;
    canvas.Clear();
    canvas.FillRect(0, 0, b_.WindowWidth, b_.WindowHeight, b_.Colors.BoardColor);
    DrawPrompt(canvas);
    if (!b_.SikiText.isEmpty()) {
        b_.StepDelay = 0;
        Dispatcher(canvas);
        b_.StepDelay = keptDelay;
    }
}

void Board::HomeDsp() {
    // Acts only while a drawn calculation stands, that is, when Dispatcher has left NyuryokuChu at
    // 0.
    if (b_.NyuryokuChu == 1) return;
    host_.SetScrollBarPosition(0);
    b_.ScrollOffset = 0;
    FormPaint();
}

void Board::ScrollUp(int pixels) {
    if (b_.NyuryokuChu == 1) return;
    // The new position is not kept here; FormPaint reads it back from the scroll bar.
    host_.SetScrollBarPosition(host_.ScrollBarPosition() - pixels);
    FormPaint();
}

void Board::ScrollDown(int pixels) {
    if (b_.NyuryokuChu == 1) return;
    host_.SetScrollBarPosition(host_.ScrollBarPosition() + pixels);
    FormPaint();
}
