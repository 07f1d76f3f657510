#include "Vtl15CcsR35.h"

#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CetR35Processor.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmotAnalyzerCodeWrite.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmotKeyboardCodeWrite.h"
#include "Vtl15CtsR35AnalyzerCode.h"
#include "Vtl15CtsR35KeyboardCode.h"
#include "Vtl15CtsR35RegistrationControl.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

// The action codes of the control telegram.
constexpr quint8 kActionChangePoint = 0;
constexpr quint8 kActionStop = 1;
constexpr quint8 kActionStart = 2;

const Vtl15CmgMap<int, Status>& controlStatuses()
{
    static const Vtl15CmgMap<int, Status> table = Vtl15CmgMap<int, Status>()
        << qMakePair(int(Consts::TelegramErrorCode_Ok), Status_Ok)
        << qMakePair(int(Consts::TelegramErrorCode_RegistrationTriggerError),
                     Status_Analyzer_ResourceFull)
        << qMakePair(int(Consts::TelegramErrorCode_OperationError),
                     Status_Analyzer_AutoProbesDetectionError)
        << qMakePair(int(Consts::TelegramErrorCode_RegistrationScheduleError),
                     Status_Analyzer_SchedulerTimePassed);
    return table;
}

// A decimal 16-bit code; false for anything else.
bool codeOf(const QString& text, quint16& code)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    if (!ok || value > 0xFFFF)
        return false;
    code = quint16(value);
    return true;
}

} // namespace

Vtl15CcsR35::Vtl15CcsR35(const QString& moduleName, Vtl15IetR35Processor* processor,
                         QObject* parent)
    : Vtl15Ics(moduleName, parent)
    , m_processor(processor ? processor : Vtl15CetR35Processor::standard())
{
}

Vtl15CcsR35::~Vtl15CcsR35() = default;

QSet<Vtl15Imo::Operation> Vtl15CcsR35::supportedOperations() const
{
    return {Vtl15Imo::Operation_AnalyzerControl, Vtl15Imo::Operation_AnalyzerCodeWrite,
            Vtl15Imo::Operation_KeyboardCodeWrite};
}

bool Vtl15CcsR35::isConnected() const
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    return unit.isValid() && !unit.code().isNull();
}

Status Vtl15CcsR35::controlStatus(int errorCode)
{
    return controlStatuses().value(errorCode, Status_ArgumentInvalid);
}

Status Vtl15CcsR35::analyzerControl(Vtl15Imo& operation)
{
    if (!isConnected())
        return Status_NotConnected;
    const auto* control = dynamic_cast<const Vtl15CmotAnalyzerControl*>(&operation);
    if (!control)
        return Status_ArgumentInvalid;
    Vtl15CmsR35RegistrationControl record;
    record.setPoint(control->point());
    record.setAction(control->changePoint() ? kActionChangePoint
                                            : (control->start() ? kActionStart : kActionStop));
    Vtl15CtsR35RegistrationControl telegram;
    telegram.setRecord(record);
    const Status sent = m_processor->process(&telegram);
    // The processor turns every refusal into Status_OperationError; the answer's code says which.
    if (sent == Status_OperationError && telegram.errorCode() != Consts::TelegramErrorCode_Ok)
        return controlStatus(telegram.errorCode());
    return sent;
}

Status Vtl15CcsR35::analyzerCodeWrite(Vtl15Imo& operation)
{
    const auto* write = dynamic_cast<const Vtl15CmotAnalyzerCodeWrite*>(&operation);
    if (!write) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    quint16 code = 0;
    if (!codeOf(write->code(), code)) {
        qWarning() << "invalid analyzer code format";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35AnalyzerCode telegram;
    telegram.setRecord(Vtl15CmsR35Pin(code));
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok)
        qWarning() << "unable to write analyzer code. status: " << statusToString(sent);
    return sent;
}

Status Vtl15CcsR35::keyboardCodeWrite(Vtl15Imo& operation)
{
    const auto* write = dynamic_cast<const Vtl15CmotKeyboardCodeWrite*>(&operation);
    if (!write) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    quint16 code = 0;
    if (!codeOf(write->code(), code)) {
        qWarning() << "invalid keyboard code format";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35KeyboardCode telegram;
    telegram.setRecord(Vtl15CmsR35Pin(code));
    return m_processor->process(&telegram);
}

Status Vtl15CcsR35::notServed(const Vtl15Imo& operation)
{
    qWarning() << "operation not supported:" << int(operation.type());
    return Status_OperationInvalid;
}

Status Vtl15CcsR35::settingsRead(Vtl15Imo& operation)
{
    return notServed(operation);
}

Status Vtl15CcsR35::settingsReadRemote(Vtl15Imo& operation)
{
    return notServed(operation);
}

Status Vtl15CcsR35::settingsWrite(Vtl15Imo& operation)
{
    return notServed(operation);
}

Status Vtl15CcsR35::settingsWriteSelected(Vtl15Imo& operation)
{
    return notServed(operation);
}

Status Vtl15CcsR35::dateTimeGet(Vtl15Imo& operation)
{
    return notServed(operation);
}

Status Vtl15CcsR35::dateTimeSet(Vtl15Imo& operation)
{
    return notServed(operation);
}

Status Vtl15CcsR35::clampsOrientationGet(Vtl15Imo& operation)
{
    return notServed(operation);
}

Status Vtl15CcsR35::clampsOrientationSet(Vtl15Imo& operation)
{
    return notServed(operation);
}

Status Vtl15CcsR35::analyzerSettingsRead(Vtl15Imo& operation)
{
    return notServed(operation);
}

Status Vtl15CcsR35::analyzerSettingsWrite(Vtl15Imo& operation)
{
    return notServed(operation);
}

Status Vtl15CcsR35::automaticAccessoriesGet(Vtl15Imo& operation)
{
    return notServed(operation);
}

} // namespace Vtl15
