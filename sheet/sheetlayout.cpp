/*
 * Lays out a worksheet as pages of recorded canvas operations: question pages and, when asked for,
 * answer pages on the same grid. Each problem is typed once at the largest digit size, to catch
 * refusals and to measure its question and answer drawings. The column count is then taken from
 * the spec or chosen. Starting from an estimate, the digit size drops one point at a time,
 * retyping every problem, until every drawing fits a tile. On each page, the header, numbers and
 * footer that PageWriter writes are merged in drawing order with the moved tile drawings.
 */
#include "sheet/sheetlayout.h"

#include "model/palette.h"
#include "sheet/questiontile.h"
#include "sheet/sheetboard.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct PaperRow {
    Paper paper;
    const char* name;
    double width;
    double height;
};
// Portrait sizes in millimetres. PaperMillimetres falls back to the A4 size for any Paper not
// listed here.
constexpr PaperRow kPapers[] = {
    {Paper::A4, "A4", 210.0, 297.0},
    {Paper::B5, "B5", 182.0, 257.0},
    {Paper::Letter, "Letter", 215.9, 279.4},
};

// Sizes on paper, in millimetres and points.
constexpr double kMarginMm = 12.0;
constexpr double kHeaderGapMm = 4.0;
constexpr double kTilePaddingMm = 2.5;
constexpr int kTitlePoints = 16;
constexpr int kFieldPoints = 11;
constexpr int kNumberPoints = 11;
constexpr int kFooterPoints = 9;
// Digits are never drawn larger than this, nor smaller than the smallest a pupil can read.
constexpr int kMaxDigitPoints = 20;
constexpr int kMinDigitPoints = 5;
constexpr int kMaxRowsPerPage = 6;
constexpr int kAutoMaxColumns = 4;

// Converts millimetres to device pixels at dpi, rounded: 12 mm at 300 dpi is 141.7, so 142.
int Px(double mm, int dpi) {
    return int(std::lround(mm * dpi / 25.4));
}

struct Recorded {
    std::vector<CanvasOp> question;
    std::vector<CanvasOp> answer;
    QSize size; // the larger of both
};

// Types every problem at digitSize and records both drawings; an error at the first refusal.
SheetError RecordAll(const SheetSpec& spec, const TextMeasurer& measurer, int digitSize,
                     std::vector<Recorded>& out, QStringList* answers) {
    out.clear();
    // Each problem gets a fresh SheetBoard at digitSize, and out is rebuilt from empty on every
    // call.
    for (size_t i = 0; i < spec.problems.size(); ++i) {
        const SheetProblem& p = spec.problems[i];
        SheetBoard board(spec.settings, p, measurer, digitSize);
        if (!board.Outcome().accepted) {
            // A problem from a source line is reported by that line through SheetError. One
            // without a line gets its position, counting from 1, inside the message.
            const QString where = p.line > 0 ? QString() : QStringLiteral("(%1) ").arg(i + 1);
            return {p.line, where + p.expression + QStringLiteral(": ") + board.Outcome().refusal};
        }
        if (answers) answers->append(board.Outcome().answer);
        Recorded r;
        r.answer = board.Drawing();
        r.question = QuestionDrawing(board);
        // Takes the larger of the two drawings in each direction, so a tile that holds this size
        // holds either half.
        r.size =
            OpsBounds(r.answer, measurer).size().expandedTo(OpsBounds(r.question, measurer).size());
        out.push_back(std::move(r));
    }
    return {};
}

class PageWriter {
public:
    // Every page uses the fixed palette PaletteFor(1), whatever the sheet's settings.
    PageWriter(const TextMeasurer& measurer, const QString& face, int dpi)
        : canvas_(measurer, face), dpi_(dpi), colors_(PaletteFor(1)) {}

    Canvas& Surface() { return canvas_; }
    int Dpi() const { return dpi_; }
    const Palette& Colors() const { return colors_; }

    // Draws in the digit colour and returns the measured size of the text. Bold is reset
    // afterwards, but the point size stays set for later calls.
    QSize Write(const QString& text, int x, int y, int points, bool bold = false) {
        canvas_.Font().size = points;
        canvas_.Font().bold = bold;
        canvas_.SetFontColor(colors_.DigitColor);
        const QSize size = canvas_.TextExtent(text);
        canvas_.TextOut(x, y, text);
        canvas_.Font().bold = false;
        return size;
    }
    // Measures without drawing, but leaves the canvas font at points.
    QSize Extent(const QString& text, int points) {
        canvas_.Font().size = points;
        return canvas_.TextExtent(text);
    }
    void Line(int x1, int y1, int x2, int y2, int width) {
        canvas_.SetPen(width, colors_.RuleColor);
        canvas_.MoveTo(x1, y1);
        canvas_.LineTo(x2, y2);
    }

private:
    Canvas canvas_;
    int dpi_;
    Palette colors_;
};

struct Frame {
    QSize page;
    QRect content;    // below the header
    int headerBottom; // where the grid may start
};

// The header height is measured on sample text, so the frame does not depend on the real title.
// The content starts one gap below the header rule and stops above the footer's height and the
// bottom margin. QRect's corner points are inclusive, hence the -1 on the right and bottom edges.
Frame FrameOf(const SheetSpec& spec, PageWriter& w) {
    const QSizeF mm = PaperMillimetres(spec.paper);
    Frame f;
    f.page = QSize(Px(mm.width(), w.Dpi()), Px(mm.height(), w.Dpi()));
    const int margin = Px(kMarginMm, w.Dpi());
    const int title = w.Extent(QStringLiteral("問題"), kTitlePoints).height();
    const int field = w.Extent(QStringLiteral("名前"), kFieldPoints).height();
    f.headerBottom = margin + title + field + Px(kHeaderGapMm, w.Dpi());
    const int footer = w.Extent(QStringLiteral("1"), kFooterPoints).height();
    f.content = QRect(QPoint(margin, f.headerBottom + Px(kHeaderGapMm, w.Dpi())),
                      QPoint(f.page.width() - margin - 1, f.page.height() - margin - footer - 1));
    return f;
}

void WriteHeader(const SheetSpec& spec, const Frame& f, bool answers, PageWriter& w) {
    const int margin = Px(kMarginMm, w.Dpi());
    const int right = f.page.width() - margin;
    // Answer pages add こたえ to the title, or use it alone when the sheet has no title.
    const QString title = answers ? (spec.title.isEmpty() ? QStringLiteral("こたえ")
                                                          : spec.title + QStringLiteral("　こたえ"))
                                  : spec.title;
    const QSize titleSize = w.Write(title, margin, margin, kTitlePoints, true);
    // Uses the taller of the real title and the sample, so an empty title still leaves the room
    // that FrameOf reserved.
    const int fieldY = margin + std::max(titleSize.height(),
                                         w.Extent(QStringLiteral("問題"), kTitlePoints).height());
    if (!answers) {
        // 「日付」 and 「名前」 with a line to write on, at the right.
        const int fieldHeight = w.Extent(QStringLiteral("名前"), kFieldPoints).height();
        const int lineY = fieldY + fieldHeight;
        // Placed from the right: the name field takes the last 70 mm before the margin, and the
        // date the 50 mm before that.
        const int nameX = right - Px(70, w.Dpi());
        const int dateX = nameX - Px(50, w.Dpi());
        const QSize date = w.Write(QStringLiteral("日付"), dateX, fieldY, kFieldPoints);
        w.Line(dateX + date.width() + Px(2, w.Dpi()), lineY, nameX - Px(6, w.Dpi()), lineY, 1);
        const QSize name = w.Write(QStringLiteral("名前"), nameX, fieldY, kFieldPoints);
        w.Line(nameX + name.width() + Px(2, w.Dpi()), lineY, right, lineY, 1);
    }
    // The rule width follows the dpi: 1 pixel below 192 dpi, 3 at 300.
    w.Line(margin, f.headerBottom, right, f.headerBottom, std::max(1, w.Dpi() / 96));
}

struct Grid {
    int columns;
    int rows;
    int perPage;
    QSize tile;
    int numberWidth;
    int numberHeight;

    // Where a problem's drawing may go within its tile, relative to the tile.
    QRect Area(int dpi) const {
        // The drawing sits right of the number plus padding and starts half a number's height
        // down. The width loses padding on both sides and the height loses it at the bottom.
        const int pad = Px(kTilePaddingMm, dpi);
        return QRect(numberWidth + pad, numberHeight / 2, tile.width() - numberWidth - 2 * pad,
                     tile.height() - numberHeight / 2 - pad);
    }
};

Grid GridFor(const Frame& f, int columns, int count, PageWriter& w) {
    Grid g;
    g.columns = columns;
    // Rows cover every problem, up to kMaxRowsPerPage, and the rest go to later pages. Example: 14
    // problems in 2 columns need 7 rows, so 6 are used and 12 fit on a page.
    g.rows = std::clamp((count + columns - 1) / columns, 1, kMaxRowsPerPage);
    g.perPage = g.columns * g.rows;
    g.tile = QSize(f.content.width() / g.columns, f.content.height() / g.rows);
    // Measured on "(count)", never on less than "(10)", so every tile shares one offset for its
    // drawing.
    const QSize number = w.Extent(QStringLiteral("(%1)").arg(std::max(count, 10)), kNumberPoints);
    g.numberWidth = number.width();
    g.numberHeight = number.height();
    return g;
}

// The largest digit size at which drawings of the recorded sizes (at kMaxDigitPoints) fit an
// area, as the sizes scale; the recording at that size decides in the end.
int EstimatedSize(const QSize& widest, const QSize& area) {
    // Example: a widest drawing of 400x200 at 20 points and an area of 300x300 give a ratio of
    // 0.75, so 15 points.
    const double ratio =
        std::min(double(area.width()) / widest.width(), double(area.height()) / widest.height());
    return std::clamp(int(kMaxDigitPoints * ratio), kMinDigitPoints, kMaxDigitPoints);
}

QSize Widest(const std::vector<Recorded>& recorded) {
    // Starts at 1x1, so EstimatedSize never divides by a zero width or height.
    QSize widest(1, 1);
    for (const Recorded& r : recorded)
        widest = widest.expandedTo(r.size);
    return widest;
}

// Without a given count: the fewest pages, then the largest digits, then fewer columns.
int ChooseColumns(const Frame& f, const std::vector<Recorded>& recorded, int count, int dpi,
                  PageWriter& w) {
    const QSize widest = Widest(recorded);
    int best = 1, bestPages = 0, bestSize = 0;
    // At most kAutoMaxColumns columns, and never more columns than problems.
    for (int columns = 1; columns <= std::min(kAutoMaxColumns, count); ++columns) {
        const Grid grid = GridFor(f, columns, count, w);
        const int pages = (count + grid.perPage - 1) / grid.perPage;
        const int size = EstimatedSize(widest, grid.Area(dpi).size());
        // A count of 1 sets the first choice. A later count wins only with fewer pages, or with as
        // many pages and a larger size, so ties keep fewer columns.
        if (columns == 1 || pages < bestPages || (pages == bestPages && size > bestSize)) {
            best = columns;
            bestPages = pages;
            bestSize = size;
        }
    }
    return best;
}

bool Fits(const std::vector<Recorded>& recorded, const QSize& area) {
    return std::all_of(recorded.begin(), recorded.end(), [&](const Recorded& r) {
        return r.size.width() <= area.width() && r.size.height() <= area.height();
    });
}

} // namespace

// Compares names ignoring case. On no match, paper is left untouched and false is returned.
bool PaperFromName(const QString& name, Paper& paper) {
    for (const PaperRow& row : kPapers) {
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0) {
            paper = row.paper;
            return true;
        }
    }
    return false;
}

QString PaperName(Paper paper) {
    for (const PaperRow& row : kPapers) {
        if (row.paper == paper) return QLatin1String(row.name);
    }
    return {};
}

QSizeF PaperMillimetres(Paper paper) {
    for (const PaperRow& row : kPapers) {
        if (row.paper == paper) return QSizeF(row.width, row.height);
    }
    return QSizeF(210.0, 297.0);
}

SheetResult LayOutSheet(const SheetSpec& spec, const TextMeasurer& measurer, int dpi) {
    SheetResult out;
    const int count = int(spec.problems.size());
    if (count == 0) {
        out.error = {0, QStringLiteral("問題がありません")};
        return out;
    }
    PageWriter sizing(measurer, spec.settings.FONTNAME, dpi);
    const Frame frame = FrameOf(spec, sizing);

    // Typed once at the largest size: refusals are found here, before anything is laid out.
    std::vector<Recorded> recorded;
    out.error = RecordAll(spec, measurer, kMaxDigitPoints, recorded, &out.answers);
    if (!out.error.IsEmpty()) {
        out.answers.clear();
        return out;
    }
    // A given column count is capped at kMaxSheetColumns; zero or less lets ChooseColumns decide.
    const int columns = spec.columns > 0 ? std::min(spec.columns, kMaxSheetColumns)
                                         : ChooseColumns(frame, recorded, count, dpi, sizing);
    const Grid grid = GridFor(frame, columns, count, sizing);
    const QSize area = grid.Area(dpi).size();

    // One size for every tile: the largest at which every drawing fits its tile.
    int size = EstimatedSize(Widest(recorded), area);
    for (;;) {
        // The recording at kMaxDigitPoints is already held; any other size retypes every problem
        // at that size.
        if (size != kMaxDigitPoints) RecordAll(spec, measurer, size, recorded, nullptr);
        // Stops at the first size that fits, or at kMinDigitPoints even if some drawing is still
        // larger than the area.
        if (Fits(recorded, area) || size == kMinDigitPoints) break;
        --size;
    }
    out.digitSize = size;
    out.columns = columns;

    // Both halves have the same page count. Footers number the pages across both halves, so with 2
    // pages a half and answers included, the first answer page reads "3 / 4".
    const int pagesPerHalf = (count + grid.perPage - 1) / grid.perPage;
    const int totalPages = pagesPerHalf * ((spec.questions ? 1 : 0) + (spec.answers ? 1 : 0));
    const bool halves[] = {false, true};
    for (bool answers : halves) {
        if ((answers && !spec.answers) || (!answers && !spec.questions)) continue;
        for (int page = 0; page < pagesPerHalf; ++page) {
            PageWriter w(measurer, spec.settings.FONTNAME, dpi);
            Canvas& c = w.Surface();
            std::vector<CanvasOp> pageOps;
            // The page's own writing and the recorded tiles, in the order they are made.
            auto takeWriting = [&] {
                pageOps.insert(pageOps.end(), c.Ops().begin(), c.Ops().end());
                c.Clear();
            };
            c.FillRect(0, 0, frame.page.width(), frame.page.height(), w.Colors().BoardColor);
            WriteHeader(spec, frame, answers, w);
            for (int slot = 0; slot < grid.perPage; ++slot) {
                const int index = page * grid.perPage + slot;
                if (index >= count) break;
                const QPoint tile(frame.content.left() + (slot % grid.columns) * grid.tile.width(),
                                  frame.content.top() + (slot / grid.columns) * grid.tile.height());
                w.Write(QStringLiteral("(%1)").arg(index + 1), tile.x(), tile.y(), kNumberPoints);
                // A copy, because MoveOps shifts it: the recorded drawings stay at the origin,
                // ready for the other half.
                std::vector<CanvasOp> ops =
                    answers ? recorded[index].answer : recorded[index].question;
                const QPoint at = tile + grid.Area(dpi).topLeft();
                MoveOps(ops, at.x(), at.y());
                // The writing made so far (the fill, the header and this tile's number) goes in
                // before the tile, so it keeps its place in the drawing order.
                takeWriting();
                pageOps.insert(pageOps.end(), ops.begin(), ops.end());
            }
            // A footer is written only when the whole sheet runs to more than one page.
            if (totalPages > 1) {
                const int pageNumber = int(out.pages.size()) + 1;
                const QString footer = QStringLiteral("%1 / %2").arg(pageNumber).arg(totalPages);
                const QSize fs = w.Extent(footer, kFooterPoints);
                w.Write(footer, (frame.page.width() - fs.width()) / 2,
                        frame.page.height() - Px(kMarginMm, dpi) - fs.height(), kFooterPoints);
            }
            // Collects the footer, and on a page that has no tiles, the fill and the header as
            // well.
            takeWriting();
            out.pages.push_back(SheetPage{frame.page, std::move(pageOps), answers});
        }
    }
    return out;
}
