// Every operation of the software extended type against the x87 unit under
// control word 0x037F, the value and all six flags: edge operands in every
// combination, then seeded random operands (TABLOR_DIFF_OPERATIONS per
// operation, a million unless set; TABLOR_DIFF_SEED picks another seed).
// Each test prints how often the hardware raised each flag.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "support/Differential.h"

namespace tablor::x87 {
namespace {

constexpr Extended E(std::uint16_t signExponent, std::uint64_t significand) {
  return {significand, signExponent};
}

// Positive edge values; the test adds each one's negation.
const Extended kEdges[] = {
    E(0x0000, 0),                    // zero
    E(0x0000, 1),                    // smallest denormal, 2^-16445
    E(0x0000, 2),
    E(0x0000, 3),
    E(0x0000, 0x4000000000000000),   // 2^-16383
    E(0x0000, 0x7FFFFFFFFFFFFFFF),   // largest denormal; times 1 + 2^-63 it rounds up to
                                     // 2^-16382, not tiny after rounding (TestFloat)
    E(0x0000, 0x8000000000000000),   // pseudo-denormal 2^-16382
    E(0x0000, 0xFFFFFFFFFFFFFFFF),   // pseudo-denormal
    E(0x0001, 0x8000000000000000),   // 2^-16382, the smallest normal
    E(0x0001, 0x8000000000000001),
    E(0x0001, 0xFFFFFFFFFFFFFFFF),
    E(0x0002, 0x8000000000000000),
    E(0x003F, 0x8000000000000000),   // 2^-16320
    E(0x3FBF, 0x8000000000000000),   // 2^-64
    E(0x3FFD, 0x8000000000000000),   // 0.25
    E(0x3FFE, 0x8000000000000000),   // 0.5
    E(0x3FFE, 0xC000000000000000),   // 0.75
    E(0x3FFE, 0xFFFFFFFFFFFFFFFF),   // 1 - 2^-64: times 2^-16382 tiny after rounding, a tie
                                     // that rounds up to 2^-16382
    E(0x3FFF, 0x8000000000000000),   // 1
    E(0x3FFF, 0x8000000000000001),   // 1 + 2^-63
    E(0x3FFF, 0xC000000000000000),   // 1.5
    E(0x3FFF, 0xFFFFFFFFFFFFFFFF),   // 2 - 2^-63
    E(0x4000, 0xA000000000000000),   // 2.5
    E(0x4000, 0xC000000000000000),   // 3
    E(0x4002, 0xA000000000000000),   // 10
    E(0x403D, 0xFFFFFFFFFFFFFFFF),   // 2^63 - 0.5
    E(0x403E, 0x8000000000000000),   // 2^63
    E(0x403E, 0xFFFFFFFFFFFFFFFF),   // 2^64 - 1
    E(0x403F, 0x8000000000000000),   // 2^64
    E(0x43FE, 0xFFFFFFFFFFFFF800),   // largest double
    E(0x43FE, 0xFFFFFFFFFFFFFBFF),   // rounds down to it
    E(0x43FE, 0xFFFFFFFFFFFFFC00),   // tie above it: overflows
    E(0x43FF, 0x8000000000000000),   // 2^1024
    E(0x3C01, 0x8000000000000000),   // smallest normal double
    E(0x3C00, 0xFFFFFFFFFFFFFFFF),   // just below it
    E(0x3C00, 0xFFFFFFFFFFFFFC00),   // a tie at 53 bits: rounds up to it, not tiny
    E(0x3C00, 0xFFFFFFFFFFFFFBFF),   // rounds up to it as a denormal, tiny at 53 bits
    E(0x3BCD, 0x8000000000000000),   // smallest denormal double
    E(0x3BCC, 0x8000000000000000),   // half of it: ties to zero
    E(0x3BCC, 0x8000000000000001),   // just above half: rounds up
    E(0x3BCD, 0xC000000000000000),   // 1.5 of it: ties to even (2)
    E(0x7FFE, 0xFFFFFFFFFFFFFFFF),   // largest finite
    E(0x7FFE, 0x8000000000000000),
    E(0x7FFF, 0x8000000000000000),   // infinity
    E(0x7FFF, 0xC000000000000000),   // quiet NaN
    E(0x7FFF, 0xC000000000000001),
    E(0x7FFF, 0x8000000000000001),   // signalling NaN
    E(0x7FFF, 0xBFFFFFFFFFFFFFFF),
    E(0x7FFF, 0x0000000000000000),   // pseudo-infinity
    E(0x7FFF, 0x4000000000000000),   // pseudo-NaN
    E(0x3FFF, 0x4000000000000000),   // unnormal
    E(0x0001, 0x0000000000000000),   // unnormal zero
};

std::vector<Extended> EdgeOperands() {
  std::vector<Extended> all;
  for (const Extended& x : kEdges) {
    all.push_back(x);
    all.push_back(Negate(x));
  }
  return all;
}

constexpr Operation kBinary[] = {Operation::Add, Operation::Sub, Operation::Mul, Operation::Div};
constexpr Operation kUnary[] = {Operation::NearestInteger, Operation::ToDouble};

class ExtendedDifferential : public ::testing::Test {
 protected:
  void SetUp() override { LoadControlWord(kDefaultControlWord); }

  // Records a mismatch; stops the test after a few, which say enough.
  void Check(Operation op, Extended a, Extended b) {
    const Comparison comparison = Compare(op, a, b);
    Count(op, comparison.flags);
    if (comparison.difference.empty()) return;
    ADD_FAILURE() << comparison.difference;
    ASSERT_LT(++failures_, 20) << "too many differences";
  }

  // How many operations of each kind were compared and how many of them
  // raised each flag on the hardware (and so in software too), as a table.
  void PrintCounts() const {
    std::printf("%-15s %12s %10s %10s %10s %10s %10s %10s\n", "operation", "compared", "invalid", "denormal",
                "zerodivide", "overflow", "underflow", "inexact");
    for (int op = 0; op < kOperationCount; ++op) {
      std::printf("%-15s %12lld", Name(static_cast<Operation>(op)), compared_[op]);
      for (const long long n : raised_[op]) std::printf(" %10lld", n);
      std::printf("\n");
    }
  }

  long long Compared() const {
    long long total = 0;
    for (const long long n : compared_) total += n;
    return total;
  }

 private:
  void Count(Operation op, unsigned hardwareFlags) {
    const int i = static_cast<int>(op);
    ++compared_[i];
    for (int bit = 0; bit < 6; ++bit) raised_[i][bit] += (hardwareFlags >> bit) & 1;
  }

  long long compared_[kOperationCount] = {};
  long long raised_[kOperationCount][6] = {};
  int failures_ = 0;
};

TEST_F(ExtendedDifferential, EdgeOperandsInEveryCombination) {
  const std::vector<Extended> edges = EdgeOperands();
  for (const Extended& a : edges) {
    for (const Extended& b : edges) {
      for (const Operation op : kBinary) ASSERT_NO_FATAL_FAILURE(Check(op, a, b));
    }
    for (const Operation op : kUnary) ASSERT_NO_FATAL_FAILURE(Check(op, a, a));
  }
  // Doubles: the bits of each edge rounded to double, and special doubles.
  for (const std::uint64_t bits :
       {0x0ull, 0x8000000000000000ull, 0x1ull, 0x000FFFFFFFFFFFFFull, 0x0010000000000000ull,
        0x7FEFFFFFFFFFFFFFull, 0x7FF0000000000000ull, 0x7FF8000000000000ull, 0x7FF0000000000001ull,
        0xFFF4000000000000ull, 0x3FF0000000000000ull}) {
    ASSERT_NO_FATAL_FAILURE(Check(Operation::FromDouble, E(0, bits), E(0, bits)));
  }
  PrintCounts();
}

// Operands drawn to hit the interesting parts often: exponents near the
// ends of the range, near each other (cancellation, ties), making a product
// near the smallest normal (underflow, denormal operands) and anywhere;
// significands dense, sparse (exact results, ties), zero or without the
// integer bit (denormals and the encodings the hardware rejects).
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  Extended Next(const Extended* near = nullptr) {
    const std::uint64_t r = random_();
    unsigned field;
    switch (r % 8) {
      case 0: field = static_cast<unsigned>(random_() % 0x8000); break;
      case 1: field = static_cast<unsigned>(random_() % 80); break;
      case 2: field = 0x7FFF - static_cast<unsigned>(random_() % 80); break;
      case 3: field = 0x3FFF - 70 + static_cast<unsigned>(random_() % 140); break;
      case 4: field = 0x3C00 - 70 + static_cast<unsigned>(random_() % 140); break;  // double denormals
      case 5: field = 0x43FF - 5 + static_cast<unsigned>(random_() % 10); break;     // double overflow
      case 6:
        if (near != nullptr) {  // a product with `near` at the lower end of the normal range
          const int f = 16383 + 1 - static_cast<int>(near->ExponentField()) + static_cast<int>(random_() % 3) - 1;
          field = static_cast<unsigned>(f < 0 ? 0 : f > 0x7FFF ? 0x7FFF : f);
          break;
        }
        [[fallthrough]];
      default:
        if (near != nullptr) {
          const int f = static_cast<int>(near->ExponentField()) - 70 + static_cast<int>(random_() % 141);
          field = static_cast<unsigned>(f < 0 ? 0 : f > 0x7FFF ? 0x7FFF : f);
        } else {
          field = static_cast<unsigned>(random_() % 0x8000);
        }
    }
    std::uint64_t significand = random_();
    switch ((r >> 8) % 8) {
      case 0:  // sparse: a few bits
        significand = (1ull << 63) | (1ull << (random_() % 64)) | (1ull << (random_() % 64));
        break;
      case 1:  // a run of ones or zeros below the top
        significand = (1ull << 63) | ((~0ull >> (random_() % 64)) ^ (random_() % 2 ? ~0ull >> 1 : 0));
        break;
      case 2:  // the double's bits only
        significand = (1ull << 63) | (significand & 0x7FFFFFFFFFFFF800u) | ((random_() % 4 == 0) ? 0x400 : 0);
        break;
      case 3:
        if (random_() % 4 == 0) significand &= ~(1ull << 63);  // denormal, pseudo-NaN, unnormal
        if (random_() % 8 == 0) significand = 0;  // zero, pseudo-infinity, unnormal zero
        break;
      default:
        significand |= 1ull << 63;
    }
    if (field == 0 && random_() % 2 == 0) significand &= ~(1ull << 63);
    const bool negative = (r >> 16) & 1;
    return {significand, static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | field)};
  }

  std::uint64_t Bits() { return random_(); }

 private:
  std::mt19937_64 random_;
};

long long OperationsPerKind() {
  const char* text = std::getenv("TABLOR_DIFF_OPERATIONS");
  return text != nullptr ? std::atoll(text) : 1000000;
}

std::uint64_t Seed() {
  const char* text = std::getenv("TABLOR_DIFF_SEED");
  return text != nullptr ? std::strtoull(text, nullptr, 10) : 20261216;
}

TEST_F(ExtendedDifferential, SeededRandomOperands) {
  OperandSource source(Seed());
  const long long n = OperationsPerKind();
  for (long long i = 0; i < n; ++i) {
    const Extended a = source.Next();
    const Extended b = source.Next(&a);
    for (const Operation op : kBinary) ASSERT_NO_FATAL_FAILURE(Check(op, a, b));
    for (const Operation op : kUnary) ASSERT_NO_FATAL_FAILURE(Check(op, a, a));
    // A double: random bits, or one near the edges of its range.
    std::uint64_t d = source.Bits();
    if (i % 2 == 0) d = (d & 0x800FFFFFFFFFFFFFu) | ((d % 3 == 0 ? 0x7FFull : d % 3 == 1 ? 0ull : 1ull) << 52);
    ASSERT_NO_FATAL_FAILURE(Check(Operation::FromDouble, E(0, d), E(0, d)));
  }
  RecordProperty("operations", std::to_string(Compared()));
  std::printf("compared %lld operations (seed %llu)\n", Compared(), static_cast<unsigned long long>(Seed()));
  PrintCounts();
}

}  // namespace
}  // namespace tablor::x87
