/*
 * Looks up the error code of a refused login in a constant table, built on first use, and hands
 * back the matching connect status. A code without a row is logged as a warning and reported
 * through the return value.
 */
#include "Vtl15CegR35ConnectionErrorCodeMapper.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

const Vtl15CmgMap<Consts::TelegramErrorCode, Status>& connectionStatuses()
{
    static const Vtl15CmgMap<Consts::TelegramErrorCode, Status> table =
        Vtl15CmgMap<Consts::TelegramErrorCode, Status>()
        << qMakePair(Consts::TelegramErrorCode_InvalidArgument, Status_ArgumentInvalid)
        << qMakePair(Consts::TelegramErrorCode_DeviceLocked, Status_Analyzer_Locked)
        << qMakePair(Consts::TelegramErrorCode_AccessDenied, Status_Analyzer_AccessDenied)
        << qMakePair(Consts::TelegramErrorCode_AlreadyConnected, Status_Analyzer_DeviceBusy_Medium);
    return table;
}

} // namespace

Vtl15CegR35ConnectionErrorCodeMapper::~Vtl15CegR35ConnectionErrorCodeMapper() = default;

// Callers have to check the result before using status: after false it still holds its earlier
// value, which is indeterminate if they never set it.
bool Vtl15CegR35ConnectionErrorCodeMapper::toStatus(Consts::TelegramErrorCode code, Status& status)
{
    const auto found = connectionStatuses().constFind(code);
    if (found == connectionStatuses().constEnd()) {
        qWarning().noquote() << "invalid error code identifier:" << Consts::errorCodeName(code);
        return false;
    }
    status = found.value();
    return true;
}

} // namespace Vtl15
