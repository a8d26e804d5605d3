// FormatNumber, in the steps its header comment lists:
//   Step 1: exponent field zero prints "0"; infinities "INF" or "-INF"; NaNs
//           (and encodings without the integer bit) "NAN".
//   Step 2: the decimal exponent estimate E := floor(e × 19728 / 65536) + 1.
//   Step 3: the magnitude scaled by 10^(18 − E) and rounded to an integer.
//   Step 4: an integer of 10^18 or more is divided by 10 and E raised by one.
//   Step 5: rounded to an integer again and taken as 18 decimal digits.
//   Step 6: round half up at the 16th digit.
//   Step 7: trailing zeros removed.
//   Step 8: layout: plain below 10^15 and from 10^-4, else scientific.
#include <cstring>

#include "engine/Extended.h"
#include "engine/NumberText.h"
#include "engine/PowersOfTen.h"
#include "engine/Separator.h"

namespace tablor {
namespace {

constexpr std::uint64_t kTen15 = 1000000000000000u;
constexpr std::uint64_t kTen17 = 100000000000000000u;
constexpr std::uint64_t kTen18 = 1000000000000000000u;
constexpr Extended kTen{0xA000000000000000u, 0x4002};

// Steps 3 to 5: the magnitude as an 18-digit integer for the decimal
// exponent E, which step 4 may raise by one. The magnitude is finite and
// normal, so no step can fail or leave the normal range.
std::uint64_t EighteenDigits(Extended magnitude, int& E) {
  unsigned status = 0;
  const Extended scaled = ScaleByPowerOfTen(magnitude, 18 - E, status);
  Extended rounded;
  if (scaled.ExponentField() < 16383 + 63) {  // below 2^63
    // Steps 3 and 5 at once: an integer below 10^18 stays as it is.
    const std::int64_t integer = ToInt64(scaled, status);
    if (integer < static_cast<std::int64_t>(kTen18)) return static_cast<std::uint64_t>(integer);
    rounded = FromUInt64(static_cast<std::uint64_t>(integer));
  } else {
    rounded = RoundToInteger(scaled, status);
  }
  // Step 4, then step 5.
  ++E;
  auto digits = static_cast<std::uint64_t>(ToInt64(Div(rounded, kTen, status), status));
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

NumberText FormatNumber(Extended value) {
  NumberText out;
  const std::uint64_t significand = value.significand;
  const unsigned exponentField = value.ExponentField();
  const bool negative = value.Negative();
  const bool integerBit = (significand >> 63) != 0;

  // Step 1. An encoding without its integer bit (unnormal, pseudo-infinity,
  // pseudo-NaN) is an invalid operand to the x87 unit and prints as a NaN too.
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

  // Step 2 (19728 / 65536 < log10 2).
  const int e = static_cast<int>(exponentField) - 16383;
  int E = ((e * 19728) >> 16) + 1;
  const Extended magnitude{significand, static_cast<std::uint16_t>(exponentField)};
  // Steps 3 to 5. Below about 1e-204 the estimate can be one too high and the
  // 18-digit string would start with 0; the steps are then redone with E − 1
  // so that every number shows its full 15 significant digits.
  std::uint64_t digits = EighteenDigits(magnitude, E);
  if (digits < kTen17) {
    --E;
    digits = EighteenDigits(magnitude, E);
  }

  // Step 6.
  std::uint64_t head = digits / 1000;
  if ((digits / 100) % 10 >= 5) {
    ++head;
    if (head == kTen15) {
      head = kTen15 / 10;
      ++E;
    }
  }
  // Step 7.
  char d[16];
  WriteFifteenDigits(head, d);
  int n = 15;
  for (std::uint64_t rest = head; rest % 100 == 0; rest /= 100) n -= 2;  // head >= 10^14
  if (d[n - 1] == '0') --n;

  // Step 8.
  const std::string_view separator = detail::SeparatorUtf8();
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

}  // namespace tablor
