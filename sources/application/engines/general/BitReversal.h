#pragma once

namespace Vtl15 {

// The reordering before an in-place radix-2 transform: moves the n points into bit-reversed index
// order. The real form clears the imaginary parts; the complex form moves both arrays alike.
// n must be a power of two, at least 2: any other count changes nothing and gives false.
bool bitReversePermuteReal(int n, double* real, double* imaginary);
bool bitReversePermuteComplex(int n, double* real, double* imaginary);

} // namespace Vtl15
