#include "AnalyzerUpdateMessage.h"

#include "Vtl15CagDialogFactory.h"

namespace Vtl15 {

void showAnalyzerNeedsUpdate()
{
    Vtl15CagDialogFactory::exec(Message_AnalyzerNeedsUpdate, QStringList());
}

} // namespace Vtl15
