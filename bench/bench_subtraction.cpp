#include "render/renderers.h"
#include "tests/render_fixture.h"

#include <benchmark/benchmark.h>

namespace {

// The largest subtraction the entry accepts, 18 + 18 digits in each term, chosen so that
// every column borrows and the difference's integer digits are all zeros (grayed): the most
// marks a subtraction can draw.
const QString kLargest =
    QStringLiteral("100000000000000000.000000000000000000-99999999999999999.999999999999999999");

void BM_LargestDecimalSubtraction(benchmark::State& state) {
    RenderFixture f;
    f.s.QQ_FLAG = 1;
    f.Load(kLargest);
    const Expression loaded = f.b.Work;
    for (auto _ : state) {
        f.b.Work = loaded;
        f.b.KotaeText.clear();
        f.c.Clear();
        benchmark::DoNotOptimize(DrawDecimalSubtraction(f.d));
    }
    state.counters["ops"] = static_cast<double>(f.c.Ops().size());
}
BENCHMARK(BM_LargestDecimalSubtraction)->Unit(benchmark::kMicrosecond);

} // namespace
