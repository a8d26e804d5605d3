// Every operation of the software extended type against the x87 unit, the
// value and all six flags: the first byte picks the operation, the next ten
// are the first operand as it lies in memory, the ten after that the second
// (missing bytes are 0). For the conversion from double the first eight
// operand bytes are the double. Any encoding goes in, also those the x87
// unit rejects.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/Differential.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tablor;
  std::uint8_t bytes[21] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  const auto op = static_cast<x87::Operation>(bytes[0] % x87::kOperationCount);
  Extended a = FromX87Bytes(bytes + 1);
  const Extended b = FromX87Bytes(bytes + 11);
  if (op == x87::Operation::FromDouble) {
    std::uint64_t d = 0;
    for (int i = 7; i >= 0; --i) d = d << 8 | bytes[1 + i];
    a = {d, 0};
  }
  x87::LoadControlWord(x87::kDefaultControlWord);
  const std::string difference = x87::Compare(op, a, b).difference;
  if (!difference.empty()) {
    std::fprintf(stderr, "\n*** software and x87 differ: %s\n", difference.c_str());
    std::abort();
  }
  return 0;
}
