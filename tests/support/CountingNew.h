// Heap allocations made by this program so far, counted by a replaced global
// operator new (CountingNew.cpp, linked into the binaries that count).
#pragma once

namespace tablor::test {

long long AllocationCount();

// The allocations made while `f` runs.
template <typename F>
long long AllocationsDuring(F&& f) {
  const long long before = AllocationCount();
  f();
  return AllocationCount() - before;
}

}  // namespace tablor::test
