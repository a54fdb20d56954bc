// Recording the largest multiplication the entry accepts (18 x 11 digits, 29 in all) on a
// canvas with fixed metrics: every repaint records it again, so it has to stay well under a
// millisecond.

#include "render/renderers.h"
#include "tests/render_fixture.h"

#include <benchmark/benchmark.h>

namespace {

void RecordMultiplication(benchmark::State& state, const QString& expr, bool decimal) {
    RenderFixture f;
    f.s.QQ_FLAG = 1;
    for (auto _ : state) {
        f.c.Clear();
        f.Load(expr);
        const int drawn = decimal ? DrawDecimalMultiplication(f.d) : DrawIntegerMultiplication(f.d);
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["ops"] = static_cast<double>(f.c.Ops().size());
}

void BM_IntegerMultiplication18x11(benchmark::State& state) {
    RecordMultiplication(state, QStringLiteral("987654321987654321*98765432109"), false);
}
BENCHMARK(BM_IntegerMultiplication18x11)->Unit(benchmark::kMicrosecond);

void BM_DecimalMultiplication18x11(benchmark::State& state) {
    RecordMultiplication(state, QStringLiteral("987654321.987654321*98765.432109"), true);
}
BENCHMARK(BM_DecimalMultiplication18x11)->Unit(benchmark::kMicrosecond);

} // namespace
