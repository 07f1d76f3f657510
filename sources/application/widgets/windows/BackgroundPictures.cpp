#include "BackgroundPictures.h"

#include <QtCore/QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initialiseBackgrounds()
{
    Q_INIT_RESOURCE(backgrounds);
}

namespace Vtl15 {

void registerBackgroundPictures()
{
    initialiseBackgrounds();
}

} // namespace Vtl15
