// FormatNumber, in the steps FormatNumber.h lists.
#include "engine/FormatNumber.h"

#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/PowersOfTen.h"
#include "engine/detail/ScaleNormal.h"
#include "engine/detail/SeparatorBytes.h"

namespace tablor {
namespace {

using detail::UInt128;

constexpr std::uint64_t kTen17 = 100000000000000000u;
constexpr std::uint64_t kTen18 = 1000000000000000000u;

// Steps 3 to 5 from the scaled magnitude: an 18-digit integer for the
// decimal exponent E, which step 4 may raise by one. The estimate is at most
// one too low, so the scaled value is below 10^19 and its integer fits 64
// bits; from 2^63 on it is an integer already.
[[gnu::always_inline]] inline std::uint64_t EighteenDigits(Extended scaled, int& E) {
  unsigned status = 0;
  // Steps 3 and 5 at once: an integer below 10^18 stays as it is.
  const std::uint64_t integer = detail::NearestInteger(scaled, status);
  if (integer < kTen18) return integer;
  // Step 4, then step 5, in integers: the quotient has at most 61 bits, so
  // rounding integer / 10 to extended keeps at least three bits of the
  // fraction r / 10. No r then rounds to a false half (0.4 stays below it,
  // 0.6 above) or carries into the integer, and the two roundings are one
  // rounding of tenth + r / 10 by the rule.
  ++E;
  const std::uint64_t tenth = integer / 10;
  const std::uint64_t r = integer - tenth * 10;
  std::uint64_t digits = detail::RoundHalfEven(tenth, detail::FractionOfRemainder(r, 10), status);
  if (digits >= kTen18) {  // 999999999999999999.5 rounded up: 0,1 × 10^(E+1)
    digits = kTen17;
    ++E;
  }
  return digits;
}

// The eight decimal digits of v (below 10^8) as digit values, the first in
// the lowest byte: each 32-bit half takes four digits, then each 16-bit
// quarter two, then each byte one, by multiplications that divide every lane
// at once (exact for the lanes' ranges). Each step leaves a lane's quotient
// q by d in its low half and the remainder in its high half, computed as
// (x << k) − q × (d × 2^k − 1), which is (x − q × d) << k | q and never
// borrows across lanes.
constexpr std::uint64_t EightDigitValues(std::uint32_t v) {
  const std::uint64_t q = v / 10000;
  std::uint64_t x = (static_cast<std::uint64_t>(v) << 32) - q * ((10000ull << 32) - 1);
  std::uint64_t high = ((x * 10486) >> 20) & 0x0000007F0000007Fu;  // lane / 100
  x = (x << 16) - high * ((100u << 16) - 1);
  high = ((x * 103) >> 10) & 0x000F000F000F000Fu;  // lane / 10
  return (x << 8) - high * ((10u << 8) - 1);
}
static_assert(EightDigitValues(12345678) == 0x0807060504030201u);

#if defined(__SSE2__)
// The same digits in the 16-bit lanes of a vector, the first in lane 0:
// v / 10^4 and v mod 10^4 as above, each copied into four lanes, and each
// lane divided by 10^3, 10^2, 10 and 1 with two high-half multiplications
// (exact below 10^4), which gives a, ab, abc, abcd; less ten times the lane
// before, one digit per lane. Two such vectors pack into sixteen bytes with
// about half the instructions of two EightDigitValues.
[[gnu::always_inline]] inline __m128i EightDigitLanes(std::uint32_t v) {
  const __m128i value = _mm_cvtsi32_si128(static_cast<int>(v));
  const __m128i high = _mm_srli_epi64(_mm_mul_epu32(value, _mm_set1_epi32(static_cast<int>(0xD1B71759u))), 45);
  const __m128i low = _mm_sub_epi32(value, _mm_mul_epu32(high, _mm_set1_epi32(10000)));
  // Both halves times 4, each then in four lanes.
  const __m128i halves = _mm_slli_epi64(_mm_unpacklo_epi16(high, low), 2);
  __m128i x = _mm_unpacklo_epi16(halves, halves);
  x = _mm_unpacklo_epi32(x, x);
  x = _mm_mulhi_epu16(_mm_mulhi_epu16(x, _mm_setr_epi16(8389, 5243, 13108, -32768, 8389, 5243, 13108, -32768)),
                      _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, -32768, 1 << 7, 1 << 11, 1 << 13, -32768));
  return _mm_sub_epi16(x, _mm_slli_epi64(_mm_mullo_epi16(x, _mm_set1_epi16(10)), 16));
}
#endif

// The 15 digits of a head from 10^14 to 10^15 − 1, given as its first seven
// and its last eight, as characters, the first in the lowest byte and zero
// bytes after the last, and how many are left once trailing zeros are
// dropped.
struct FifteenDigits {
  UInt128 chars;
  int significant;
};

[[gnu::always_inline]] inline FifteenDigits SplitDigits(std::uint64_t firstSeven, std::uint64_t lastEight) {
  // A leading zero digit in the high word's lowest byte, shifted out below.
#if defined(__SSE2__)
  const __m128i both = _mm_packus_epi16(EightDigitLanes(static_cast<std::uint32_t>(firstSeven)),
                                        EightDigitLanes(static_cast<std::uint32_t>(lastEight)));
  const auto high = static_cast<std::uint64_t>(_mm_cvtsi128_si64(both));
  const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(both, both)));
#else
  const std::uint64_t high = EightDigitValues(static_cast<std::uint32_t>(firstSeven));
  const std::uint64_t low = EightDigitValues(static_cast<std::uint32_t>(lastEight));
#endif
  // The last nonzero digit is the highest nonzero byte.
  const int significant = low != 0 ? 15 - static_cast<int>(static_cast<unsigned>(__builtin_clzll(low)) / 8)
                                    : 7 - static_cast<int>(static_cast<unsigned>(__builtin_clzll(high)) / 8);
  constexpr std::uint64_t kZeros = 0x3030303030303030u;
  const UInt128 chars = (static_cast<UInt128>(low + kZeros) << 64 | (high + kZeros)) >> 8;
  return {chars, significant};
}

// Sixteen characters at p, the integer's lowest byte first on every byte order.
void StoreChars(char* p, UInt128 chars) {
  std::uint64_t first = static_cast<std::uint64_t>(chars);
  std::uint64_t second = static_cast<std::uint64_t>(chars >> 64);
  if constexpr (std::endian::native == std::endian::big) {
    first = __builtin_bswap64(first);
    second = __builtin_bswap64(second);
  }
  std::memcpy(p, &first, 8);
  std::memcpy(p + 8, &second, 8);
}

// "00" to "99".
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal exponent, 1 to 4 digits, at p; returns the end.
char* WriteExponent(char* p, int value) {
  if (value < 0) {
    *p++ = '-';
    value = -value;
  }
  if (value < 10) {
    *p = static_cast<char>('0' + value);
    return p + 1;
  }
  if (value < 100) {
    std::memcpy(p, &kDigitPairs[2 * value], 2);
    return p + 2;
  }
  const int high = value / 100;
  const char* const last = &kDigitPairs[2 * (value - high * 100)];
  if (high < 10) {
    *p = static_cast<char>('0' + high);
    std::memcpy(p + 1, last, 2);
    return p + 3;
  }
  std::memcpy(p, &kDigitPairs[2 * high], 2);
  std::memcpy(p + 2, last, 2);
  return p + 4;
}

// The separator's bytes at p (a fixed four-byte copy); returns the end.
char* WriteSeparator(char* p) {
  const detail::SeparatorBytes& separator = detail::g_separatorBytes;
  std::memcpy(p, separator.utf8, sizeof separator.utf8);
  return p + separator.size;
}

// Steps 6 to 8: the text for the sign, the 18 digits and the decimal
// exponent E, written at p (a NumberText's buffer); returns the end.
[[gnu::always_inline]] inline char* WriteText(char* p, bool negative, std::uint64_t digits, int E) {
  // Step 6. A head of 10^15 is 0,1 × 10^(E+1). The first seven digits come
  // from the rounded value directly, so that their division need not wait
  // for head's.
  std::uint64_t rounded = digits + 500;
  if (rounded >= kTen18) {
    rounded = kTen17;
    ++E;
  }
  const std::uint64_t head = rounded / 1000;
  const std::uint64_t firstSeven = rounded / 100000000000u;
  // Step 7: n digits are left.
  const auto [d, n] = SplitDigits(firstSeven, head - firstSeven * 100000000u);

  // Step 8. Each piece is stored in a fixed size, a later one over the tail
  // of an earlier one, and the pointer moved by its length; the longest
  // stores, 15 digits, separator and a 16-byte store of the fraction, stay
  // inside the buffer.
  static_assert(NumberText::kCapacity >= 1 + 15 + 4 + 16);
  *p = '-';
  p += negative ? 1 : 0;
  if (E > 15 || E < -3) {
    *p++ = static_cast<char>(d);
    if (n > 1) {
      p = WriteSeparator(p);
      StoreChars(p, d >> 8);
      p += n - 1;
    }
    *p++ = 'E';
    p = WriteExponent(p, E - 1);
  } else if (E > 0) {
    // The integer part, its missing digits as zeros, then the fraction.
    StoreChars(p, d);
    if (n <= E) {
      std::memset(p + n, '0', 16);
      p += E;
    } else {
      p = WriteSeparator(p + E);
      StoreChars(p, d >> (8 * E));
      p += n - E;
    }
  } else {
    *p++ = '0';
    p = WriteSeparator(p);
    std::memcpy(p, "0000", 4);
    p += -E;
    StoreChars(p, d);
    p += n;
  }
  return p;
}

// Steps 3 to 8 through ScaleByPowerOfTen, for magnitudes beyond the inline
// table steps and for an estimate one too high, which happens below about
// 1e-204: the 18-digit string would start with 0, so the steps are redone
// with E − 1 and every number shows its full 15 significant digits. Out of
// line, so that the usual path carries none of its calls.
[[gnu::noinline]] char* WriteGeneral(char* p, bool negative, Extended magnitude, int E) {
  unsigned status = 0;
  std::uint64_t digits = EighteenDigits(ScaleByPowerOfTen(magnitude, 18 - E, status), E);
  if (digits < kTen17) {
    --E;
    digits = EighteenDigits(ScaleByPowerOfTen(magnitude, 18 - E, status), E);
  }
  return WriteText(p, negative, digits, E);
}

// The text of step 1 at p; returns the end.
char* WriteFixed(char* p, std::string_view text) {
  std::memcpy(p, text.data(), text.size());
  return p + text.size();
}

// The whole text at p (a NumberText's buffer); returns the end.
[[gnu::always_inline]] inline char* WriteNumber(char* p, Extended value) {
  const std::uint64_t significand = value.significand;
  const unsigned exponentField = value.ExponentField();
  const bool negative = value.Negative();
  const bool integerBit = (significand >> 63) != 0;

  // Step 1. An encoding without its integer bit (unnormal, pseudo-infinity,
  // pseudo-NaN) is an invalid operand to the x87 unit and prints as a NaN too.
  if (exponentField == 0) return WriteFixed(p, "0");
  if (exponentField == 0x7FFF || !integerBit) {
    const bool infinity = exponentField == 0x7FFF && integerBit && (significand << 1) == 0;
    return WriteFixed(p, !infinity ? "NAN" : negative ? "-INF" : "INF");
  }

  // Step 2 (19728 / 65536 < log10 2).
  const int e = static_cast<int>(exponentField) - 16383;
  int E = ((e * 19728) >> 16) + 1;
  const Extended magnitude{significand, static_cast<std::uint16_t>(exponentField)};
  // Steps 3 to 5. Most numbers shown lie between 10^-493 and 10^529: their
  // one or two table steps inline (ScaleNormal), without the general
  // operations' tests, since the magnitude is normal and the scaled value
  // lies near 10^18.
  unsigned status = 0;
  Extended scaled;
  if (detail::ScaleNormal(magnitude, 18 - E, status, scaled)) {
    int raised = E;
    const std::uint64_t digits = EighteenDigits(scaled, raised);
    if (digits >= kTen17) return WriteText(p, negative, digits, raised);
  }
  return WriteGeneral(p, negative, magnitude, E);
}

}  // namespace

// One NumberText for every path, written in place: the result itself, with
// no copy and no local buffer.
NumberText FormatNumber(Extended value) {
  NumberText out;
  out.End(WriteNumber(out.Begin(), value));
  return out;
}

}  // namespace tablor
