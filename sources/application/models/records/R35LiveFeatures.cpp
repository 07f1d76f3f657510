/*
 * Two process-wide atomic function pointers hold the installed providers; each query loads its
 * pointer and calls it afresh, so no answer is cached here.
 */
#include "R35LiveFeatures.h"

#include <atomic>

namespace Vtl15 {
namespace R35LiveFeatures {

namespace {
std::atomic<Provider> reducedQuadrants{nullptr};
std::atomic<Provider> extendedHarmonics{nullptr};

bool ask(const std::atomic<Provider>& provider)
{
    // One load keeps the null test and the call on the same pointer, even if another thread stores
    // null in between.
    const Provider answer = provider.load();
    return answer != nullptr && answer();
}
} // namespace

void setReducedQuadrantSetProvider(Provider provider)
{
    reducedQuadrants.store(provider);
}

void setExtendedHarmonicSetProvider(Provider provider)
{
    extendedHarmonics.store(provider);
}

bool reducedQuadrantSet()
{
    return ask(reducedQuadrants);
}

bool extendedHarmonicSet()
{
    return ask(extendedHarmonics);
}

} // namespace R35LiveFeatures
} // namespace Vtl15
