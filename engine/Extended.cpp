// The general paths of the extended operations: zeros, denormals,
// infinities, NaNs, unsupported encodings, and sums of operands 64 or more
// binades apart.
#include "engine/Extended.h"

#include <bit>

#include "engine/Errors.h"

namespace tablor {
namespace {

using detail::UInt128;

constexpr int kBias = 16383;
constexpr int kMinNormalExponent = 1 - kBias;  // -16382
using detail::kIntegerBit;
constexpr std::uint64_t kQuietBit = 1ull << 62;

enum class Kind { Zero, Finite, Infinity, QuietNaN, SignallingNaN, Unsupported };

// A value taken apart. For a finite one the significand is normalised (bit 63
// set) and the value is significand × 2^(exponent − 63).
struct Unpacked {
  Kind kind;
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Unpacked Unpack(Extended x) {
  const unsigned field = x.ExponentField();
  const bool negative = x.Negative();
  const std::uint64_t m = x.significand;
  if (field == 0) {
    // Denormals and pseudo-denormals alike: m × 2^(-16382 - 63).
    if (m == 0) return {Kind::Zero, negative, 0, 0};
    const int zeros = std::countl_zero(m);
    return {Kind::Finite, negative, kMinNormalExponent - zeros, m << zeros};
  }
  if ((m & kIntegerBit) == 0) return {Kind::Unsupported, negative, 0, m};
  if (field == 0x7FFF) {
    if ((m << 1) == 0) return {Kind::Infinity, negative, 0, m};
    return {(m & kQuietBit) != 0 ? Kind::QuietNaN : Kind::SignallingNaN, negative, 0, m};
  }
  return {Kind::Finite, negative, static_cast<int>(field) - kBias, m};
}

constexpr bool IsNaN(Kind k) { return k == Kind::QuietNaN || k == Kind::SignallingNaN; }

// A denormal or pseudo-denormal operand, which the x87 unit flags as a
// denormal operand of an arithmetic operation without NaN or rejected
// operands.
constexpr bool IsDenormal(Extended x) { return x.ExponentField() == 0 && x.significand != 0; }

void FlagDenormalOperands(Extended a, Extended b, unsigned& status) {
  if (IsDenormal(a) || IsDenormal(b)) status |= flags::kDenormal;
}

constexpr Extended Make(bool negative, unsigned field, std::uint64_t significand) {
  return {significand, static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | field)};
}

constexpr Extended Zero(bool negative) { return Make(negative, 0, 0); }
constexpr Extended Infinity(bool negative) { return Make(negative, 0x7FFF, kIntegerBit); }

// The NaN an operation on NaN operands gives: any signalling NaN flags an
// invalid operation; a quiet operand wins over a signalling one, and of two
// of the same kind the larger significand wins, and of two equal ones the
// positive (as the hardware chooses, whichever operand it is).
Extended PropagateNaN(Extended a, const Unpacked& ua, Extended b, const Unpacked& ub, unsigned& status) {
  if (ua.kind == Kind::SignallingNaN || ub.kind == Kind::SignallingNaN) status |= flags::kInvalid;
  Extended chosen;
  if (!IsNaN(ub.kind)) {
    chosen = a;
  } else if (!IsNaN(ua.kind)) {
    chosen = b;
  } else if (ua.kind != ub.kind) {
    chosen = ua.kind == Kind::QuietNaN ? a : b;
  } else {
    const std::uint64_t ma = a.significand << 1;
    const std::uint64_t mb = b.significand << 1;
    chosen = mb > ma || (mb == ma && a.Negative()) ? b : a;
  }
  chosen.significand |= kQuietBit;
  return chosen;
}

// A finite nonzero value packed again: exact, but a pseudo-denormal comes out
// in its canonical encoding.
Extended Repack(const Unpacked& u) {
  unsigned ignored = 0;
  return detail::RoundToExtended(u.negative, u.exponent + kBias, u.significand, 0, ignored);
}

}  // namespace

Extended detail::AddGeneral(Extended a, Extended b, bool subtract, unsigned& status) {
  Unpacked ua = Unpack(a);
  Unpacked ub = Unpack(b);
  if (ua.kind == Kind::Unsupported || ub.kind == Kind::Unsupported) {
    status |= flags::kInvalid;
    return kIndefinite;
  }
  if (IsNaN(ua.kind) || IsNaN(ub.kind)) return PropagateNaN(a, ua, b, ub, status);
  FlagDenormalOperands(a, b, status);
  if (subtract) ub.negative = !ub.negative;
  if (ua.kind == Kind::Infinity || ub.kind == Kind::Infinity) {
    if (ua.kind == Kind::Infinity && ub.kind == Kind::Infinity && ua.negative != ub.negative) {
      status |= flags::kInvalid;
      return kIndefinite;
    }
    return Infinity(ua.kind == Kind::Infinity ? ua.negative : ub.negative);
  }
  if (ua.kind == Kind::Zero && ub.kind == Kind::Zero) return Zero(ua.negative && ub.negative);
  if (ub.kind == Kind::Zero) return Repack(ua);
  if (ua.kind == Kind::Zero) return Repack(ub);

  // The larger magnitude first; both significands with their top bit at 126,
  // leaving one bit for the carry and 63 below for the smaller operand's
  // shifted-out bits.
  if (ub.exponent > ua.exponent || (ub.exponent == ua.exponent && ub.significand > ua.significand)) {
    const Unpacked t = ua;
    ua = ub;
    ub = t;
  }
  const UInt128 big = static_cast<UInt128>(ua.significand) << 63;
  UInt128 small = static_cast<UInt128>(ub.significand) << 63;
  const unsigned distance = static_cast<unsigned>(ua.exponent - ub.exponent);
  bool sticky = false;
  if (distance >= 127) {
    small = 0;
    sticky = true;
  } else if (distance != 0) {
    sticky = (small & ((static_cast<UInt128>(1) << distance) - 1)) != 0;
    small >>= distance;
  }
  UInt128 sum;
  if (ua.negative == ub.negative) {
    sum = big + small;
  } else {
    // The shifted-out bits are subtracted too: one unit less, and the rest
    // stays as the sticky part.
    sum = big - small - (sticky ? 1 : 0);
    if (sum == 0 && !sticky) return Zero(false);  // x − x is +0 under rounding to nearest
  }
  const int top = 127 - (static_cast<std::uint64_t>(sum >> 64) != 0
                             ? std::countl_zero(static_cast<std::uint64_t>(sum >> 64))
                             : 64 + std::countl_zero(static_cast<std::uint64_t>(sum)));
  return detail::RoundToExtended(ua.negative, ua.exponent + (top - 126) + kBias, sum << (127 - top), sticky, status);
}

namespace {

// Unsupported encodings and NaNs among the operands of a product or
// quotient: true with the result set, or false.
bool SpecialOperands(Extended a, const Unpacked& ua, Extended b, const Unpacked& ub, unsigned& status,
                     Extended& result) {
  if (ua.kind == Kind::Unsupported || ub.kind == Kind::Unsupported) {
    status |= flags::kInvalid;
    result = kIndefinite;
    return true;
  }
  if (IsNaN(ua.kind) || IsNaN(ub.kind)) {
    result = PropagateNaN(a, ua, b, ub, status);
    return true;
  }
  return false;
}

}  // namespace

Extended detail::MulGeneral(Extended a, Extended b, unsigned& status) {
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  Extended result;
  if (SpecialOperands(a, ua, b, ub, status, result)) return result;
  FlagDenormalOperands(a, b, status);
  const bool negative = ua.negative != ub.negative;
  if (ua.kind == Kind::Infinity || ub.kind == Kind::Infinity) {
    if (ua.kind == Kind::Zero || ub.kind == Kind::Zero) {
      status |= flags::kInvalid;
      return kIndefinite;
    }
    return Infinity(negative);
  }
  if (ua.kind == Kind::Zero || ub.kind == Kind::Zero) return Zero(negative);
  return RoundProduct(negative, ua.exponent + ub.exponent + kBias, ua.significand, ub.significand, status);
}

Extended detail::DivGeneral(Extended a, Extended b, unsigned& status) {
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  Extended result;
  if (SpecialOperands(a, ua, b, ub, status, result)) return result;
  // A zero divisor is judged first: a denormal dividend then flags nothing.
  if (ub.kind != Kind::Zero) FlagDenormalOperands(a, b, status);
  const bool negative = ua.negative != ub.negative;
  if (ua.kind == Kind::Infinity) {
    if (ub.kind == Kind::Infinity) {
      status |= flags::kInvalid;
      return kIndefinite;
    }
    return Infinity(negative);
  }
  if (ub.kind == Kind::Infinity) return Zero(negative);
  if (ub.kind == Kind::Zero) {
    if (ua.kind == Kind::Zero) {
      status |= flags::kInvalid;
      return kIndefinite;
    }
    status |= flags::kZeroDivide;
    return Infinity(negative);
  }
  if (ua.kind == Kind::Zero) return Zero(negative);
  return RoundQuotient(negative, ua.exponent - ub.exponent + kBias, ua.significand, ub.significand, status);
}

double ToDouble(Extended x, unsigned& status) {
  const Unpacked u = Unpack(x);
  const std::uint64_t sign = u.negative ? 1ull << 63 : 0;
  switch (u.kind) {
    case Kind::Unsupported:
      status |= flags::kInvalid;
      return __builtin_bit_cast(double, 0xFFF8000000000000u);
    case Kind::SignallingNaN:
      status |= flags::kInvalid;
      [[fallthrough]];
    case Kind::QuietNaN:
      return __builtin_bit_cast(double, sign | 0x7FF8000000000000u | ((x.significand << 1) >> 12));
    case Kind::Infinity:
      return __builtin_bit_cast(double, sign | 0x7FF0000000000000u);
    case Kind::Zero:
      return __builtin_bit_cast(double, sign);
    case Kind::Finite:
      break;
  }
  return detail::RoundToDouble(u.negative, u.exponent, u.significand, status);
}

Extended detail::FromDoubleGeneral(double d, unsigned& status) {
  const auto bits = __builtin_bit_cast(std::uint64_t, d);
  const bool negative = (bits >> 63) != 0;
  const unsigned field = static_cast<unsigned>(bits >> 52) & 0x7FF;
  const std::uint64_t fraction = bits & ((1ull << 52) - 1);
  if (field == 0x7FF) {
    if (fraction == 0) return Infinity(negative);
    if ((fraction & (1ull << 51)) == 0) status |= flags::kInvalid;
    return Make(negative, 0x7FFF, kIntegerBit | kQuietBit | fraction << 11);
  }
  if (field == 0) {
    if (fraction == 0) return Zero(negative);
    status |= flags::kDenormal;
    const int zeros = std::countl_zero(fraction);
    // fraction × 2^-1074 with its top bit moved to bit 63
    return Make(negative, static_cast<unsigned>(kBias - 1074 + 63 - zeros), fraction << zeros);
  }
  return Make(negative, field - 1023 + kBias, kIntegerBit | fraction << 11);
}

Extended FromX87Bytes(const unsigned char* bytes) {
  Extended x;
  for (int i = 7; i >= 0; --i) x.significand = x.significand << 8 | bytes[i];
  x.signExponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
  return x;
}

void ToX87Bytes(Extended x, unsigned char* bytes) {
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(x.significand >> (8 * i));
  bytes[8] = static_cast<unsigned char>(x.signExponent);
  bytes[9] = static_cast<unsigned char>(x.signExponent >> 8);
}

void RaiseFromFlags(unsigned status) {
  if ((status & flags::kInvalid) != 0) throw EInvalidOp();
  if ((status & flags::kZeroDivide) != 0) throw EZeroDivide();
  throw EOverflow();
}

}  // namespace tablor
