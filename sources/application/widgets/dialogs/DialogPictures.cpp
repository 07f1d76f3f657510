#include "DialogPictures.h"

#include <QtCore/QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initDialogResources()
{
    Q_INIT_RESOURCE(dialogs);
    Q_INIT_RESOURCE(hardware);
}

namespace Vtl15 {

void registerDialogPictures()
{
    static std::once_flag registered;
    std::call_once(registered, initDialogResources);
}

} // namespace Vtl15
