/*
 * Holds the program's one standard factory in an atomic pointer that starts null, so readers in
 * any thread load a complete pointer; the factory is not owned.
 */
#include "Vtl15ImoFactory.h"

#include <atomic>

namespace Vtl15 {

namespace {

std::atomic<const Vtl15ImoFactory*>& standardFactory()
{
    static std::atomic<const Vtl15ImoFactory*> factory{nullptr};
    return factory;
}

} // namespace

const Vtl15ImoFactory* Vtl15ImoFactory::standard()
{
    return standardFactory().load();
}

void Vtl15ImoFactory::setStandard(const Vtl15ImoFactory* factory)
{
    standardFactory().store(factory);
}

} // namespace Vtl15
