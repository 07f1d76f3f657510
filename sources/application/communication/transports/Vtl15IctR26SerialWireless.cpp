#include "Vtl15IctR26SerialWireless.h"

#include "R26SessionLogin.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmdR26SerialWireless.h"
#include "Vtl15CtcR26ConnectionEnd.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15ItgR26.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15IctR26SerialWireless::Vtl15IctR26SerialWireless(const QString& moduleName,
                                                     Vtl15CdmXr9::PortFactory factory,
                                                     Vtl15CdmXr9::Sleeper sleeper, QObject* parent)
    : Vtl15IctXr9SerialWireless(moduleName, std::move(factory), std::move(sleeper), parent)
{
}

Vtl15IctR26SerialWireless::~Vtl15IctR26SerialWireless() = default;

bool Vtl15IctR26SerialWireless::isFamilyTelegram(Vtl15Itg* telegram) const
{
    return dynamic_cast<Vtl15ItgR26*>(telegram) != nullptr;
}

QString Vtl15IctR26SerialWireless::familyName() const
{
    return QStringLiteral("oqtR26");
}

void Vtl15IctR26SerialWireless::sendLogout()
{
    Vtl15CtcR26ConnectionEnd logout;
    repeatProcedure(logout, true, false);
}

Status Vtl15IctR26SerialWireless::askIdentity()
{
    return repeatProcedure(m_version, true, false);
}

Vtl15ImdSerialWireless Vtl15IctR26SerialWireless::makeDescriptor(const QString& name,
                                                                 const QString& serial,
                                                                 const QString& board,
                                                                 const QString& firmware,
                                                                 const QString& location) const
{
    return Vtl15CmdR26SerialWireless(name, serial, board, firmware, this->name(), location);
}

int Vtl15IctR26SerialWireless::remainingAnswerBytes(const Vtl15Itg& telegram,
                                                    const QByteArray& buffered) const
{
    const auto* family = dynamic_cast<const Vtl15ItgR26*>(&telegram);
    const int whole =
        telegram.answerSize() + (family != nullptr ? family->variableAnswerSize(buffered) : 0);
    // Unknown until the length came; an answer longer than its frame (a frame of another
    // telegram ahead of it) is read on until the waits end it, and then sent again.
    if (whole <= 0 || buffered.size() >= whole)
        return kUnknownAnswerBytes;
    return whole - buffered.size();
}

Status Vtl15IctR26SerialWireless::openPrivatePost(const QVariant& access)
{
    bool number = false;
    const uint code = access.toString().toUInt(&number, 10);
    if (!number || code > 0xFFFF) {
        qWarning() << "InvalidArgument.";
        return Status_ArgumentInvalid;
    }
    if (!receiver().isOpen())
        return Status_NotReady;

    emit signalEstablishmentProgress(int(Stage_Session), 0.0f);
    bool loggedIn = false;
    // 0.4 once "ZA" is accepted, 0.8 once "OS" has answered (whatever state it gives), 1.0 for
    // a state that allows work.
    const Status opened = r26OpenSession(
        [this](Vtl15ItgR26& telegram) {
            const Status sent = repeatProcedure(telegram, true, false);
            if (sent == Status_Ok && dynamic_cast<Vtl15CtcR26StateGet*>(&telegram) != nullptr)
                emit signalEstablishmentProgress(int(Stage_Session), 0.8f);
            return sent;
        },
        access,
        [this](float done) {
            emit signalEstablishmentProgress(int(Stage_Session), done < 1.0f ? 0.4f : 1.0f);
        },
        &loggedIn);
    if (opened == Status_Ok)
        return Status_Ok;
    if (loggedIn)
        closePrivate(false, false);
    // An access code the analyzer's answer gives no reason for leaves the radio link up.
    else if (opened != Status_ArgumentInvalid)
        closePrivate(true, false);
    return opened;
}

bool Vtl15IctR26SerialWireless::fetchDescriptor(Vtl15ImdSerialWireless& descriptor,
                                                const QString& location)
{
    if (repeatProcedure(m_version, true, false) != Status_Ok)
        return false;
    // A status answer leaves the previous identity in the kept telegram; it names no analyzer.
    if (m_version.operationStatusValue() != Vtl15ItgR26::OperationStatus_Ok)
        return false;
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    if (!validator) {
        qWarning() << "validator not found";
        return false;
    }
    const Vtl15CmsR26Version& version = m_version.version();
    // The identity answer's seven letters name the family ("OQT-R26"); the model's validator
    // names the variant, as the scan and the registered analyzers do.
    descriptor = Vtl15CmdR26SerialWireless(validator->modelName(version.meterName().trimmed()),
                                           validator->serialNumberText(version.serialNumber()),
                                           version.hardwareVersion().trimmed(),
                                           version.firmwareVersion().trimmed(), name(), location);
    return validator->isSerialNumberValid(descriptor.serial());
}

} // namespace Vtl15
