/*
 * Keeps the program-wide lookup in one atomic pointer that reads null until it is set; a later
 * registration replaces it without deleting it.
 */
#include "Vtl15IasAnalyzerLookup.h"

#include <atomic>

namespace Vtl15 {

namespace {

std::atomic<const Vtl15IasAnalyzerLookup*>& registered()
{
    static std::atomic<const Vtl15IasAnalyzerLookup*> object{nullptr};
    return object;
}

} // namespace

const Vtl15IasAnalyzerLookup* Vtl15IasAnalyzerLookup::installed()
{
    return registered().load();
}

void Vtl15IasAnalyzerLookup::setInstalled(const Vtl15IasAnalyzerLookup* object)
{
    registered().store(object);
}

} // namespace Vtl15
