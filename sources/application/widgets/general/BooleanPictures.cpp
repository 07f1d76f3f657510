#include "BooleanPictures.h"

#include <QtCore/QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initBooleanResources()
{
    Q_INIT_RESOURCE(boolean);
}

namespace Vtl15 {

void registerBooleanPictures()
{
    static std::once_flag registered;
    std::call_once(registered, initBooleanResources);
}

} // namespace Vtl15
