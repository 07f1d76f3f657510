#include "ScreenPictures.h"

#include <QtCore/QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initScreenResources()
{
    Q_INIT_RESOURCE(screens);
}

namespace Vtl15 {

void registerScreenPictures()
{
    static std::once_flag registered;
    std::call_once(registered, initScreenResources);
}

} // namespace Vtl15
