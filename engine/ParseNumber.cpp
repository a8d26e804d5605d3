// ParseNumber, in the steps ParseNumber.h lists.
#include "engine/ParseNumber.h"

#include "engine/Errors.h"
#include "engine/PowersOfTen.h"
#include "engine/detail/ExactScaling.h"
#include "engine/detail/SeparatorBytes.h"

namespace tablor {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Integers below 2^64 are exact in extended, so while the accumulator stays
// below that bound v × 10 + d is carried in an integer: same bits, less work.
constexpr std::uint64_t kExactAccumulatorLimit = 1844674407370955160u;  // (2^64 - 10) / 10

// The leading digits of steps 3 and 4 (integer digits, then fraction
// digits) while v × 10 + d stays exact in an integer, and how many they were.
struct ExactPart {
  std::uint64_t value = 0;
  std::size_t digits = 0;
  bool complete = true;  // every digit is in `value`
};

// What steps 1 to 8 found in a text: the sign, where its digits stand, the
// exact part of the accumulator and the decimal scale of step 9.
struct NumberSyntax {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  ExactPart exact;
  long long scale = 0;
};

// A byte loop rather than memcmp: the separator has one to four bytes, and
// a library call would cost more than the whole comparison. The first byte
// decides for almost every text, so it is tested alone first.
[[gnu::always_inline]] inline bool StartsWith(const char* p, const char* end, std::string_view prefix) {
  if (p == end || *p != prefix[0]) return false;
  if (prefix.size() == 1) return true;
  if (static_cast<std::size_t>(end - p) < prefix.size()) return false;
  for (std::size_t i = 1; i < prefix.size(); ++i) {
    if (p[i] != prefix[i]) return false;
  }
  return true;
}

// How ScanSyntax fills the exact part. kShortTexts, for the first scan:
// every digit goes into the integer without a bound test, and the part is
// complete only for a text of at most 19 digits, which are below
// 10^19 < 2^64 (a longer text's integer may have wrapped and is never used).
// kWhileExact, for the texts scanned again: digits go in while
// v × 10 + d stays below 2^64, the rest are only passed over.
enum class Accumulation { kShortTexts, kWhileExact };

constexpr std::size_t kShortTextDigits = 19;

// Steps 1 to 8; false for a text that is not a number in the syntax. Inline
// in both callers, so that the syntax stays in registers.
template <Accumulation kAccumulation>
[[gnu::always_inline]] inline bool ScanSyntax(std::string_view text, NumberSyntax& out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const std::string_view separator = detail::SeparatorUtf8();
  // A local accumulator: reads through a char pointer could alias `out`,
  // which would keep it in memory.
  ExactPart exact;
  // A run of digits into the exact part, as kAccumulation says.
  const auto digitsFrom = [&](const char* from) __attribute__((always_inline)) {
    if constexpr (kAccumulation == Accumulation::kShortTexts) {
      std::uint64_t value = exact.value;
      for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9) break;
        value = value * 10 + digit;
      }
      exact.value = value;
      exact.digits += static_cast<std::size_t>(p - from);
    } else {
      if (exact.complete) {
        std::uint64_t value = exact.value;
        for (; p != end && IsDigit(*p) && value <= kExactAccumulatorLimit; ++p) {
          value = value * 10 + static_cast<unsigned>(*p - '0');
        }
        exact.value = value;
        exact.digits += static_cast<std::size_t>(p - from);
        exact.complete = p == end || !IsDigit(*p);
      }
      while (p != end && IsDigit(*p)) ++p;
    }
    return std::string_view(from, static_cast<std::size_t>(p - from));
  };

  // Step 1.
  while (p != end && *p == ' ') ++p;
  // Step 2.
  if (p != end && (*p == '+' || *p == '-')) out.negative = *p++ == '-';
  // Step 3.
  out.integerDigits = digitsFrom(p);
  bool consumed = !out.integerDigits.empty();
  // Step 4.
  if (StartsWith(p, end, separator)) {
    p += separator.size();
    consumed = true;
    out.fractionDigits = digitsFrom(p);
  }
  // Step 5.
  if (!consumed) return false;
  // Step 6.
  int exponent = 0;
  if (p != end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool exponentNegative = false;
    if (p != end && (*p == '+' || *p == '-')) exponentNegative = *p++ == '-';
    for (; p != end && IsDigit(*p) && exponent < 500; ++p) exponent = exponent * 10 + (*p - '0');
    if (exponentNegative) exponent = -exponent;
  }
  // Steps 7 and 8.
  while (p != end && *p == ' ') ++p;
  if (p != end) return false;
  // Step 9's scale. Any scale at or below -5120 gives zero, so the scale is
  // clamped there rather than let a long fraction overflow.
  out.scale = exponent - static_cast<long long>(out.fractionDigits.size());
  if (out.scale < -5120) out.scale = -5120;
  if constexpr (kAccumulation == Accumulation::kShortTexts) exact.complete = exact.digits <= kShortTextDigits;
  out.exact = exact;
  return true;
}

// Step 3 for the digits beyond the exact part, then step 9; the flags of
// every step are ORed into `status` for step 10.
Extended AccumulateAndScale(const NumberSyntax& syntax, unsigned& status) {
  static constexpr Extended kTen{0xA000000000000000u, 0x4002};
  Extended v = FromUInt64(syntax.exact.value);
  if (!syntax.exact.complete) {
    std::size_t skip = syntax.exact.digits;
    for (const std::string_view digits : {syntax.integerDigits, syntax.fractionDigits}) {
      for (const char c : digits) {
        if (skip != 0) {
          --skip;
          continue;
        }
        v = Add(Mul(v, kTen, status), FromUInt64(static_cast<unsigned>(c - '0')), status);
      }
    }
  }
  const Extended value = ScaleByPowerOfTen(v, static_cast<int>(syntax.scale), status);
  return syntax.negative ? Negate(value) : value;
}

// The texts the short path below does not take, scanned again: out of line
// and called last, so that the common texts keep nothing across a call.
[[gnu::noinline]] Extended ParseGeneral(std::string_view text) {
  NumberSyntax syntax;
  ScanSyntax<Accumulation::kWhileExact>(text, syntax);  // accepted the first time
  unsigned status = 0;
  const Extended value = AccumulateAndScale(syntax, status);
  // Steps 10 and 11.
  if ((status & (flags::kOverflow | flags::kInvalid)) != 0) RaiseInvalidFloat(text);
  return value;
}

}  // namespace

Extended ParseNumber(std::string_view text) {
  NumberSyntax syntax;
  if (!ScanSyntax<Accumulation::kShortTexts>(text, syntax)) RaiseInvalidFloat(text);  // step 11
  // The common texts: at most 19 digits, all in the exact part, and a scale
  // that one exact table entry covers. Step 9 then multiplies or divides that exact
  // integer by the exact power of ten and rounds once, which is what the
  // lines below do without the general path's table walk: for a negative
  // scale ExactQuotient gives the quotient of that one division, so the
  // bits are the same.
  const std::uint64_t v = syntax.exact.value;
  if (syntax.exact.complete && syntax.scale >= -27 && syntax.scale <= 27) {
    const int s = static_cast<int>(syntax.scale);
    Extended value = FromUInt64(v);
    if (s >= 0 || v == 0) {
      // A nonzero integer below 2^64 times at most 10^27 stays normal, so
      // Mul's short path always applies.
      unsigned status = 0;
      if (s > 0 && v != 0) {
        value = detail::MulNormal(detail::WellInsideRange(value), detail::WellInsideRange(detail::kLowPowers[s]), status);
      }
      return syntax.negative ? Negate(value) : value;
    }
    return detail::ExactQuotient(v, -s, syntax.negative);
  }
  return ParseGeneral(text);
}

}  // namespace tablor
