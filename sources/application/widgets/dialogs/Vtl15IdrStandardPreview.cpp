/*
 * Holds one process-wide factory in a function-local static, empty until set; factory() returns a
 * copy, which a later setFactory() leaves unchanged.
 */
#include "Vtl15IdrStandardPreview.h"

namespace Vtl15 {

namespace {

Vtl15IdrStandardPreview::Factory& installedFactory()
{
    static Vtl15IdrStandardPreview::Factory factory;
    return factory;
}

} // namespace

Vtl15IdrStandardPreview::Factory Vtl15IdrStandardPreview::factory()
{
    return installedFactory();
}

void Vtl15IdrStandardPreview::setFactory(const Factory& factory)
{
    installedFactory() = factory;
}

} // namespace Vtl15
