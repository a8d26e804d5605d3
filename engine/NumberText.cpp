#include "engine/NumberText.h"

#include <cstring>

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

// Integers below 2^64 are exact in extended, so while the accumulator stays
// below that bound v × 10 + d is carried in an integer: same bits, less work.
constexpr std::uint64_t kExactAccumulatorLimit = 1844674407370955160u;  // (2^64 - 10) / 10

class Accumulator {
 public:
  void AddDigit(unsigned d) {
    if (!extended_) {
      if (integer_ <= kExactAccumulatorLimit) {
        integer_ = integer_ * 10 + d;
        return;
      }
      SwitchToExtended();
    }
    // Step 3: the product and the sum are each rounded to extended.
    value_ = value_ * 10.0L + static_cast<long double>(d);
  }

  long double Value() {
    if (!extended_) SwitchToExtended();
    return value_;
  }

 private:
  void SwitchToExtended() {
    value_ = static_cast<long double>(integer_);
    detail::Pin(value_);  // keeps every later step after the flag clear
    extended_ = true;
  }

  std::uint64_t integer_ = 0;
  long double value_ = 0.0L;
  bool extended_ = false;
};

// Steps 1 to 9; flags are the caller's business. False for a text that is
// not a number in the syntax.
bool ParseSyntax(std::string_view text, long double& result) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const std::string_view separator = g_separator.Utf8();

  // Step 1: leading blanks.
  while (p != end && *p == ' ') ++p;
  // Step 2: sign.
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // Step 3: integer digits.
  Accumulator v;
  bool consumed = false;
  for (; p != end && IsDigit(*p); ++p) {
    v.AddDigit(static_cast<unsigned>(*p - '0'));
    consumed = true;
  }
  // Step 4: fraction.
  long long fractionDigits = 0;
  if (static_cast<std::size_t>(end - p) >= separator.size() &&
      std::memcmp(p, separator.data(), separator.size()) == 0) {
    p += separator.size();
    consumed = true;
    for (; p != end && IsDigit(*p); ++p) {
      v.AddDigit(static_cast<unsigned>(*p - '0'));
      ++fractionDigits;
    }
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
  // there rather than let a long fraction overflow an int.
  long long scale = exponent - fractionDigits;
  if (scale < -5120) scale = -5120;
  long double value = ScaleByPowerOfTen(v.Value(), static_cast<int>(scale));
  result = negative ? -value : value;
  return true;
}

}  // namespace

char32_t DecimalSeparator() { return g_separator.code; }

void SetDecimalSeparator(char32_t separator) { g_separator = Encode(separator); }

long double ParseNumber(std::string_view text) {
  // Step 10: own control word, all exceptions masked; overflow and invalid
  // operation are read from the flags at the end.
  const std::uint16_t callerWord = detail::ReadControlWord();
  const bool ownWord = (callerWord & 0x1F3F) != (kControlWord & 0x1F3F);
  if (ownWord) detail::LoadControlWord(kControlWord);
  detail::ClearStatus();

  long double value = 0.0L;
  const bool syntaxOk = ParseSyntax(text, value);
  detail::Pin(value);
  const std::uint16_t status = detail::ReadStatus();

  detail::ClearStatus();
  if (ownWord) detail::LoadControlWord(callerWord);
  // Step 11.
  if (!syntaxOk || (status & (detail::kOverflowFlag | detail::kInvalidFlag)) != 0) {
    RaiseInvalidFloat(text);
  }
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

// Steps 3 to 5: the magnitude as an 18-digit integer for the decimal
// exponent E, which step 4 may raise by one.
std::uint64_t EighteenDigits(long double magnitude, int& E) {
  long double scaled = RoundToInteger(ScaleByPowerOfTen(magnitude, 18 - E));
  if (scaled >= 1e18L) {
    scaled = scaled / 10.0L;
    ++E;
  }
  std::uint64_t digits = static_cast<std::uint64_t>(RoundToInteger(scaled));
  if (digits >= kTen18) {  // 999999999999999999.5 rounded up: 0,1 × 10^(E+1)
    digits = kTen17;
    ++E;
  }
  return digits;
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
  char d[15];
  for (int i = 14; i >= 0; --i) {
    d[i] = static_cast<char>('0' + head % 10);
    head /= 10;
  }
  int n = 15;
  while (n > 1 && d[n - 1] == '0') --n;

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
    for (int i = 0; i < E; ++i) out.Append(i < n ? d[i] : '0');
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
