// The determinants and the 4 × 4 inverse against the same steps in long
// double on the x87 unit (support/X87Matrix.h), on seeded random
// matrices: the short paths of the steps, their general paths for zeros and
// denormals, and the errors of the inverse must all give the same bits.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "support/X87Matrix.h"
#include "support/Differential.h"
#include "support/X87Reference.h"

namespace tablor::x87 {
namespace {

enum class Kind { SmallIntegers, AnyFinite, NearOneCancelling, Tiny };

double FromBits(std::uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

double RandomElement(std::mt19937_64& random, Kind kind) {
  const std::uint64_t r = random();
  const std::uint64_t signAndFraction = r & 0x800FFFFFFFFFFFFFull;
  switch (kind) {
    case Kind::SmallIntegers:  // zeros among them
      return static_cast<double>(static_cast<int>(r % 21) - 10);
    case Kind::AnyFinite:
      return FromBits(signAndFraction | ((r >> 52) % 2047) << 52);
    case Kind::NearOneCancelling:  // from 1/16 to 32: long carries and cancellations
      return FromBits(signAndFraction | (1019 + (r >> 53) % 9) << 52);
    case Kind::Tiny:  // denormals, half of them, and the smallest normals
      return FromBits(signAndFraction | ((r >> 60) & 1 ? (1 + (r >> 56) % 3) << 52 : 0));
  }
  return 0;
}

class NoMessage : public InfoMessenger {
 public:
  void ShowInfoMessage(std::string_view) override { ++shown; }
  int shown = 0;
};

// The inverse, or the error it ended with.
struct InverseOutcome {
  TMatrix out;
  int messages = 0;
  std::string error;
};

template <typename Invert>
InverseOutcome Outcome(const TMatrix& in, Invert invert) {
  InverseOutcome outcome;
  ClearMatrix(outcome.out);
  NoMessage messenger;
  try {
    invert(in, outcome.out, messenger);
  } catch (const Exception& e) {
    outcome.error = e.Message();
  }
  outcome.messages = messenger.shown;
  return outcome;
}

TEST(MatrixDifferential, DeterminantsAndInverseMatchTheX87Steps) {
  std::mt19937_64 random(20261216);
  const Kind kinds[] = {Kind::SmallIntegers, Kind::AnyFinite, Kind::NearOneCancelling, Kind::Tiny};
  for (int i = 0; i < 100000; ++i) {
    const Kind kind = kinds[i % 4];
    TMatrix m;
    ClearMatrix(m);
    for (int a = 0; a < 4; ++a) {
      for (int b = 0; b < 4; ++b) m[a][b] = RandomElement(random, kind);
    }
    SCOPED_TRACE("matrix " + std::to_string(i));
    ASSERT_EQ(Hex(Det2(m)), Hex(FromLongDouble(longdouble::Det2(m))));
    ASSERT_EQ(Hex(Det3(m)), Hex(FromLongDouble(longdouble::Det3(m))));
    ASSERT_EQ(Hex(Det4(m)), Hex(FromLongDouble(longdouble::Det4(m))));
    if ((i / 4) % 2 != 0) continue;  // the inverse is sixteen 3 × 3 determinants more
    const InverseOutcome ours = Outcome(m, Inverse4);
    const InverseOutcome x87 = Outcome(m, longdouble::Inverse4);
    ASSERT_EQ(ours.error, x87.error);
    ASSERT_EQ(ours.messages, x87.messages);
    ASSERT_EQ(std::memcmp(&ours.out, &x87.out, sizeof ours.out), 0);
  }
}

}  // namespace
}  // namespace tablor::x87
