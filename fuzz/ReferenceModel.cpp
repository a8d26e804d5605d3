#include "fuzz/ReferenceModel.h"

#include <mpfr.h>

#include <cstdlib>
#include <vector>

namespace tablor::reference {
namespace {

constexpr mpfr_prec_t kPrecision = 64;
// MPFR writes a number as 0.1xxx × 2^e: the largest extended value is just
// below 2^16384, the smallest denormal is 2^-16445 = 0.1 × 2^-16444.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

// One value on the extended grid.
class Real {
 public:
  Real() { mpfr_init2(x_, kPrecision); mpfr_set_zero(x_, 1); }
  Real(const Real& other) : Real() { mpfr_set(x_, other.x_, MPFR_RNDN); }
  Real& operator=(const Real& other) {
    mpfr_set(x_, other.x_, MPFR_RNDN);
    return *this;
  }
  ~Real() { mpfr_clear(x_); }

  mpfr_ptr get() { return x_; }
  mpfr_srcptr get() const { return x_; }

  // Brings the result of one operation onto the extended grid, denormals
  // included: a single rounding, since MPFR knows the direction of the first.
  void Settle(int ternary) {
    ternary = mpfr_check_range(x_, ternary, MPFR_RNDN);
    mpfr_subnormalize(x_, ternary, MPFR_RNDN);
  }

 private:
  mpfr_t x_;
};

struct Environment {
  Environment() {
    if (mpfr_set_emin(kMinExponent) != 0 || mpfr_set_emax(kMaxExponent) != 0) std::abort();
    for (unsigned k = 0; k < 32; ++k) Power(low[k], k);
    for (unsigned k = 0; k < 15; ++k) Power(middle[k], 32 * (k + 1));
    for (unsigned j = 0; j < 9; ++j) Power(high[j], 512 * (j + 1));
  }
  // The extended value nearest to 10^n.
  static void Power(Real& r, unsigned n) { r.Settle(mpfr_ui_pow_ui(r.get(), 10, n, MPFR_RNDN)); }

  Real low[32];     // 10^0 .. 10^31
  Real middle[15];  // 10^32 .. 10^480
  Real high[9];     // 10^512 .. 10^4608
};

const Environment& Env() {
  static const Environment env;
  return env;
}

void Multiply(Real& v, const Real& by) { v.Settle(mpfr_mul(v.get(), v.get(), by.get(), MPFR_RNDN)); }
void Divide(Real& v, const Real& by) { v.Settle(mpfr_div(v.get(), v.get(), by.get(), MPFR_RNDN)); }

void ScaleByPowerOfTen(Real& v, long long s) {
  if (s == 0) return;
  const unsigned long long a = s < 0 ? 0ULL - static_cast<unsigned long long>(s) : static_cast<unsigned long long>(s);
  if (a >= 5120) {
    if (s > 0) std::abort();  // no caller asks for this
    mpfr_set_zero(v.get(), 1);
    return;
  }
  const Environment& env = Env();
  const Real* steps[3] = {&env.low[a % 32], nullptr, nullptr};
  if ((a / 32) % 16 != 0) steps[1] = &env.middle[(a / 32) % 16 - 1];
  if (a / 512 != 0) steps[2] = &env.high[a / 512 - 1];
  for (const Real* step : steps) {
    if (step == nullptr) continue;
    if (s > 0) Multiply(v, *step);
    else Divide(v, *step);
  }
}

Extended ToExtended(const Real& r) {
  Extended out;
  mpfr_srcptr x = r.get();
  if (mpfr_signbit(x)) out.signExponent = 0x8000;
  if (mpfr_nan_p(x)) {
    out.signExponent = 0xFFFF;  // the x87 default NaN
    out.significand = 0xC000000000000000u;
  } else if (mpfr_inf_p(x)) {
    out.signExponent |= 0x7FFF;
    out.significand = 0x8000000000000000u;
  } else if (!mpfr_zero_p(x)) {
    // x = m × 2^exp with m a 64-bit integer.
    mpz_t m;
    mpz_init(m);
    const mpfr_exp_t exp = mpfr_get_z_2exp(m, x);
    mpz_abs(m, m);
    std::uint64_t significand = 0;
    mpz_export(&significand, nullptr, -1, sizeof significand, 0, 0, m);
    mpz_clear(m);
    const long field = static_cast<long>(exp) + 16383 + 63;
    if (field >= 1) {
      out.signExponent |= static_cast<std::uint16_t>(field);
      out.significand = significand;
    } else {
      // Denormal: exponent field 0 stands for 2^-16382 with no integer bit;
      // subnormalizing left the low bits zero.
      out.significand = significand >> (1 - field);
    }
  }
  return out;
}

// The magnitude of a normal encoding.
Real Magnitude(Extended v) {
  Real r;
  const long field = v.signExponent & 0x7FFF;
  r.Settle(mpfr_set_uj_2exp(r.get(), v.significand, field - 16383 - 63, MPFR_RNDN));
  return r;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

std::string Quote(std::string_view text, const char* tail) {
  std::string message = "'";
  message.append(text);
  message += '\'';
  message += tail;
  return message;
}

// Steps 3 to 5 of FormatNumber for the estimate E: the 18-digit integer.
std::uint64_t EighteenDigits(const Real& magnitude, long long& E) {
  Real t = magnitude;
  ScaleByPowerOfTen(t, 18 - E);
  t.Settle(mpfr_roundeven(t.get(), t.get()));
  if (mpfr_cmp_ui(t.get(), 1000000000000000000u) >= 0) {
    Divide(t, Env().low[1]);
    ++E;
  }
  t.Settle(mpfr_roundeven(t.get(), t.get()));
  std::uint64_t digits = mpfr_get_uj(t.get(), MPFR_RNDN);
  if (digits >= 1000000000000000000u) {
    digits = 100000000000000000u;
    ++E;
  }
  return digits;
}

}  // namespace

ParsedNumber ParseNumber(std::string_view text, std::string_view separator) {
  const Environment& env = Env();
  ParsedNumber rejected{false, {}, Quote(text, " is not a valid floating point value")};
  std::size_t i = 0;
  const std::size_t n = text.size();
  mpfr_clear_flags();

  // Step 1.
  while (i < n && text[i] == ' ') ++i;
  // Step 2.
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Steps 3 and 4: one accumulator, v := v × 10 + d, each operation rounded.
  Real v;
  bool consumed = false;
  long long fractionDigits = 0;
  auto accumulate = [&](char c) {
    Multiply(v, env.low[1]);
    v.Settle(mpfr_add_ui(v.get(), v.get(), static_cast<unsigned long>(c - '0'), MPFR_RNDN));
  };
  for (; i < n && IsDigit(text[i]); ++i) {
    accumulate(text[i]);
    consumed = true;
  }
  if (text.substr(i).starts_with(separator)) {
    i += separator.size();
    consumed = true;
    for (; i < n && IsDigit(text[i]); ++i) {
      accumulate(text[i]);
      ++fractionDigits;
    }
  }
  // Step 5.
  if (!consumed) return rejected;
  // Step 6.
  long long x = 0;
  bool exponentNegative = false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
    while (i < n && IsDigit(text[i]) && x < 500) x = x * 10 + (text[i++] - '0');
  }
  // Steps 7 and 8.
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return rejected;
  // Step 9.
  ScaleByPowerOfTen(v, (exponentNegative ? -x : x) - fractionDigits);
  if (negative) mpfr_neg(v.get(), v.get(), MPFR_RNDN);
  // Step 10.
  if (mpfr_overflow_p() || mpfr_nanflag_p()) return rejected;
  return {true, ToExtended(v), {}};
}

std::string FormatNumber(Extended value, std::string_view separator) {
  const unsigned field = value.signExponent & 0x7FFFu;
  const bool negative = (value.signExponent & 0x8000u) != 0;
  const bool integerBit = (value.significand >> 63) != 0;

  // Step 1. The exponent field decides zero and denormals (pseudo-denormals
  // with their integer bit set too). A nonzero field without the integer bit
  // is no number the x87 unit accepts: it shows as a NaN.
  if (field == 0) return "0";
  if (field == 0x7FFF || !integerBit) {
    if (field == 0x7FFF && integerBit && value.significand == 0x8000000000000000u) {
      return negative ? "-INF" : "INF";
    }
    return "NAN";
  }

  // Step 2.
  const long long e = static_cast<long long>(field) - 16383;
  long long E = FloorDiv(e * 19728, 65536) + 1;
  // Steps 3 to 5, redone with E − 1 where the estimate was one too high.
  const Real magnitude = Magnitude(value);
  std::uint64_t digits = EighteenDigits(magnitude, E);
  if (digits < 100000000000000000u) {
    --E;
    digits = EighteenDigits(magnitude, E);
  }
  std::string s = std::to_string(digits);
  s.insert(0, 18 - s.size(), '0');

  // Step 6: only the 16th digit decides.
  std::string d = s.substr(0, 15);
  if (s[15] >= '5') {
    int k = 14;
    while (k >= 0 && d[k] == '9') d[k--] = '0';
    if (k >= 0) {
      ++d[k];
    } else {
      d = "1";
      ++E;
    }
  }
  // Step 7.
  while (d.size() > 1 && d.back() == '0') d.pop_back();

  // Step 8.
  std::string out = negative ? "-" : "";
  const long long digitCount = static_cast<long long>(d.size());
  if (E > 15 || E < -3) {
    out += d[0];
    if (d.size() > 1) {
      out.append(separator);
      out.append(d, 1);
    }
    out += 'E';
    if (E - 1 < 0) out += '-';
    out += std::to_string(E - 1 < 0 ? 1 - E : E - 1);
  } else if (E > 0) {
    for (long long k = 0; k < E; ++k) out += k < digitCount ? d[k] : '0';
    if (digitCount > E) {
      out.append(separator);
      out.append(d, E);
    }
  } else {
    out += '0';
    out.append(separator);
    out.append(-E, '0');
    out += d;
  }
  return out;
}

ParsedInteger ParseInteger(std::string_view text) {
  const ParsedInteger rejected{false, 0, Quote(text, " is not a valid integer value")};
  std::string_view rest = text;
  // Step 1.
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

  // Step 3: a prefix, then hexadecimal digits only, at most 8 significant.
  std::size_t prefix = 0;
  if (rest.starts_with("0x") || rest.starts_with("0X")) prefix = 2;
  else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) prefix = 1;
  if (prefix != 0) {
    std::string_view digits = rest.substr(prefix);
    if (digits.empty()) return rejected;
    std::uint64_t value = 0;
    for (char c : digits) {
      int digit;
      if (IsDigit(c)) digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      else return rejected;
      value = value * 16 + static_cast<unsigned>(digit);
      if (value > 0xFFFFFFFFu) return rejected;
    }
    return {true, static_cast<std::int32_t>(static_cast<std::uint32_t>(value)), {}};
  }

  // Step 2: an optional sign, then decimal digits only, in the 32-bit range.
  bool negative = false;
  if (rest.starts_with('+') || rest.starts_with('-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  if (rest.empty()) return rejected;
  long long value = 0;
  for (char c : rest) {
    if (!IsDigit(c)) return rejected;
    value = value * 10 + (c - '0');
    if (value > 2147483648LL) return rejected;
  }
  if (negative) value = -value;
  if (value > 2147483647LL) return rejected;
  return {true, static_cast<std::int32_t>(value), {}};
}

}  // namespace tablor::reference
