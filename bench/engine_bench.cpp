// The engine's conversions against glibc on the same inputs, and the 4 × 4
// determinant and inverse per call, on x86 also side by side with the same
// routines on the x87 unit. Every engine case reports the heap
// allocations per iteration, counted by the replaced global operator new;
// the numeric paths must show 0.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "engine/DecimalSeparator.h"
#include "engine/Errors.h"
#include "engine/FormatNumber.h"
#include "engine/Inverse.h"
#include "engine/Matrix.h"
#include "engine/ParseNumber.h"
#include "bench/NumberInputs.h"
#include "support/CountingNew.h"
#if defined(__x86_64__)
#include "support/X87Matrix.h"
#endif

namespace {

// Counts the allocations made inside a benchmark's loop.
class AllocationCounter {
 public:
  AllocationCounter() : start_(tablor::test::AllocationCount()) {}
  void Report(benchmark::State& state) const {
    const double made = static_cast<double>(tablor::test::AllocationCount() - start_);
    state.counters["allocs_per_iter"] =
        benchmark::Counter(made / static_cast<double>(state.iterations()));
  }

 private:
  long long start_;
};

// The same values as long double for snprintf: the 80-bit pattern on x86,
// the nearest double elsewhere (a sanity check only).
long double AsLongDouble(tablor::Extended x) {
#if defined(__x86_64__)
  return tablor::x87::ToLongDouble(x);
#else
  return tablor::ToDoubleChecked(x);
#endif
}

void BM_ParseNumber(benchmark::State& state) {
  tablor::SetDecimalSeparator(U'.');
  std::array<std::string_view, kCellTexts.size()> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kCellTexts[i];
  AllocationCounter allocations;
  for (auto _ : state) {
    for (std::string_view& text : texts) {
      benchmark::DoNotOptimize(text);
      tablor::Extended v = tablor::ParseNumber(text);
      benchmark::DoNotOptimize(v);
    }
  }
  allocations.Report(state);
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(texts.size()));
}
BENCHMARK(BM_ParseNumber);

void BM_strtold(benchmark::State& state) {
  std::array<const char*, kCellTexts.size()> texts = kCellTexts;
  for (auto _ : state) {
    for (const char*& text : texts) {
      benchmark::DoNotOptimize(text);
      long double v = std::strtold(text, nullptr);
      benchmark::DoNotOptimize(v);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(texts.size()));
}
BENCHMARK(BM_strtold);

void BM_FormatNumber(benchmark::State& state) {
  tablor::SetDecimalSeparator(U'.');
  std::array<tablor::Extended, kResults.size()> values = kResults;
  AllocationCounter allocations;
  for (auto _ : state) {
    for (tablor::Extended& value : values) {
      benchmark::DoNotOptimize(value);
      tablor::NumberText text = tablor::FormatNumber(value);
      benchmark::DoNotOptimize(text);
    }
  }
  allocations.Report(state);
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}
BENCHMARK(BM_FormatNumber);

void BM_snprintf(benchmark::State& state) {
  std::array<long double, kResults.size()> values;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = AsLongDouble(kResults[i]);
  char buffer[64];
  for (auto _ : state) {
    for (long double& value : values) {
      benchmark::DoNotOptimize(value);
      std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
      benchmark::DoNotOptimize(buffer);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}
BENCHMARK(BM_snprintf);

// A well-conditioned 4 × 4 (diagonally dominant), determinant about 1.4e4.
tablor::TMatrix WellConditioned() {
  tablor::TMatrix m;
  tablor::ClearMatrix(m);
  const double rows[4][4] = {
      {12, 1.5, -2, 0.25}, {3, 10, 1, -1.75}, {-0.5, 2, 9, 3}, {1, -3, 0.75, 11}};
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) m[c][r] = rows[r][c];
  }
  return m;
}

void BM_Det4(benchmark::State& state) {
  const tablor::TMatrix m = WellConditioned();
  AllocationCounter allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m);
    tablor::Extended d = tablor::Det4(m);
    benchmark::DoNotOptimize(d);
  }
  allocations.Report(state);
}
BENCHMARK(BM_Det4);

#if defined(__x86_64__)
void BM_Det4_x87(benchmark::State& state) {
  const tablor::TMatrix m = WellConditioned();
  for (auto _ : state) {
    benchmark::DoNotOptimize(m);
    long double d = tablor::x87::longdouble::Det4(m);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_Det4_x87);
#endif

class NoMessage : public tablor::InfoMessenger {
 public:
  void ShowInfoMessage(std::string_view) override { std::abort(); }  // the matrix is regular
};

void BM_Inverse4(benchmark::State& state) {
  const tablor::TMatrix m = WellConditioned();
  tablor::TMatrix out;
  tablor::ClearMatrix(out);
  NoMessage messenger;
  AllocationCounter allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m);
    tablor::Inverse4(m, out, messenger);
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
  allocations.Report(state);
}
BENCHMARK(BM_Inverse4);

#if defined(__x86_64__)
void BM_Inverse4_x87(benchmark::State& state) {
  const tablor::TMatrix m = WellConditioned();
  tablor::TMatrix out;
  tablor::ClearMatrix(out);
  NoMessage messenger;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m);
    tablor::x87::longdouble::Inverse4(m, out, messenger);
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Inverse4_x87);
#endif

// Shows that the counter sees allocations: a rejected text builds its
// message in a std::string, one allocation per call (the exception object
// itself comes from the runtime's own allocator, which bypasses operator new).
void BM_ParseNumberRejected(benchmark::State& state) {
  tablor::SetDecimalSeparator(U'.');
  std::string_view text = "12x";
  AllocationCounter allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    try {
      benchmark::DoNotOptimize(tablor::ParseNumber(text));
    } catch (const tablor::EConvertError& e) {
      benchmark::DoNotOptimize(e.Message().data());
    }
  }
  allocations.Report(state);
}
BENCHMARK(BM_ParseNumberRejected);

}  // namespace

BENCHMARK_MAIN();
