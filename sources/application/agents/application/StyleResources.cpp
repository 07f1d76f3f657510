#include "StyleResources.h"

#include <QtCore/QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initialiseStyles()
{
    Q_INIT_RESOURCE(styles);
}

namespace Vtl15 {

void registerStyleResources()
{
    initialiseStyles();
}

} // namespace Vtl15
