#include "Vtl15IctR35SerialWireless.h"

#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CegR35AnalyzerStateMapper.h"
#include "Vtl15CegR35ConnectionErrorCodeMapper.h"
#include "Vtl15CmdR35SerialWireless.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15CtsR35ConnectionEnd.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15ItgR35.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

// The access code as a decimal number no larger than most; false when it is none.
bool decimalCode(const QVariant& access, uint most, uint& code)
{
    bool ok = false;
    code = access.toString().toUInt(&ok, 10);
    return ok && code <= most;
}

} // namespace

Vtl15IctR35SerialWireless::Vtl15IctR35SerialWireless(const QString& moduleName,
                                                     Vtl15CdmXr9::PortFactory factory,
                                                     Vtl15CdmXr9::Sleeper sleeper, QObject* parent)
    : Vtl15IctXr9SerialWireless(moduleName, std::move(factory), std::move(sleeper), parent)
{
}

Vtl15IctR35SerialWireless::~Vtl15IctR35SerialWireless() = default;

bool Vtl15IctR35SerialWireless::isFamilyTelegram(Vtl15Itg* telegram) const
{
    return dynamic_cast<Vtl15ItgR35*>(telegram) != nullptr;
}

QString Vtl15IctR35SerialWireless::familyName() const
{
    return QStringLiteral("oqtR35");
}

void Vtl15IctR35SerialWireless::sendLogout()
{
    Vtl15CtsR35ConnectionEnd logout;
    repeatProcedure(logout, true, false);
}

Status Vtl15IctR35SerialWireless::askIdentity()
{
    return repeatProcedure(m_info, true, false);
}

Vtl15ImdSerialWireless Vtl15IctR35SerialWireless::makeDescriptor(const QString& name,
                                                                 const QString& serial,
                                                                 const QString& board,
                                                                 const QString& firmware,
                                                                 const QString& location) const
{
    return Vtl15CmdR35SerialWireless(name, serial, board, firmware, this->name(), location);
}

int Vtl15IctR35SerialWireless::firstAnswerBytes(const Vtl15Itg&) const
{
    return Vtl15ItgR35::kEmptyFrameBytes;
}

int Vtl15IctR35SerialWireless::remainingAnswerBytes(const Vtl15Itg& telegram,
                                                    const QByteArray& buffered) const
{
    // Bytes behind a shorter answer then stay with the receiver.
    if (buffered.size() < Vtl15ItgR35::kHeaderBytes)
        return Vtl15ItgR35::kEmptyFrameBytes - buffered.size();
    return Vtl15IctXr9SerialWireless::remainingAnswerBytes(telegram, buffered);
}

Status Vtl15IctR35SerialWireless::openPrivatePost(const QVariant& access)
{
    uint code = 0;
    if (!decimalCode(access, 0xFFFF, code)) {
        qWarning() << "InvalidArgument.";
        return Status_ArgumentInvalid;
    }
    if (!receiver().isOpen())
        return Status_NotReady;

    emit signalEstablishmentProgress(int(Stage_Session), 0.0f);
    Vtl15CtsR35ConnectionBegin login;
    login.setRecord(Vtl15CmsR35Pin(quint16(code)));
    Status sent = repeatProcedure(login, true, false);
    if (sent != Status_Ok) {
        qWarning() << "Unable to open session with remote device. Status:" << statusToString(sent);
        closePrivate(true, false);
        return sent;
    }
    if (login.errorCode() != Consts::TelegramErrorCode_Ok) {
        Status mapped = Status_Undefined;
        if (Vtl15CegR35ConnectionErrorCodeMapper::toStatus(login.errorCode(), mapped)) {
            qWarning().noquote() << "unable to open connection. error:"
                                 << Consts::errorCodeName(login.errorCode());
            closePrivate(true, false);
            return mapped;
        }
        qWarning() << "unable to map error code";
        return Status_ArgumentInvalid;
    }

    emit signalEstablishmentProgress(int(Stage_Session), 0.4f);
    Vtl15CtsR35AnalyzerStatus status;
    sent = repeatProcedure(status, true, false);
    if (sent != Status_Ok) {
        qWarning() << "Unable to get status of remote device. Status:" << statusToString(sent);
        closePrivate(false, false);
        return sent;
    }
    emit signalEstablishmentProgress(int(Stage_Session), 0.8f);
    Status mapped = Status_Undefined;
    // An answer with an error code carries no state to map.
    if (status.errorCode() != Consts::TelegramErrorCode_Ok
        || !Vtl15CegR35AnalyzerStateMapper::toStatus(int(status.record().analyzerState()), mapped))
        return Status_ArgumentInvalid;
    if (mapped != Status_Ok) {
        qWarning() << "Unable to open session with remote device. Status:"
                   << statusToString(mapped);
        closePrivate(false, false);
        return mapped;
    }
    emit signalEstablishmentProgress(int(Stage_Session), 1.0f);
    return Status_Ok;
}

bool Vtl15IctR35SerialWireless::fetchDescriptor(Vtl15ImdSerialWireless& descriptor,
                                                const QString& location)
{
    if (repeatProcedure(m_info, true, false) != Status_Ok)
        return false;
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    if (!validator) {
        qWarning() << "validator not found";
        return false;
    }
    // The same texts as the USB and TCP links give, so that the fresh descriptor still matches
    // the registered analyzer whose made-up descriptor the scan listed.
    const Vtl15CmsR35AnalyzerInfo& info = m_info.record();
    descriptor = Vtl15CmdR35SerialWireless(
        validator->modelName(info.meterName().trimmed()),
        validator->serialNumberText(info.serialNumber().trimmed()), info.prefixedHardwareVersion(),
        info.firmwareVersionNumber(), name(), location);
    return validator->isSerialNumberValid(descriptor.serial());
}

} // namespace Vtl15
