/*
 * Times the byte format in both directions, on a sample save and on lists of integers, with a
 * plain list copy for comparison. Inputs are built before the timed loop, so their cost stays out
 * of the result. `DoNotOptimize` keeps the compiler from dropping results that nobody reads.
 */
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

#include "dataformat/DataTypeExt.h"
#include "tests/dataformat/SampleRecords.h"

// Each iteration starts from the value or its bytes, and ends with fresh bytes or a fresh value.
namespace {

using Halvor::ByteParser::DataTypes::DataTypeExt::ToBytes;
using Halvor::ByteParser::DataTypes::DataTypeExt::ToDataType;
using Samples::Save;
using Numbers = std::vector<int32_t>;

void SaveEncode(benchmark::State& state) {
    const std::shared_ptr<Save> save = Save::Played();
    for (auto _ : state) benchmark::DoNotOptimize(ToBytes(save));
}
BENCHMARK(SaveEncode);

void SaveDecode(benchmark::State& state) {
    const auto bytes = ToBytes(Save::Played());
    for (auto _ : state) benchmark::DoNotOptimize(ToDataType<std::shared_ptr<Save>>(bytes));
}
BENCHMARK(SaveDecode);

Numbers ListFor(const benchmark::State& state) {
    Numbers numbers(static_cast<size_t>(state.range(0)));
    // Counts up from zero: a list of 1000 holds 0 to 999.
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

void ListLengths(benchmark::internal::Benchmark* lists) {
    // Gives lengths of 1000, 10,000, 100,000 and 1,000,000. The multiplier must be set first, as
    // `Range` uses it at once.
    lists->RangeMultiplier(10)->Range(1'000, 1'000'000);
}

void ListEncode(benchmark::State& state) {
    const Numbers numbers = ListFor(state);
    for (auto _ : state) benchmark::DoNotOptimize(ToBytes(numbers));
}
BENCHMARK(ListEncode)->Apply(ListLengths);

void ListDecode(benchmark::State& state) {
    const auto bytes = ToBytes(ListFor(state));
    for (auto _ : state) benchmark::DoNotOptimize(ToDataType<Numbers>(bytes));
}
BENCHMARK(ListDecode)->Apply(ListLengths);

/// The yardstick for the two above.
void ListCopy(benchmark::State& state) {
    const Numbers numbers = ListFor(state);
    // Each pass allocates and frees a whole list, as decoding one does.
    for (auto _ : state) benchmark::DoNotOptimize(Numbers(numbers));
}
BENCHMARK(ListCopy)->Apply(ListLengths);

}  // namespace
