// The inputs of the conversion benchmarks: typical cell texts and typical
// results, the same in the native and the WebAssembly measurements.
#pragma once

#include <array>
#include <limits>

#include "engine/Extended.h"

namespace {

// Typical cell texts, with the point as separator for both parsers.
constexpr std::array<const char*, 8> kCellTexts = {
    "0", "12", "3.5", "-0.25", "123.456", "1e10", "0.001", "2.718281828"};

// Typical results as they reach the display; the largest double shows as
// 1.79769313486232E308.
const std::array<tablor::Extended, 8> kResults = {
    tablor::CheckedDiv(tablor::FromDouble(1), tablor::FromDouble(3)),
    tablor::CheckedDiv(tablor::FromDouble(2), tablor::FromDouble(3)),
    tablor::FromDouble(19.0), tablor::FromDouble(-4.0), tablor::FromDouble(0.6),
    tablor::FromDouble(4.16740210049116e-18), tablor::FromDouble(std::numeric_limits<double>::max()),
    tablor::FromDouble(12345.678)};

}  // namespace
