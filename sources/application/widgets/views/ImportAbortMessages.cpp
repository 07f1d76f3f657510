/*
 * Looks the status up in a constant table and falls back to one general message, so every status
 * yields a message.
 */
#include "ImportAbortMessages.h"

#include "Vtl15CmgMap.h"
#include "Vtl15MessageId.h"

namespace Vtl15 {

namespace {

// Built on the first call and shared afterwards.
const Vtl15CmgMap<int, int>& abortMessages()
{
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(Status_Analysis_FirmwareVerNotSupported),
                     int(Message_ImportObsoleteFormat))
        << qMakePair(int(Status_Terminated), int(Message_ImportAborted));
    return table;
}

} // namespace

int importAbortMessage(Status status)
{
    return abortMessages().value(int(status), Message_ImportInvalidData);
}

} // namespace Vtl15
