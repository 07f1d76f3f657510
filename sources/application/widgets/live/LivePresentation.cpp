#include "LivePresentation.h"

#include "LiveGraphModel.h"
#include "Vtl15CagPresenterLiveMode.h"

namespace Vtl15 {

Vtl15Cpl& livePresentation()
{
    if (Vtl15CagPresenterLiveMode* presenter = Vtl15CagPresenterLiveMode::instance())
        return *presenter->liveMode();
    return LiveGraphModel::liveMode();
}

} // namespace Vtl15
