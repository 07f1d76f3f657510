#include "LivePictures.h"

#include <QtCore/QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initLiveResources()
{
    Q_INIT_RESOURCE(livemode);
}

namespace Vtl15 {

void registerLivePictures()
{
    static std::once_flag registered;
    std::call_once(registered, initLiveResources);
}

} // namespace Vtl15
