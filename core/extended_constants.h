#pragma once

// The decimal constants of the arithmetic as extended values: each is the extended value nearest
// to its decimal, ties to even, rounded once from the exact decimal. Built on first use.

#include "extended.h"

namespace tipplomat::constants {

const Extended &GramsPerLitrePercent(); // 7.8
const Extended &BodyWaterShare();       // 0.7
const Extended &EliminationPerHour();   // 0.15

// 10^n for the scaling steps of the parser: n from 0 to 31, the multiples of 32 up to 480 and
// the multiples of 512 up to 4608. 10^0 to 10^27 are exact.
const Extended &PowerOfTen(int n);

} // namespace tipplomat::constants
