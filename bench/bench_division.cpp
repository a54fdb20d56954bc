#include "model/divisionrecord.h"
#include "render/renderers.h"
#include "tests/render_fixture.h"

#include <benchmark/benchmark.h>

namespace {

// The longest divisions the entry accepts: a 17-digit dividend, the quotient carried to the
// 10th place. The integer divisor is chosen so that no quotient digit is 0: every column
// gets a product and a difference. The decimal divisor moves the point 16 places, so the
// dividend row grows to 43 cells and the quotient to 28 digits.
struct Case {
    const char* expr;
    bool decimal;
};

void RecordDivision(benchmark::State& state, const Case& division) {
    RenderFixture f;
    f.s.QQ_FLAG = 1;
    f.s.SYOUPTLNDSP = 1;
    f.s.POINTMAX = 10;
    f.Load(QString::fromLatin1(division.expr));
    const Expression& t = f.b.SikiHozon;
    DivisionCalc(f.w, t.ZenkouSei, t.ZenkouShou, t.KoukouSei, t.KoukouShou, f.s.POINTMAX,
                 f.s.SHOU_ITI, t.ZenkouShouKeta, t.KoukouShouKeta);
    const Expression loaded = f.b.Work;
    for (auto _ : state) {
        f.b.Work = loaded;
        f.b.KotaeText.clear();
        f.c.Clear();
        benchmark::DoNotOptimize(division.decimal ? DrawDecimalDivision(f.d)
                                                  : DrawIntegerDivision(f.d));
    }
    state.counters["ops"] = static_cast<double>(f.c.Ops().size());
}

void BM_LongestIntegerDivision(benchmark::State& state) {
    RecordDivision(state, {"98765432109876543/88410377850441", false});
}
BENCHMARK(BM_LongestIntegerDivision)->Unit(benchmark::kMicrosecond);

void BM_LongestDecimalDivision(benchmark::State& state) {
    RecordDivision(state, {"98765432109876543/0.1234567890123457", true});
}
BENCHMARK(BM_LongestDecimalDivision)->Unit(benchmark::kMicrosecond);

} // namespace
