// ParseNumber and FormatNumber per call, timed with the standard clock
// alone, so that the same program runs natively and as WebAssembly under
// node (bench/number_speed.mjs compares the two). Prints one JSON line:
// the fastest of `repetitions` runs of each, in nanoseconds per call.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/NumberInputs.h"
#include "engine/DecimalSeparator.h"
#include "engine/FormatNumber.h"
#include "engine/ParseNumber.h"

namespace {

volatile std::uint64_t g_sink = 0;

constexpr long kBatch = 1000;

// A batch of calls in a function of its own, called through a pointer that
// no optimiser can follow (binaryen inlines across the whole program): V8
// runs a WebAssembly function in its optimising tier only from the call
// after it became hot, so a loop left inside one long call of main would be
// timed in the baseline code.
template <typename Call>
void RunBatch(Call& call) {
  for (long i = 0; i < kBatch; ++i) call(static_cast<std::size_t>(i) % 8);
}

template <typename Call>
double FastestNanosPerCall(int repetitions, long calls, Call&& call) {
  void (*volatile batch)(Call&) = &RunBatch<Call>;
  double best = 1e300;
  for (int rep = 0; rep < repetitions; ++rep) {
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < calls / kBatch; ++i) batch(call);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / static_cast<double>(calls));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 10;
  constexpr long kCalls = 2'000'000;
  tablor::SetDecimalSeparator(U'.');
  std::string_view texts[8];
  for (std::size_t i = 0; i < 8; ++i) texts[i] = kCellTexts[i];
  const double parse = FastestNanosPerCall(repetitions, kCalls, [&](std::size_t i) {
    std::string_view* volatile text = &texts[i];  // read anew each call
    g_sink = g_sink + tablor::ParseNumber(*text).significand;
  });
  const double format = FastestNanosPerCall(repetitions, kCalls, [&](std::size_t i) {
    const tablor::Extended* volatile value = &kResults[i];
    g_sink = g_sink + tablor::FormatNumber(*value).View().size();
  });
  std::printf("{\"ParseNumber\": %.2f, \"FormatNumber\": %.2f}\n", parse, format);
}
