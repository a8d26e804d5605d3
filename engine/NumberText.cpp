#include "engine/NumberText.h"

#include <array>
#include <cstring>
#include <immintrin.h>

#include "engine/Errors.h"
#include "engine/FloatEnv.h"
#include "engine/PowersOfTen.h"

namespace tablor {
namespace {

struct Separator {
  char32_t code = U'.';
  char utf8[4] = {'.'};
  std::size_t size = 1;

  std::string_view Utf8() const { return {utf8, size}; }
};

Separator g_separator;

Separator Encode(char32_t c) {
  Separator s;
  s.code = c;
  if (c < 0x80) {
    s.utf8[0] = static_cast<char>(c);
    s.size = 1;
  } else if (c < 0x800) {
    s.utf8[0] = static_cast<char>(0xC0 | (c >> 6));
    s.utf8[1] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 2;
  } else if (c < 0x10000) {
    s.utf8[0] = static_cast<char>(0xE0 | (c >> 12));
    s.utf8[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s.utf8[2] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 3;
  } else {
    s.utf8[0] = static_cast<char>(0xF0 | (c >> 18));
    s.utf8[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s.utf8[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s.utf8[3] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 4;
  }
  return s;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

__extension__ typedef unsigned __int128 UInt128;

// Integers below 2^64 are exact in extended, so while the accumulator stays
// below that bound v × 10 + d is carried in an integer: same bits, less work.
constexpr std::uint64_t kExactAccumulatorLimit = 1844674407370955160u;  // (2^64 - 10) / 10

// The leading digits of steps 3 and 4 (integer digits, then fraction
// digits) while v × 10 + d stays exact in an integer, and how many they were.
struct ExactPart {
  std::uint64_t value = 0;
  std::size_t digits = 0;
  bool complete = true;  // every digit is in `value`

  void Add(char c) {
    if (complete && value <= kExactAccumulatorLimit) {
      value = value * 10 + static_cast<unsigned>(c - '0');
      ++digits;
    } else {
      complete = false;
    }
  }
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
// a library call would cost more than the whole comparison.
bool StartsWith(const char* p, const char* end, std::string_view prefix) {
  if (static_cast<std::size_t>(end - p) < prefix.size()) return false;
  for (const char c : prefix) {
    if (*p++ != c) return false;
  }
  return true;
}

// Steps 1 to 8; false for a text that is not a number in the syntax.
bool ScanSyntax(std::string_view text, NumberSyntax& out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const std::string_view separator = g_separator.Utf8();
  // A local accumulator: reads through a char pointer could alias `out`,
  // which would keep it in memory.
  ExactPart exact;
  const auto digitsFrom = [&](const char* from) {
    for (; p != end && IsDigit(*p); ++p) exact.Add(*p);
    return std::string_view(from, static_cast<std::size_t>(p - from));
  };

  // Step 1: leading blanks.
  while (p != end && *p == ' ') ++p;
  // Step 2: sign.
  if (p != end && (*p == '+' || *p == '-')) out.negative = *p++ == '-';
  // Step 3: integer digits.
  out.integerDigits = digitsFrom(p);
  bool consumed = !out.integerDigits.empty();
  // Step 4: fraction.
  if (StartsWith(p, end, separator)) {
    p += separator.size();
    consumed = true;
    out.fractionDigits = digitsFrom(p);
  }
  // Step 5.
  if (!consumed) return false;
  // Step 6: exponent; reading stops once it reaches 500.
  int exponent = 0;
  if (p != end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool exponentNegative = false;
    if (p != end && (*p == '+' || *p == '-')) exponentNegative = *p++ == '-';
    for (; p != end && IsDigit(*p) && exponent < 500; ++p) exponent = exponent * 10 + (*p - '0');
    if (exponentNegative) exponent = -exponent;
  }
  // Steps 7 and 8: trailing blanks, then the end.
  while (p != end && *p == ' ') ++p;
  if (p != end) return false;
  // Step 9. Any scale at or below -5120 gives zero, so the scale is clamped
  // there rather than let a long fraction overflow.
  out.scale = exponent - static_cast<long long>(out.fractionDigits.size());
  if (out.scale < -5120) out.scale = -5120;
  out.exact = exact;
  return true;
}

// Step 3 for the digits beyond the exact part, then step 9, on the x87 unit
// under the caller's control word; flags are the caller's business.
long double AccumulateAndScale(const NumberSyntax& syntax) {
  long double v = static_cast<long double>(syntax.exact.value);
  detail::Pin(v);  // keeps every later step after the caller's flag clear
  std::size_t skip = syntax.exact.digits;
  for (const std::string_view digits : {syntax.integerDigits, syntax.fractionDigits}) {
    for (const char c : digits) {
      if (skip != 0) {
        --skip;
        continue;
      }
      // Step 3: the product and the sum are each rounded to extended.
      v = v * 10.0L + static_cast<long double>(c - '0');
    }
  }
  const long double value = ScaleByPowerOfTen(v, static_cast<int>(syntax.scale));
  return syntax.negative ? -value : value;
}

// 5^k for k = 0 to 27: with 10^k = 5^k × 2^k, the table entries up to 10^27.
constexpr std::uint64_t kPowersOfFive[28] = {
    1u, 5u, 25u, 125u, 625u, 3125u, 15625u, 78125u, 390625u, 1953125u,  // 5^0
    9765625u, 48828125u, 244140625u, 1220703125u, 6103515625u, 30517578125u,  // 5^10
    152587890625u, 762939453125u, 3814697265625u, 19073486328125u,
    95367431640625u, 476837158203125u, 2384185791015625u, 11920928955078125u,  // 5^20
    59604644775390625u, 298023223876953125u, 1490116119384765625u, 7450580596923828125u};

// The extended value with these fields. One 16-byte store, so that the 10-byte
// load that follows is forwarded from it instead of waiting for two stores.
long double FromBits(bool negative, std::uint64_t significand, int exponentField) {
  alignas(16) unsigned char bytes[16];
  const __m128i fields = _mm_set_epi64x((negative ? 0x8000 : 0) | exponentField,
                                        static_cast<long long>(significand));
  _mm_store_si128(reinterpret_cast<__m128i*>(bytes), fields);
  long double v;
  std::memcpy(&v, bytes, 10);
  return v;
}

// One unit in the last place up, carrying into the exponent.
void IncrementSignificand(std::uint64_t& significand, int& exponent) {
  if (++significand == 0) {
    significand = 1ull << 63;
    ++exponent;
  }
}

// v × 10^s for 0 <= s <= 27: the exact product v × 5^s × 2^s, rounded once
// to 64 bits, ties to even, as the x87 multiplication by the exact table
// entry rounds it.
long double ExactProduct(std::uint64_t v, int s, bool negative) {
  const UInt128 m = static_cast<UInt128>(v) * kPowersOfFive[s];
  const auto high = static_cast<std::uint64_t>(m >> 64);
  const auto low = static_cast<std::uint64_t>(m);
  if (high == 0) {
    const int zeros = __builtin_clzll(low);
    return FromBits(negative, low << zeros, 16383 + s + 63 - zeros);
  }
  const int drop = 64 - __builtin_clzll(high);
  std::uint64_t significand = static_cast<std::uint64_t>(m >> drop);
  int exponent = s + 63 + drop;
  const bool roundBit = (low >> (drop - 1)) & 1;
  const bool sticky = (low & ((1ull << (drop - 1)) - 1)) != 0;
  if (roundBit && (sticky || (significand & 1))) IncrementSignificand(significand, exponent);
  return FromBits(negative, significand, 16383 + exponent);
}

// 5^k shifted until its top bit is set, and its reciprocal
// floor((2^128 - 1) / d) - 2^64, for dividing by it with multiplications.
struct NormalizedDivisor {
  std::uint64_t d;
  std::uint64_t reciprocal;
};

constexpr NormalizedDivisor Normalize(std::uint64_t divisor) {
  int shift = 0;
  while ((divisor << shift >> 63) == 0) ++shift;
  const std::uint64_t d = divisor << shift;
  return {d, static_cast<std::uint64_t>(~static_cast<UInt128>(0) / d)};
}

constexpr auto kFiveDivisors = [] {
  std::array<NormalizedDivisor, 28> table{};
  for (int k = 0; k < 28; ++k) table[k] = Normalize(kPowersOfFive[k]);
  return table;
}();

// floor((high × 2^64 + low) / d) and the remainder, for a normalised d and
// high < d (Möller and Granlund's division by an invariant integer).
std::uint64_t DivideByNormalized(std::uint64_t high, std::uint64_t low, const NormalizedDivisor& by,
                                 std::uint64_t& remainder) {
  UInt128 q = static_cast<UInt128>(by.reciprocal) * high;
  q += (static_cast<UInt128>(high + 1) << 64) | low;
  auto q1 = static_cast<std::uint64_t>(q >> 64);
  std::uint64_t r = low - q1 * by.d;
  if (r > static_cast<std::uint64_t>(q)) {
    --q1;
    r += by.d;
  }
  if (r >= by.d) {
    ++q1;
    r -= by.d;
  }
  remainder = r;
  return q1;
}

// v / 10^k for 1 <= k <= 27: v / 5^k × 2^-k, rounded once to 64 bits, ties
// to even, as the x87 division by the exact table entry rounds it. With both
// operands normalised the quotient has 63 or 64 bits, and the remainder
// decides the rounding.
long double ExactQuotient(std::uint64_t v, int k, bool negative) {
  const NormalizedDivisor& by = kFiveDivisors[k];
  const int zeros = __builtin_clzll(v);
  const std::uint64_t n = v << zeros;  // top bit set
  const int shift = __builtin_clzll(kPowersOfFive[k]);
  // (n × 2^63) / (5^k × 2^shift)
  std::uint64_t rem;
  std::uint64_t q = DivideByNormalized(n >> 1, n << 63, by, rem);
  int exponent = shift - zeros - k;
  if ((q >> 63) == 0) {  // one more bit of the quotient
    const bool bit = rem >= by.d - rem;
    q = q << 1 | (bit ? 1 : 0);
    rem = bit ? rem - (by.d - rem) : rem << 1;
    --exponent;
  }
  // The fraction rem / d against one half.
  if (rem > by.d - rem || (rem == by.d - rem && (q & 1))) IncrementSignificand(q, exponent);
  return FromBits(negative, q, 16383 + exponent);
}

// Steps 3 and 9 for the common texts in integers alone: all digits fit the
// exact accumulator and the scale needs only one exact table entry.
bool TryExactly(std::uint64_t v, const NumberSyntax& syntax, long double& result) {
  if (syntax.scale < -27 || syntax.scale > 27) return false;
  const int s = static_cast<int>(syntax.scale);
  if (v == 0) {
    result = syntax.negative ? -0.0L : 0.0L;
  } else if (s >= 0) {
    result = ExactProduct(v, s, syntax.negative);
  } else {
    result = ExactQuotient(v, -s, syntax.negative);
  }
  return true;
}

}  // namespace

char32_t DecimalSeparator() { return g_separator.code; }

void SetDecimalSeparator(char32_t separator) { g_separator = Encode(separator); }

long double ParseNumber(std::string_view text) {
  NumberSyntax syntax;
  if (!ScanSyntax(text, syntax)) RaiseInvalidFloat(text);  // step 11
  long double value;
  if (syntax.exact.complete && TryExactly(syntax.exact.value, syntax, value)) return value;

  // Step 10: own control word, all exceptions masked; overflow and invalid
  // operation are read from the flags at the end.
  const std::uint16_t callerWord = detail::ReadControlWord();
  const bool ownWord = (callerWord & 0x1F3F) != (kControlWord & 0x1F3F);
  if (ownWord) detail::LoadControlWord(kControlWord);
  detail::ClearStatus();
  value = AccumulateAndScale(syntax);
  detail::Pin(value);
  const std::uint16_t status = detail::ReadStatus();
  detail::ClearStatus();
  if (ownWord) detail::LoadControlWord(callerWord);
  // Step 11.
  if ((status & (detail::kOverflowFlag | detail::kInvalidFlag)) != 0) RaiseInvalidFloat(text);
  return value;
}

namespace {

constexpr std::uint64_t kTen15 = 1000000000000000u;
constexpr std::uint64_t kTen17 = 100000000000000000u;
constexpr std::uint64_t kTen18 = 1000000000000000000u;

inline long double RoundToInteger(long double x) {
  asm("frndint" : "+t"(x));
  return x;
}

// Rounds to an integer under the control word in force (to nearest, ties to
// even) and stores it, in one instruction. |x| must be below 2^63.
inline std::int64_t RoundToInt64(long double x) {
  std::int64_t r;
  asm("fistpll %0" : "=m"(r) : "t"(x) : "st");
  return r;
}

// Steps 3 to 5: the magnitude as an 18-digit integer for the decimal
// exponent E, which step 4 may raise by one.
std::uint64_t EighteenDigits(long double magnitude, int& E) {
  const long double scaled = ScaleByPowerOfTen(magnitude, 18 - E);
  long double rounded;
  if (scaled < 0x1p63L) {
    // Steps 3 and 5 at once: an integer below 10^18 stays as it is.
    const std::int64_t integer = RoundToInt64(scaled);
    if (integer < static_cast<std::int64_t>(kTen18)) return static_cast<std::uint64_t>(integer);
    rounded = static_cast<long double>(integer);  // exact
  } else {
    rounded = RoundToInteger(scaled);
  }
  // Step 4, then step 5.
  ++E;
  auto digits = static_cast<std::uint64_t>(RoundToInt64(rounded / 10.0L));
  if (digits >= kTen18) {  // 999999999999999999.5 rounded up: 0,1 × 10^(E+1)
    digits = kTen17;
    ++E;
  }
  return digits;
}

// Two decimal digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The 15 digits of head (below 10^15), most significant first.
void WriteFifteenDigits(std::uint64_t head, char (&d)[16]) {
  auto low = static_cast<std::uint32_t>(head % 100000000u);   // digits 8 to 15
  auto high = static_cast<std::uint32_t>(head / 100000000u);  // digits 1 to 7
  for (int i = 14; i > 7; i -= 2) {
    std::memcpy(d + i - 1, kDigitPairs + 2 * (low % 100), 2);
    low /= 100;
  }
  d[6] = static_cast<char>('0' + high % 10);
  high /= 10;
  for (int i = 5; i > 0; i -= 2) {
    std::memcpy(d + i - 1, kDigitPairs + 2 * (high % 100), 2);
    high /= 100;
  }
}

void AppendDecimal(NumberText& out, int value) {
  char buffer[8];
  int n = 0;
  do {
    buffer[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n > 0) out.Append(buffer[--n]);
}

}  // namespace

NumberText FormatNumber(long double value) {
  NumberText out;
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::memcpy(&significand, &value, sizeof significand);
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&value) + 8, sizeof signExponent);
  const unsigned exponentField = signExponent & 0x7FFFu;
  const bool negative = (signExponent & 0x8000u) != 0;
  const bool integerBit = (significand >> 63) != 0;

  // Step 1: zero and denormals, infinities, NaNs. An encoding without its
  // integer bit (unnormal, pseudo-infinity, pseudo-NaN) is an invalid operand
  // to the x87 unit and prints as a NaN too.
  if (exponentField == 0) {
    out.Append('0');
    return out;
  }
  if (exponentField == 0x7FFF || !integerBit) {
    if (exponentField == 0x7FFF && integerBit && (significand << 1) == 0) {
      out.Append(negative ? "-INF" : "INF");
    } else {
      out.Append("NAN");
    }
    return out;
  }

  // Step 2: estimate of the decimal exponent (19728 / 65536 < log10 2).
  const int e = static_cast<int>(exponentField) - 16383;
  int E = ((e * 19728) >> 16) + 1;
  const long double magnitude = negative ? -value : value;
  // Steps 3 to 5. Below about 1e-204 the estimate can be one too high and the
  // 18-digit string would start with 0; the steps are then redone with E − 1
  // so that every number shows its full 15 significant digits.
  std::uint64_t digits = EighteenDigits(magnitude, E);
  if (digits < kTen17) {
    --E;
    digits = EighteenDigits(magnitude, E);
  }

  // Step 6: round half up at the 16th digit.
  std::uint64_t head = digits / 1000;
  if ((digits / 100) % 10 >= 5) {
    ++head;
    if (head == kTen15) {
      head = kTen15 / 10;
      ++E;
    }
  }
  // Step 7: the 15 digits without trailing zeros.
  char d[16];
  WriteFifteenDigits(head, d);
  int n = 15;
  for (std::uint64_t rest = head; rest % 100 == 0; rest /= 100) n -= 2;  // head >= 10^14
  if (d[n - 1] == '0') --n;

  // Step 8: layout.
  const std::string_view separator = g_separator.Utf8();
  if (negative) out.Append('-');
  if (E > 15 || E < -3) {
    out.Append(d[0]);
    if (n > 1) {
      out.Append(separator);
      out.Append(std::string_view(d + 1, n - 1));
    }
    out.Append('E');
    int shown = E - 1;
    if (shown < 0) {
      out.Append('-');
      shown = -shown;
    }
    AppendDecimal(out, shown);
  } else if (E > 0) {
    out.Append(std::string_view(d, n < E ? n : E));
    for (int i = n; i < E; ++i) out.Append('0');
    if (n > E) {
      out.Append(separator);
      out.Append(std::string_view(d + E, n - E));
    }
  } else {
    out.Append('0');
    out.Append(separator);
    for (int i = 0; i < -E; ++i) out.Append('0');
    out.Append(std::string_view(d, n));
  }
  return out;
}

std::int32_t ParseInteger(std::string_view text) {
  std::size_t i = 0;
  const std::size_t size = text.size();
  // Step 1.
  while (i < size && text[i] == ' ') ++i;
  if (i == size) RaiseInvalidInteger(text);

  // Step 3: hexadecimal, with "$", "x", "X", "0x" or "0X" and no sign.
  std::size_t hexStart = 0;
  if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
    hexStart = i + 1;
  } else if (text[i] == '0' && i + 1 < size && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hexStart = i + 2;
  }
  if (hexStart != 0) {
    i = hexStart;
    if (i == size) RaiseInvalidInteger(text);
    std::uint32_t value = 0;
    int significant = 0;
    for (; i < size; ++i) {
      const char c = text[i];
      unsigned digit;
      if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
      else RaiseInvalidInteger(text);
      if (value != 0 || digit != 0) ++significant;
      if (significant > 8) RaiseInvalidInteger(text);
      value = value << 4 | digit;
    }
    return static_cast<std::int32_t>(value);
  }

  // Step 2: decimal.
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i == size) RaiseInvalidInteger(text);
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (; i < size; ++i) {
    if (!IsDigit(text[i])) RaiseInvalidInteger(text);
    value = value * 10 + (text[i] - '0');
    if (value > limit) RaiseInvalidInteger(text);
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace tablor
