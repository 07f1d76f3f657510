/*
 * Looks up the firmware line for the unit present at the moment of the call and shows it with the
 * catalogue message.
 */
#include "AnalyzerUpdateMessage.h"

#include "AnalyzerUnitChecks.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15MessageId.h"

namespace Vtl15 {

int showAnalyzerNeedsUpdate()
{
    const QString line =
        AnalyzerUnitChecks::neededFirmwareLine(Vtl15CagUnitsTransfer::instance()->presentUnit());
    // An empty line becomes an empty list, not a list holding one empty string, so the message
    // gets no blank argument.
    return Vtl15CagDialogFactory::exec(Message_AnalyzerNeedsUpdate,
                                       line.isEmpty() ? QStringList() : QStringList{line});
}

} // namespace Vtl15
