/*
 * Runs the resource initialiser once, from a function at global scope because Q_INIT_RESOURCE
 * cannot be used inside a namespace.
 */
#include "OptionPagePictures.h"

#include <QtCore/QtGlobal>

#include <mutex>

static void initOptionPageResources()
{
    Q_INIT_RESOURCE(optionpages);
}

namespace Vtl15 {

void registerOptionPagePictures()
{
    static std::once_flag once;
    std::call_once(once, initOptionPageResources);
}

} // namespace Vtl15
