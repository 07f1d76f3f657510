#pragma once

// Comparisons of doubles at a resolution taken from their magnitude: both values are scaled by
// 10^(e + 5), e being the larger rounded decimal exponent of the two, and compared as rounded
// numbers. Near 1000 they compare to 1e-8, near 0.001 only to 0.01. Infinite values compare
// exactly; NaN is never equal to, nor greater than, anything.
bool fuzzyEqual(double a, double b);
bool fuzzyGreater(double a, double b);
