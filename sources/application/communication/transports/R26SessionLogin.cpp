/*
 * Logs in with the access code and then asks for the analyzer's state, stopping at the first
 * failure. Each telegram is judged twice: first by the status of the sending, then by the
 * operation status in the analyzer's answer. The link overload only wraps the link as a send
 * function, so both share one sequence.
 */
#include "R26SessionLogin.h"

#include "Vtl15CegR26AnalyzerStateMapper.h"
#include "Vtl15CegR26ConnectionErrorCodeMapper.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15Ict.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Status r26OpenSession(Vtl15Ict& link, const QVariant& access,
                      const std::function<void(float)>& progress)
{
    // With nullptr for loggedIn, a caller of this overload cannot tell a refused login from a
    // failure after an accepted one.
    return r26OpenSession(
        [&link](Vtl15ItgR26& telegram) { return link.processTelegram(&telegram, false); }, access,
        progress, nullptr);
}

Status r26OpenSession(const std::function<Status(Vtl15ItgR26&)>& send, const QVariant& access,
                      const std::function<void(float)>& progress, bool* loggedIn)
{
    // Cleared before the first return, so that a refused code or login leaves it false.
    if (loggedIn != nullptr)
        *loggedIn = false;
    bool ok = false;
    // The code is read as decimal text: "0123" gives 123, while "12a", an empty text or a number
    // beyond 64 bits clears ok and nothing is sent.
    const qlonglong code = access.toString().toLongLong(&ok, 10);
    Vtl15CmsR26Pin pin;
    if (!ok || !pin.setCode(code)) {
        qWarning() << "InvalidArgument";
        return Status_ArgumentInvalid;
    }
    Vtl15CtcR26ConnectionBegin login;
    login.setPin(pin);
    const Status sent = send(login);
    if (sent != Status_Ok) {
        qWarning() << "Unable to open session with remote device. Status:" << statusToString(sent);
        return sent;
    }
    if (login.operationStatusValue() != Vtl15ItgR26::OperationStatus_Ok) {
        Status mapped = Status_Undefined;
        if (Vtl15CegR26ConnectionErrorCodeMapper::toStatus(login.operationStatusValue(), mapped)) {
            qWarning().noquote() << "unable to open connection. error:"
                                 << operationStatusName(login.operationStatusValue());
            return mapped;
        }
        qWarning() << "unable to map error code";
        return Status_ArgumentInvalid;
    }
    // Set before the state is asked for, so it stays true when a later step fails and the caller
    // still has a session to end.
    if (loggedIn != nullptr)
        *loggedIn = true;
    if (progress)
        progress(0.5f);

    Vtl15CtcR26StateGet state;
    const Status asked = send(state);
    if (asked != Status_Ok) {
        qWarning() << "Unable to get status of remote device. Status:" << statusToString(asked);
        return asked;
    }
    // A status answer carries no state; the record's default must not pass for a working
    // analyzer.
    if (state.operationStatusValue() != Vtl15ItgR26::OperationStatus_Ok) {
        qWarning().noquote() << "Unable to get status of remote device. Status:"
                             << operationStatusName(state.operationStatusValue());
        return Status_OperationError;
    }
    // A state the mapper does not know is refused, not taken for a working one.
    Status mapped = Status_Undefined;
    if (!Vtl15CegR26AnalyzerStateMapper::toStatus(state.analyzerState().state(), mapped))
        return Status_ArgumentInvalid;
    if (mapped != Status_Ok) {
        qWarning().noquote() << "Unable to open session with remote device. Analyzer State:"
                             << Vtl15CmsR26AnalyzerState::stateName(state.analyzerState().state());
        return mapped;
    }
    if (progress)
        progress(1.0f);
    return Status_Ok;
}

} // namespace Vtl15
