// The power-of-ten tables and the scaling of a value by a power of ten.
#include "engine/PowersOfTen.h"

namespace tablor {
namespace detail {

// {significand, sign and exponent}: the exact extended bits; a test
// recomputes each entry from the exact integer power of ten.
constexpr std::array<Extended, 32> kLowPowers = {{
    {0x8000000000000000, 0x3FFF},  // 10^0
    {0xA000000000000000, 0x4002},
    {0xC800000000000000, 0x4005},
    {0xFA00000000000000, 0x4008},
    {0x9C40000000000000, 0x400C},
    {0xC350000000000000, 0x400F},
    {0xF424000000000000, 0x4012},
    {0x9896800000000000, 0x4016},
    {0xBEBC200000000000, 0x4019},
    {0xEE6B280000000000, 0x401C},
    {0x9502F90000000000, 0x4020},  // 10^10
    {0xBA43B74000000000, 0x4023},
    {0xE8D4A51000000000, 0x4026},
    {0x9184E72A00000000, 0x402A},
    {0xB5E620F480000000, 0x402D},
    {0xE35FA931A0000000, 0x4030},
    {0x8E1BC9BF04000000, 0x4034},
    {0xB1A2BC2EC5000000, 0x4037},
    {0xDE0B6B3A76400000, 0x403A},
    {0x8AC7230489E80000, 0x403E},
    {0xAD78EBC5AC620000, 0x4041},  // 10^20
    {0xD8D726B7177A8000, 0x4044},
    {0x878678326EAC9000, 0x4048},
    {0xA968163F0A57B400, 0x404B},
    {0xD3C21BCECCEDA100, 0x404E},
    {0x84595161401484A0, 0x4052},
    {0xA56FA5B99019A5C8, 0x4055},
    {0xCECB8F27F4200F3A, 0x4058},
    {0x813F3978F8940984, 0x405C},
    {0xA18F07D736B90BE5, 0x405F},
    {0xC9F2C9CD04674EDF, 0x4062},  // 10^30
    {0xFC6F7C4045812296, 0x4065},
}};

constexpr std::array<Extended, 15> kMiddlePowers = {{
    {0x9DC5ADA82B70B59E, 0x4069},  // 10^32
    {0xC2781F49FFCFA6D5, 0x40D3},  // 10^64
    {0xEFB3AB16C59B14A3, 0x413D},  // 10^96
    {0x93BA47C980E98CE0, 0x41A8},  // 10^128
    {0xB616A12B7FE617AA, 0x4212},  // 10^160
    {0xE070F78D3927556B, 0x427C},  // 10^192
    {0x8A5296FFE33CC930, 0x42E7},  // 10^224
    {0xAA7EEBFB9DF9DE8E, 0x4351},  // 10^256
    {0xD226FC195C6A2F8C, 0x43BB},  // 10^288
    {0x81842F29F2CCE376, 0x4426},  // 10^320
    {0x9FA42700DB900AD2, 0x4490},  // 10^352
    {0xC4C5E310AEF8AA17, 0x44FA},  // 10^384
    {0xF28A9C07E9B09C59, 0x4564},  // 10^416
    {0x957A4AE1EBF7F3D4, 0x45CF},  // 10^448
    {0xB83ED8DC0795A262, 0x4639},  // 10^480
}};

constexpr std::array<Extended, 9> kHighPowers = {{
    {0xE319A0AEA60E91C7, 0x46A3},  // 10^512
    {0xC976758681750C17, 0x4D48},  // 10^1024
    {0xB2B8353B3993A7E4, 0x53ED},  // 10^1536
    {0x9E8B3B5DC53D5DE5, 0x5A92},  // 10^2048
    {0x8CA554C020A1F0A6, 0x6137},  // 10^2560
    {0xF9895D25D88B5A8B, 0x67DB},  // 10^3072
    {0xDD5DC8A2BF27F3F8, 0x6E80},  // 10^3584
    {0xC46052028A20979B, 0x7525},  // 10^4096
    {0xAE3511626ED559F0, 0x7BCA},  // 10^4608
}};

namespace {

template <std::size_t N>
constexpr std::array<NormalizedDivisor, N> Reciprocals(const std::array<Extended, N>& table) {
  std::array<NormalizedDivisor, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = Normalize(table[i].significand);
  return out;
}

constexpr auto kHighReciprocals = Reciprocals(kHighPowers);

}  // namespace

constexpr std::array<NormalizedDivisor, 32> kLowReciprocals = Reciprocals(kLowPowers);
constexpr std::array<NormalizedDivisor, 15> kMiddleReciprocals = Reciprocals(kMiddlePowers);

}  // namespace detail

Extended ScaleByPowerOfTen(Extended v, int s, unsigned& status) {
  if (s == 0) return v;
  const unsigned a = s < 0 ? -static_cast<unsigned>(s) : static_cast<unsigned>(s);
  if (a >= 5120) {
    // Only a negative scale of this size can arise; a positive one would
    // overflow anyway, so it is made to overflow.
    if (s < 0) return kPositiveZero;
    return Mul(Mul(v, detail::kHighPowers[8], status), detail::kHighPowers[8], status);
  }
  const unsigned middle = (a / 32) % 16;
  const unsigned high = a / 512;
  if (s > 0) {
    v = Mul(v, detail::kLowPowers[a % 32], status);
    if (middle != 0) v = Mul(v, detail::kMiddlePowers[middle - 1], status);
    if (high != 0) v = Mul(v, detail::kHighPowers[high - 1], status);
  } else {
    v = detail::DivByNormalized(v, detail::kLowPowers[a % 32], detail::kLowReciprocals[a % 32], status);
    if (middle != 0) {
      v = detail::DivByNormalized(v, detail::kMiddlePowers[middle - 1], detail::kMiddleReciprocals[middle - 1], status);
    }
    if (high != 0) v = detail::DivByNormalized(v, detail::kHighPowers[high - 1], detail::kHighReciprocals[high - 1], status);
  }
  return v;
}

}  // namespace tablor
