#include "ImportAbortMessages.h"

#include "Vtl15CmgMap.h"

namespace Vtl15 {

namespace {

constexpr int kMessageImportFailed = 42;

const Vtl15CmgMap<int, int>& abortMessages()
{
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(Status_Analysis_FirmwareVerNotSupported), 43)
        << qMakePair(int(Status_Terminated), 40);
    return table;
}

} // namespace

int importAbortMessage(Status status)
{
    return abortMessages().value(int(status), kMessageImportFailed);
}

} // namespace Vtl15
