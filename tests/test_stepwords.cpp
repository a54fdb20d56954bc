// The words of each manual step, held against exact arithmetic: every sum, difference and
// product a sentence states is true, every digit it names is the one on the board, and a
// long division says たてる, かける, ひく, おろす in the pupil's order.

#include "render/stepwords.h"
#include "tests/board_fixture.h"
#include "tests/reference_arith.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <random>
#include <string>

namespace {

std::string Std(const QString& t) {
    return t.toStdString();
}

// The words of every gate of the board's drawing, in order.
QStringList GateWords(Board& board) {
    // Gate ops carry each manual step's words, so this list is the sentence sequence a pupil steps
    // through.
    QStringList out;
    for (const CanvasOp& op : board.Screen().Ops()) {
        if (op.kind == CanvasOp::Gate) out << op.text;
    }
    return out;
}

struct Drawn {
    QStringList steps;
    QString answer;
    QString remainder;
};

// The settings hook runs after STEPFLAG is set and before the expression is typed, so it shapes
// the drawing. The answer and remainder are what the board displays.
Drawn DrawManually(const QString& expression, const std::function<void(Settings&)>& set = {}) {
    BoardFixture f;
    f.s.STEPFLAG = 1;
    if (set) set(f.s);
    f.Type(expression + u'=');
    return {GateWords(f.board), f.b().AnswerShown, f.b().RemainderShown};
}

// "一の位" -> 0, "小数第 2 位" -> -2; nullopt for anything else.
std::optional<int> PlaceOf(const QString& name) {
    // Asks PlaceName for each place from −12 to 17. A label outside that range, or not a place
    // name, gives nullopt.
    for (int place = -12; place < 18; ++place) {
        if (PlaceName(place) == name) return place;
    }
    return std::nullopt;
}

// Evaluates "a op b op c" left to right on digit texts.
std::string Evaluate(const QStringList& tokens) {
    // Tokens alternate number and operator, and an operator other than the three leaves the value
    // unchanged. For example, "1 ＋ 4 ＋ 3" gives 5, then 8.
    std::string value = Std(tokens[0]);
    for (qsizetype i = 1; i + 1 < tokens.size(); i += 2) {
        const std::string operand = Std(tokens[i + 1]);
        if (tokens[i] == u"＋") value = ref::Add(value, operand);
        if (tokens[i] == u"−") value = ref::Subtract(value, operand);
        if (tokens[i] == u"×") value = ref::Multiply(value, operand);
    }
    return value;
}

// Every "a ＋ b ＝ c", "a − b ＝ c", "a × b ＝ c" (with more terms, and a carry named
// "くり上げた 1" as a term) in the sentence holds. Returns how many were checked.
int ExpectEquationsHold(const QString& sentence) {
    // Matches two or more terms joined by ＋, − or ×, then ＝ and a number. The carry words are
    // removed before evaluation, so "くり上げた 1 ＋ 4 ＋ 3 ＝ 8" is checked as 1 + 4 + 3 = 8. A sentence
    // with no equation checks nothing and returns 0.
    static const QRegularExpression equation(
        QStringLiteral("((?:くり上げた )?\\d+(?: [＋−×] (?:くり上げた )?\\d+)+) ＝ (\\d+)"));
    int checked = 0;
    for (const auto& match : equation.globalMatch(sentence)) {
        QString left = match.captured(1);
        left.remove(QStringLiteral("くり上げた "));
        const QStringList tokens = left.split(u' ');
        EXPECT_EQ(Evaluate(tokens), Std(match.captured(2))) << Std(sentence);
        ++checked;
    }
    return checked;
}

// The digit of a decimal text ("12.05") at a place (0 ones, -1 tenths); -1 when the text
// has no digit there.
int DigitAtPlace(const std::string& number, int place) {
    const size_t point = number.find('.');
    // ones is the index of the ones digit. For "12.05", ones is 1: place 0 gives index 1 (digit
    // 2), place 1 gives 0 (1), place -1 gives 3 (0) and place -2 gives 4 (5). Place 2 gives index
    // -1 and place -3 gives 5, past the end, so both return -1.
    const int ones = int(point == std::string::npos ? number.size() : point) - 1;
    const int at = place >= 0 ? ones - place : ones + 1 - place;
    if (at < 0 || at >= int(number.size()) || (place >= 0 && at > ones)) return -1;
    return number[size_t(at)] - '0';
}

struct Operands {
    std::string a;
    std::string b;
};

std::string RandomNumber(std::mt19937& rng, int maxInt, int maxFrac) {
    std::uniform_int_distribution<int> digit(0, 9);
    // Whole digits 1..maxInt and decimals 0..maxFrac are drawn independently. A multi-digit whole
    // part starts with 1–9, a lone whole digit may be 0, and decimals may end in 0, as in "3.40".
    const int nInt = std::uniform_int_distribution<int>(1, maxInt)(rng);
    const int nFrac = std::uniform_int_distribution<int>(0, maxFrac)(rng);
    std::string out;
    for (int i = 0; i < nInt; ++i)
        out += char('0' + (i == 0 && nInt > 1 ? 1 + digit(rng) % 9 : digit(rng)));
    if (nFrac > 0) {
        out += '.';
        for (int i = 0; i < nFrac; ++i)
            out += char('0' + digit(rng));
    }
    return out;
}

ref::Decimal Dec(const std::string& t) {
    return ref::FromText(t);
}

// ---------------------------------------------------------------------------------------

TEST(StepWords, DivisionSaysTheFourMovesInOrderForEachQuotientDigit) {
    // 100 ÷ 7 with no places: 1 is too small, 10 gives 1 and leaves 3, the 0 comes down, then 30
    // gives 4 and leaves 2, with no digit left to bring down.
    const Drawn d = DrawManually(QStringLiteral("100/7"));
    const QStringList expected = {
        QStringLiteral("たてる：1 の中に 7 はないので、商はまだたてない"),
        QStringLiteral("たてる：10 の中に 7 は 1 回 → 商に 1 をたてる"),
        QStringLiteral("かける：7 × 1 ＝ 7"),
        QStringLiteral("ひく：10 − 7 ＝ 3"),
        QStringLiteral("おろす：0 をおろす"),
        QStringLiteral("たてる：30 の中に 7 は 4 回 → 商に 4 をたてる"),
        QStringLiteral("かける：7 × 4 ＝ 28"),
        QStringLiteral("ひく：30 − 28 ＝ 2"),
    };
    // One more step than listed is expected. The first is not checked, and the rest must match in
    // order.
    ASSERT_EQ(d.steps.size(), expected.size() + 1) << Std(d.steps.join(u'\n'));
    EXPECT_EQ(d.steps.mid(1), expected);
}

// Sentences that name zeros: a 0 in the quotient, a chain of borrows through zeros, the
// zeros set apart in a multiplication, the cancelled zeros of a division.
struct WordsCase {
    const char* expression;
    const char* settings; // "" or one of the switches below
    // Must be the whole words of one step, because QStringList::contains below compares entire
    // entries.
    const char* expectedLine;
};

// The switches map to settings in the test below: split sets MulSplitZeros, cancel sets
// DivCancelZeros, and round2 turns on rounding at 2 decimal places.
const WordsCase kWordsCases[] = {
    {"618/3", "", "たてる：1 の中に 3 は 0 回 → 商に 0 をたてる。おろす：8 をおろす"},
    {"1000-1", "",
     "十の位：0 は百の位から 1 くり下げて 10 にし、一の位へ 1 かしたので 9。9 をそのまま書く"},
    {"1000-1", "", "千の位：1 くり下げたので 1 は 0。0 をそのまま書く"},
    {"82-35", "", "一の位：2 から 5 はひけないので、十の位から 1 くり下げる。12 − 5 ＝ 7"},
    {"8+7", "", "一の位：8 ＋ 7 ＝ 15　十の位へ 1 くり上げる（1 をそのまま書く）"},
    {"45*3", "", "45 × 3：5 × 3 ＝ 15、5 を書いて 1 くり上げる"},
    {"120*30", "split",
     "120 × 30：かける数の右の数字から、じゅんにかけていく。終わりの 0 は 2 "
     "こ、かけずに右へおろしておく"},
    {"1200/300", "cancel",
     "1200 ÷ 300：わられる数とわる数の終わりの 0 を 2 こずつ消して、3 でわる。大きい位から、たてる "
     "→ かける → ひく → おろす をくりかえす"},
    {"6.1/0.3", "",
     "6.1 ÷ 0.3：わる数の小数点を 1 けた右へうつす。わられる数の小数点も 1 "
     "けた右へうつす。大きい位から、たてる → かける → ひく → おろす をくりかえす"},
    {"6.1/0.3", "", "あまりの小数点は、わられる数のもとの小数点にそろえる：あまりは 0.1"},
    {"2/3", "round2", "小数第 2 位を四捨五入する：6 なので切り上げる"},
    {"3/5", "", "3 ÷ 5：わられる数がわる数より小さいので、商は 0、あまりはわられる数のまま"},
    {"1.25*0.4", "",
     "積の小数点：小数点から下のけた数は 2 ＋ 1 ＝ 3 けた。右から 3 "
     "けたのところに小数点をうつ。小数点より右の終わりの 0 は消す"},
};

TEST(StepWords, ZerosAndPointsAreNamedAsTheBoardShowsThem) {
    for (const WordsCase& c : kWordsCases) {
        // Expressions and switches are ASCII, so fromLatin1 is enough; the Japanese lines go
        // through fromUtf8.
        const QString settings = QString::fromLatin1(c.settings);
        const Drawn d = DrawManually(QString::fromLatin1(c.expression), [&](Settings& s) {
            if (settings == u"split") s.MulSplitZeros = 1;
            if (settings == u"cancel") s.DivCancelZeros = 1;
            if (settings == u"round2") {
                s.SHOU_ITI = kShouRounding;
                s.POINTMAX = 2;
            }
        });
        EXPECT_TRUE(d.steps.contains(QString::fromUtf8(c.expectedLine)))
            << c.expression << " has:\n"
            << Std(d.steps.join(u'\n'));
    }
}

// ---------------------------------------------------------------------------------------
// Random expressions of every renderer.

// Clause kinds of a long division, in the order the sentences say them.
QString MovesOf(const QStringList& steps) {
    // Gives one letter per clause start: T for たてる, K for かける, H for ひく, O for おろす. A step may
    // hold several clauses joined by 。, so the 618/3 line yields "TO".
    QString moves;
    for (const QString& step : steps) {
        for (const QString& clause : step.split(u'。')) {
            if (clause.startsWith(u"たてる：")) moves += u'T';
            if (clause.startsWith(u"かける：")) moves += u'K';
            if (clause.startsWith(u"ひく：")) moves += u'H';
            if (clause.startsWith(u"おろす：")) moves += u'O';
        }
    }
    return moves;
}

void CheckAdditionOrSubtraction(const Drawn& d, const Operands& o, bool add) {
    const std::string exact =
        ref::Text(add ? ref::Add(Dec(o.a), Dec(o.b)) : ref::Subtract(Dec(o.a), Dec(o.b)));
    ASSERT_FALSE(d.steps.isEmpty());
    // The last step must end with 答え： and the exact result, and the board's shown answer must be
    // the same text.
    EXPECT_TRUE(d.steps.back().endsWith(QString::fromStdString("答え：" + exact)))
        << Std(d.steps.back());
    EXPECT_EQ(Std(d.answer), exact);
    // A step whose label before the first ： is a place name is a column step. Every other step is
    // only checked for its equations.
    static const QRegularExpression column(QStringLiteral("^(.+?)："));
    for (const QString& step : d.steps) {
        ExpectEquationsHold(step);
        const auto match = column.match(step);
        const std::optional<int> place =
            match.hasMatch() ? PlaceOf(match.captured(1)) : std::nullopt;
        if (!place) continue;
        // The digit written under the column is the exact result's.
        static const QRegularExpression result(QStringLiteral("＝ (\\d+)(?!.*＝)"));
        const auto r = result.match(step);
        if (!r.hasMatch()) continue;
        const int written = r.captured(1).toInt() % 10;
        const std::string padded =
            ref::FixedText(add ? ref::Add(Dec(o.a), Dec(o.b)) : ref::Subtract(Dec(o.a), Dec(o.b)));
        // A place beyond the exact result's digits reads as -1, and is counted as 0.
        EXPECT_EQ(written, std::max(DigitAtPlace(padded, *place), 0)) << Std(step);
        if (add) {
            // The terms are the operands' digits of that column, the first term's first.
            QString terms = step.mid(match.capturedLength());
            // The terms lie between the label and the first ＝. Carries are dropped, and an operand
            // with no digit in this column is left out of the expected list.
            terms = terms.left(terms.indexOf(u'＝'));
            QStringList digits;
            for (const QString& t : terms.split(QStringLiteral(" ＋ "))) {
                if (!t.startsWith(u"くり上げた")) digits << t.trimmed();
            }
            QStringList shown;
            for (const std::string& operand : {o.a, o.b}) {
                const int digit = DigitAtPlace(operand, *place);
                if (digit >= 0) shown << QString::number(digit);
            }
            // A step that writes a digit unchanged (そのまま) before ＝ is not held to the operand
            // list.
            if (!terms.contains(u"そのまま")) {
                EXPECT_EQ(digits, shown) << Std(step);
            }
        }
    }
}

void CheckMultiplication(const Drawn& d, const Operands& o) {
    const ref::Decimal product = ref::Multiply(Dec(o.a), Dec(o.b));
    const std::string exact = ref::Text(product);
    ASSERT_FALSE(d.steps.isEmpty());
    EXPECT_TRUE(d.steps.back().endsWith(QString::fromStdString("答え：" + exact)))
        << Std(d.steps.back());
    EXPECT_EQ(Std(d.answer), exact);
    // The multiplier without its point: the digits a partial-product row may multiply by.
    std::string multiplier = o.b;
    multiplier.erase(std::remove(multiplier.begin(), multiplier.end(), '.'), multiplier.end());
    // A row reads "N × d：" and may follow earlier sentences that end in 。.
    static const QRegularExpression row(QStringLiteral("^(?:.*。)?(\\d+) × (\\d)："));
    static const QRegularExpression sum(QStringLiteral("^たし算 (.+?)："));
    for (const QString& step : d.steps) {
        ExpectEquationsHold(step);
        if (const auto r = row.match(step); r.hasMatch()) {
            // The multiplicand without its point and leading or set-apart zeros, times one
            // of the multiplier's digits.
            std::string a = o.a;
            a.erase(std::remove(a.begin(), a.end(), '.'), a.end());
            // Both are substring checks: the multiplicand shown must appear within the point-free
            // first operand, and the digit within the multiplier.
            EXPECT_NE(a.find(Std(r.captured(1))), std::string::npos) << Std(step);
            EXPECT_NE(multiplier.find(Std(r.captured(2))), std::string::npos) << Std(step);
        }
        // Columns of the partial-product addition are labelled "たし算 <place>：". Steps saying 書かない
        // write no digit and are skipped.
        if (const auto s = sum.match(step); s.hasMatch() && !step.contains(u"書かない")) {
            const std::optional<int> place = PlaceOf(s.captured(1));
            ASSERT_TRUE(place) << Std(step);
            static const QRegularExpression value(
                QStringLiteral("(?:＝ (\\d+)|(\\d+) をそのまま)"));
            const auto v = value.match(step);
            ASSERT_TRUE(v.hasMatch()) << Std(step);
            const int total = (v.captured(1).isEmpty() ? v.captured(2) : v.captured(1)).toInt();
            EXPECT_EQ(total % 10, std::max(DigitAtPlace(ref::FixedText(product), *place), 0))
                << Std(step);
        }
    }
}

void CheckDivision(const Drawn& d, const Operands& o, int places) {
    const ref::Division exact = ref::Divide(Dec(o.a), Dec(o.b), places);
    static const QRegularExpression tateru(
        QStringLiteral("たてる：(\\d+) の中に (\\d+) は (\\d) 回 → 商に (\\d) をたてる"));
    static const QRegularExpression notYet(QStringLiteral("たてる：(\\d+) の中に (\\d+) はない"));
    static const QRegularExpression kakeru(QStringLiteral("かける：(\\d+) × (\\d) ＝ (\\d+)"));
    static const QRegularExpression hiku(QStringLiteral("ひく：(\\d+) − (\\d+) ＝ (\\d+)"));
    // quotient collects every digit set down, while partial and product keep the latest dividend
    // and product, so each ひく can be tied to its たてる and かける.
    std::string quotient;
    std::string partial;
    std::string product;
    for (const QString& step : d.steps) {
        ExpectEquationsHold(step);
        if (const auto m = notYet.match(step); m.hasMatch()) {
            // "Not yet" may be said only when the partial dividend is smaller than the divisor.
            EXPECT_LT(ref::Compare(Std(m.captured(1)), Std(m.captured(2))), 0) << Std(step);
        }
        if (const auto m = tateru.match(step); m.hasMatch()) {
            // The count said must be the integer quotient of the partial dividend by the divisor,
            // and the digit set must equal that count.
            const ref::QuotientRemainder qr = ref::DivMod(Std(m.captured(1)), Std(m.captured(2)));
            EXPECT_EQ(qr.quotient, Std(m.captured(3))) << Std(step);
            EXPECT_EQ(m.captured(3), m.captured(4));
            quotient += Std(m.captured(3));
            partial = Std(m.captured(1));
        }
        if (const auto m = kakeru.match(step); m.hasMatch()) {
            product = Std(m.captured(3));
            // かける must multiply by the digit just set.
            EXPECT_EQ(Std(m.captured(2)), quotient.substr(quotient.size() - 1)) << Std(step);
        }
        if (const auto m = hiku.match(step); m.hasMatch()) {
            // ひく must subtract that product from that same partial dividend.
            EXPECT_EQ(Std(m.captured(1)), partial) << Std(step);
            EXPECT_EQ(Std(m.captured(2)), product) << Std(step);
        }
    }
    // The quotient digits set down are the exact quotient's, to the places carried.
    // A quotient that comes out early stops the loop before the places asked for.
    std::string got = ref::Strip(quotient.empty() ? std::string("0") : quotient);
    const std::string& want = exact.quotient.digits;
    // For example, set digits "3" against wanted digits "300" are padded to "300". A lone 0 is not
    // padded.
    if (got != "0" && got.size() < want.size()) got += std::string(want.size() - got.size(), '0');
    EXPECT_EQ(got, want) << o.a << "/" << o.b;
    // Per quotient digit: たてる, then かける and ひく for a digit that is not 0, then おろす;
    // digits left over at the end are brought down into the remainder.
    static const QRegularExpression order(QStringLiteral("^(T(K+H*)?O?)*O*$"));
    // 100 ÷ 7 gives "TTKHOTKH", which matches: a lone T for the digit not set, then TKHO and TKH.
    const QString moves = MovesOf(d.steps);
    EXPECT_TRUE(order.match(moves).hasMatch()) << Std(moves) << "\n" << Std(d.steps.join(u'\n'));
}

TEST(StepWords, RandomExpressionsOfEveryRendererSayTheExactNumbers) {
    std::mt19937 rng(1012);
    // 60 rounds of four operators give 240 expressions from a fixed seed, so a failure reproduces.
    for (int round = 0; round < 60; ++round) {
        for (const char op : {'+', '-', '*', '/'}) {
            // Odd rounds allow up to 3 decimals. Dividends have up to 4 whole digits and divisors
            // up to 2; the other operators use up to 6 and 4.
            const bool decimal = round % 2 == 1;
            const int maxFrac = decimal ? 3 : 0;
            Operands o{RandomNumber(rng, op == '/' ? 4 : 6, maxFrac),
                       RandomNumber(rng, op == '/' ? 2 : 4, maxFrac)};
            // Subtraction swaps its terms to keep the difference non-negative, and a zero divisor
            // is replaced by 7.
            if (op == '-' && ref::Compare(Dec(o.a), Dec(o.b)) < 0) std::swap(o.a, o.b);
            if (op == '/' && Dec(o.b).digits == "0") o.b = "7";
            // Places cycle through 0, 1, 2. Partial-sum addition runs on whole numbers every 4th
            // round, zero splitting every 3rd round and zero cancelling every 5th.
            const int places = op == '/' ? round % 3 : 0;
            const bool partialSums = op == '+' && !decimal && round % 4 == 0;
            const QString expression = QString::fromStdString(o.a + op + o.b);
            SCOPED_TRACE(Std(expression));
            const Drawn d = DrawManually(expression, [&](Settings& s) {
                s.POINTMAX = places;
                s.PartialSumAdd = partialSums ? 1 : 0;
                s.MulSplitZeros = round % 3 == 0 ? 1 : 0;
                s.DivCancelZeros = round % 5 == 0 ? 1 : 0;
            });
            ASSERT_FALSE(d.steps.isEmpty());
            for (const QString& step : d.steps)
                EXPECT_FALSE(step.isEmpty()) << "a step without words";
            // Partial-sum addition is held only to its equations and to a last step that is
            // exactly the answer line.
            if (op == '+' && partialSums) {
                for (const QString& step : d.steps)
                    ExpectEquationsHold(step);
                EXPECT_EQ(Std(d.steps.back()), "答え：" + ref::Text(ref::Add(Dec(o.a), Dec(o.b))));
            } else if (op == '+' || op == '-') {
                CheckAdditionOrSubtraction(d, o, op == '+');
            } else if (op == '*') {
                CheckMultiplication(d, o);
            } else {
                CheckDivision(d, o, places);
            }
        }
    }
}

} // namespace
