#include "BitReversal.h"

#include <utility>

namespace Vtl15 {

namespace {

bool isPowerOfTwo(int n)
{
    return n >= 2 && (n & (n - 1)) == 0;
}

// Walks the indices with a running reversed index (no bit-by-bit reversal, no table); each pair
// is exchanged once, at its smaller index. For a count that is not a power of two the walk would
// not be a permutation, and for some counts it would never end: such counts are refused.
template <typename Exchange, typename Visit>
void walkReversed(int n, Exchange exchange, Visit visit)
{
    int j = 0;
    for (int i = 1; i <= n - 2; ++i) {
        int k = n >> 1;
        while (j >= k) {
            j -= k;
            k >>= 1;
        }
        j += k;
        if (i < j)
            exchange(i, j);
        visit(i);
    }
}

} // namespace

bool bitReversePermuteReal(int n, double* real, double* imaginary)
{
    if (!isPowerOfTwo(n))
        return false;
    imaginary[0] = 0.0;
    walkReversed(
        n, [real](int i, int j) { std::swap(real[i], real[j]); },
        [imaginary](int i) { imaginary[i] = 0.0; });
    imaginary[n - 1] = 0.0;
    return true;
}

bool bitReversePermuteComplex(int n, double* real, double* imaginary)
{
    if (!isPowerOfTwo(n))
        return false;
    walkReversed(
        n,
        [real, imaginary](int i, int j) {
            std::swap(real[i], real[j]);
            std::swap(imaginary[i], imaginary[j]);
        },
        [](int) {});
    return true;
}

} // namespace Vtl15
