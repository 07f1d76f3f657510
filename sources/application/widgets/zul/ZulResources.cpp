#include "ZulResources.h"

#include <QtCore/QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initZulResources()
{
    Q_INIT_RESOURCE(zul);
}

namespace Zul {

void initResources()
{
    static std::once_flag registered;
    std::call_once(registered, initZulResources);
}

} // namespace Zul
