/*
 * Checks the board's multiplication against an exact decimal reference over random and edge-case
 * terms. ExactProduct formats the reference product. TermMaker draws typed terms of a chosen digit
 * count from a fixed-seed generator, so every run tries the same 400 pairs. Each pair is drawn
 * twice, with MulSplitZeros off and then on, and the answer text, the answer line and the message
 * list are compared. The listed edge cases push term lengths and point positions to the ends of
 * what the random pairs reach.
 */
#include "multiplication_fixture.h"
#include "reference_arith.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// ---- every product the entry accepts -------------------------------------------------

// The exact product of two typed terms, as the answer line shows it.
QString ExactProduct(const QString& a, const QString& b) {
    // Parses both typed terms with the reference parser and multiplies them exactly. The board's
    // text is compared character for character with ref::Text, so a difference in formatting fails
    // as surely as a wrong digit.
    const ref::Decimal product =
        ref::Multiply(ref::FromText(a.toStdString()), ref::FromText(b.toStdString()));
    return QString::fromStdString(ref::Text(product));
}

struct TermMaker {
    // A fixed seed makes a failing term pair come back identically on the next run.
    std::mt19937 rng{20240611};

    // uniform_int_distribution includes both ends, so Between(1, 18) can return 18.
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    // Digit(1) never yields '0'; the kinds below use it where a zero would change the term's
    // shape.
    QChar Digit(int lo = 0) { return QChar(u'0' + Between(lo, 9)); }

    // A typed term of `total` digits: sometimes a fraction, sometimes trailing zeros,
    // sometimes leading zeros the board cuts, sometimes nothing but zeros.
    QString Term(int total) {
        // Half the time there is no fraction. Otherwise up to total-1 fraction digits, so at least
        // one integer digit remains: with total 4, fraction is 0..3.
        const int fraction = Between(0, 1) ? Between(0, total - 1) : 0;
        const int integer = total - fraction;
        QString sei;
        QString shou;
        const int kind = Between(0, 9);
        for (int i = 0; i < integer; ++i)
            sei += Digit(i == 0 && integer > 1 ? 1 : 0);
        for (int i = 0; i < fraction; ++i)
            shou += Digit();
        // One kind in ten is all zeros, kept to the drawn shape: total 3 with fraction 1 gives
        // "00.0".
        if (kind == 0) { // zero
            sei.fill(u'0');
            shou.fill(u'0');
        } else if (kind <= 3 && integer > 1) { // trailing zeros of the integer part
            const int zeros = Between(1, integer - 1);
            sei = sei.left(integer - zeros) + QString(zeros, u'0');
        } else if (kind == 4 && fraction > 0) { // trailing zeros of the fraction
            const int zeros = Between(1, fraction);
            shou = shou.left(fraction - zeros) + QString(zeros, u'0');
        } else if (kind == 5 && integer > 1) { // leading zeros as typed
            sei[0] = u'0';
        } else if (kind >= 6 && total > 1) { // below 1, with zeros after the point
            const int zeros = Between(0, total - 2);
            sei = QStringLiteral("0");
            shou = QString(zeros, u'0') + shou.left(total - 1 - zeros);
            while (shou.size() < total - 1)
                shou += Digit(1);
        }
        // Without fraction digits no point is written.
        return shou.isEmpty() ? sei : sei + u'.' + shou;
    }
};

TEST_F(MultiplicationTest, EveryAcceptedProductIsExact) {
    TermMaker make;
    for (int n = 0; n < 400; ++n) {
        // lenB is capped so that lenA + lenB never exceeds 29 digits.
        const int lenA = make.Between(1, 18);
        const int lenB = make.Between(1, std::min(18, 29 - lenA));
        const QString a = make.Term(lenA);
        const QString b = make.Term(lenB);
        const QString expected = ExactProduct(a, b);
        for (int split = 0; split <= 1; ++split) {
            SCOPED_TRACE(
                (a + u'*' + b + (split ? QStringLiteral(" split") : QString())).toStdString());
            Reset();
            f->s.MulSplitZeros = split;
            // Every third pair runs with KURIAGARI at 0 and the rest at 1, so both settings meet
            // the split and unsplit layouts.
            f->s.KURIAGARI = n % 3 == 0 ? 0 : 1;
            ASSERT_EQ(Run(a + u'*' + b), 1);
            ASSERT_EQ(f->out.KotaeText, expected);
            ASSERT_EQ(AnswerLine(), expected);
            // An exact answer must also come with no message on the board.
            ASSERT_TRUE(f->ui.messages.isEmpty());
        }
    }
}

TEST_F(MultiplicationTest, ProductsAtTheEdgesOfTheEntryAreExact) {
    // Longest terms, many places on both sides of the point, powers of ten and tiny fractions,
    // each run with and without the split.
    const char* cases[][2] = {
        {"999999999999999999", "99999999999"},
        {"99999999999", "999999999999999999"},
        {"999999999.999999999", "99999999.999"},
        {"0.00000000000000001", "0.0000000001"},
        {"100000000000000000", "10000000000"},
        {"20", "0.0001"},
        {"0.00000001", "0.00000001"}, // far below what a 15-place float shows
        {"0.005", "300"},
        {"1000000000000000", "0.0000000001"},
    };
    for (const auto& c : cases) {
        for (int split = 0; split <= 1; ++split) {
            SCOPED_TRACE(std::string(c[0]) + "*" + c[1] + (split ? " split" : ""));
            Reset();
            f->s.MulSplitZeros = split;
            ASSERT_EQ(Run(QString::fromLatin1(c[0]) + u'*' + QString::fromLatin1(c[1])), 1);
            EXPECT_EQ(f->out.KotaeText,
                      ExactProduct(QString::fromLatin1(c[0]), QString::fromLatin1(c[1])));
        }
    }
}

} // namespace
