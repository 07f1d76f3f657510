/*
 * Creates the desktop provider and hands it over through its interface, ownership included.
 */
#include "Vtl15CagStyleSheetPathFactory.h"

#include "Vtl15CagDesktopStyleSheetPathProvider.h"

namespace Vtl15 {

std::unique_ptr<Vtl15IagStyleSheetPathProvider> Vtl15CagStyleSheetPathFactory::create() const
{
    return std::make_unique<Vtl15CagDesktopStyleSheetPathProvider>();
}

} // namespace Vtl15
