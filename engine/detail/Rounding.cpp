// The ends of the range of both roundings: denormals, tininess and
// overflow.
#include "engine/Extended.h"

namespace tablor::detail {
namespace {

// m cut `shift` bits from the right (64 or more): the bits kept, and those
// cut off as a fraction of the last bit kept that rounds as they do.
struct Cut {
  std::uint64_t kept;
  std::uint64_t fraction;
};

Cut CutRight(UInt128 m, unsigned shift) {
  if (shift < 128) {
    const UInt128 rest = m << (128 - shift);
    return {static_cast<std::uint64_t>(m >> shift),
            static_cast<std::uint64_t>(rest >> 64) | (static_cast<std::uint64_t>(rest) != 0 ? 1 : 0)};
  }
  if (shift == 128) {
    return {0, static_cast<std::uint64_t>(m >> 64) | (static_cast<std::uint64_t>(m) != 0 ? 1 : 0)};
  }
  return {0, m != 0 ? 1u : 0u};
}

// Whether m (bit 127 set), a value below the smallest normal of a format
// with `Bits`-bit significands (field below 1), stays below it once rounded
// to Bits bits with an unbounded exponent: all do but those one step below
// it whose Bits bits are all ones and whose round bit is set (a tie rounds
// up, since the Bits bits are odd).
template <int Bits>
bool TinyAfterRounding(int field, UInt128 m) {
  constexpr UInt128 kRoundsUp = (static_cast<UInt128>(1) << (Bits + 1)) - 1;
  return field < 0 || (m >> (127 - Bits)) != kRoundsUp;
}

// m (bit 127 set) × 2^(field − bias − 127) rounded by the rule to a
// `Bits`-bit significand, flagging kInexact and kUnderflow: the bits kept,
// rounded, for `field`, which a value below the normal range leaves at 1
// (its bits then lack the leading one, unless they rounded up to it). A
// carry out of Bits bits is left to the caller.
template <int Bits>
std::uint64_t RoundToBits(UInt128 m, int& field, unsigned& status) {
  unsigned shift = 128 - Bits;
  bool tiny = false;
  if (field < 1) {
    tiny = TinyAfterRounding<Bits>(field, m);
    shift += static_cast<unsigned>(1 - field);
    field = 1;
  }
  const Cut cut = CutRight(m, shift);
  if (tiny && cut.fraction != 0) status |= flags::kUnderflow;
  return RoundHalfEven(cut.kept, cut.fraction, status);
}

}  // namespace

RoundedExtended RoundToExtendedOutsideNormal(bool negative, int field, std::uint64_t q, std::uint64_t fraction) {
  unsigned status = 0;
  const bool belowNormal = field < 1;
  q = RoundToBits<64>(static_cast<UInt128>(q) << 64 | fraction, field, status);
  if (q == 0 && !belowNormal) {  // carried out of 64 bits
    q = kIntegerBit;
    ++field;
  }
  const std::uint16_t sign = negative ? 0x8000u : 0u;
  if ((q & kIntegerBit) == 0) return {q, sign, static_cast<std::uint16_t>(status)};  // denormal or zero
  if (field >= 0x7FFF) {
    status |= flags::kOverflow | flags::kInexact;
    return {kIntegerBit, static_cast<std::uint16_t>(sign | 0x7FFF), static_cast<std::uint16_t>(status)};
  }
  return {q, static_cast<std::uint16_t>(sign | static_cast<unsigned>(field)), static_cast<std::uint16_t>(status)};
}

double RoundToDouble(bool negative, int exponent, std::uint64_t significand, unsigned& status) {
  const std::uint64_t sign = negative ? 1ull << 63 : 0;
  constexpr std::uint64_t kInfinity = 0x7FF0000000000000u;
  int field = exponent + 1023;
  if (field >= 0x7FF) {
    status |= flags::kOverflow | flags::kInexact;
    return __builtin_bit_cast(double, sign | kInfinity);
  }
  // The 53 bits with their leading one, or a denormal's bits: a carry into
  // bit 53, or into bit 52 of a denormal, moves the exponent up by itself
  // when the fields are added.
  const std::uint64_t q = RoundToBits<53>(static_cast<UInt128>(significand) << 64, field, status);
  const std::uint64_t bits = (static_cast<std::uint64_t>(field - 1) << 52) + q;
  if ((bits >> 52) >= 0x7FF) {
    status |= flags::kOverflow | flags::kInexact;
    return __builtin_bit_cast(double, sign | kInfinity);
  }
  return __builtin_bit_cast(double, sign | bits);
}

}  // namespace tablor::detail
