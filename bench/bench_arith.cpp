/*
 * Google Benchmark timings of DivisionCalc on long integer, fractional and divisor operands, and
 * of one DecimalCompare call; each division loop reuses one record, so only the calculation is
 * timed.
 */
#include "arith/decimalcompare.h"
#include "model/divisionrecord.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DivisionCalc17By17(benchmark::State& state) {
    WarizanKiroku w;
    for (auto _ : state) {
        // A 17-digit dividend over 9876543210987.6543, carried to 10 places with shouIti 0.
        DivisionCalc(w, "12345678901234567", "", "9876543210987", "6543", 10, 0, 0, 4);
        benchmark::DoNotOptimize(w.ShouText);
    }
}
BENCHMARK(BM_DivisionCalc17By17);

void BM_DivisionCalcFractions(benchmark::State& state) {
    WarizanKiroku w;
    for (auto _ : state) {
        // Both operands carry 17 fraction digits, the most the length check lets through; shouIti
        // 1 keeps exactly 10 places.
        DivisionCalc(w, "0", "12345678901234567", "0", "00000000000000003", 10, 1, 17, 17);
        benchmark::DoNotOptimize(w.AmariText);
    }
}
BENCHMARK(BM_DivisionCalcFractions);

void BM_DivisionCalcLongDivisor(benchmark::State& state) {
    WarizanKiroku w;
    for (auto _ : state) {
        DivisionCalc(w, "123456789012345678", "", "987654321098765432", "12345678901234567", 10, 0,
                     0, 17);
        benchmark::DoNotOptimize(w.ShouText);
    }
}
BENCHMARK(BM_DivisionCalcLongDivisor);

void BM_DecimalCompare(benchmark::State& state) {
    const QString a = "12345678901234567", b = "12345678901234568";
    for (auto _ : state)
        benchmark::DoNotOptimize(DecimalCompare(a, b, "5", "49"));
}
BENCHMARK(BM_DecimalCompare);

} // namespace
