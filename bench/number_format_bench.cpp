// How many values a second the fixed-point formatter writes, over values like
// a job's (a few digits each side of the point) and over the whole float range.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "shared/number_format.h"

namespace {

std::vector<float> job_like_values() {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> spread(-1000.0f, 1000.0f);
  std::vector<float> values(4096);
  for (float& v : values) v = spread(random);
  return values;
}

std::vector<float> any_finite_values() {
  std::mt19937 random(2);
  std::vector<float> values;
  while (values.size() < 4096) {
    float v = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(v)) values.push_back(v);
  }
  return values;
}

void format_all(benchmark::State& state, const std::vector<float>& values) {
  char buffer[framewise::max_fixed_length];
  for (auto _ : state) {
    for (float v : values) benchmark::DoNotOptimize(framewise::format_fixed(buffer, v, 2));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

void BM_FormatJobLikeValues(benchmark::State& state) { format_all(state, job_like_values()); }
void BM_FormatAnyFiniteValues(benchmark::State& state) { format_all(state, any_finite_values()); }

BENCHMARK(BM_FormatJobLikeValues);
BENCHMARK(BM_FormatAnyFiniteValues);

}  // namespace

BENCHMARK_MAIN();
