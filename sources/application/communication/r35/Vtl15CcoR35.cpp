#include "Vtl15CcoR35.h"

#include "Vtl15CetR35Processor.h"
#include "Vtl15CmotMassStorageEnter.h"
#include "Vtl15CmotSMSAlarmRead.h"
#include "Vtl15CmotSMSAlarmWrite.h"
#include "Vtl15CtsR35ConnectionEnd.h"
#include "Vtl15CtsR35GsmAlarmListRead.h"
#include "Vtl15CtsR35GsmAlarmListWrite.h"
#include "Vtl15Ict.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

} // namespace

Vtl15CcoR35::Vtl15CcoR35(Vtl15Ict* transport, Vtl15IetR35Processor* processor, QObject* parent)
    : Vtl15Ico(parent)
    , m_transport(transport)
    , m_processor(processor ? processor : Vtl15CetR35Processor::standard())
{
}

Vtl15CcoR35::~Vtl15CcoR35() = default;

QSet<Vtl15Imo::Operation> Vtl15CcoR35::supportedOperations() const
{
    return {Vtl15Imo::Operation_SMSAlarmRead, Vtl15Imo::Operation_SMSAlarmWrite,
            Vtl15Imo::Operation_MassStorageEnter};
}

Status Vtl15CcoR35::process(Vtl15Imo& operation)
{
    switch (operation.type()) {
    case Vtl15Imo::Operation_SMSAlarmRead: return processSmsAlarmRead(operation);
    case Vtl15Imo::Operation_SMSAlarmWrite: return processSmsAlarmWrite(operation);
    case Vtl15Imo::Operation_MassStorageEnter: return processMassStorageEnter(operation);
    default: break;
    }
    qWarning() << "invalid operation:" << int(operation.type());
    return Status_ArgumentInvalid;
}

Status Vtl15CcoR35::processSmsAlarmRead(Vtl15Imo& operation)
{
    auto* read = dynamic_cast<Vtl15CmotSMSAlarmRead*>(&operation);
    if (!read) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35GsmAlarmListRead telegram;
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok) {
        qWarning() << "unable to read sms alarm list. status: " << statusToString(sent);
        return sent;
    }
    read->clear();
    const Vtl15CmsR35GsmAlarmList& list = telegram.record();
    for (int i = 0; i < list.count(); ++i)
        read->append(list.number(i), list.isActive(i));
    return Status_Ok;
}

Status Vtl15CcoR35::processSmsAlarmWrite(Vtl15Imo& operation)
{
    const auto* write = dynamic_cast<const Vtl15CmotSMSAlarmWrite*>(&operation);
    if (!write) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35GsmAlarmListRead read;
    const Status readStatus = m_processor->process(&read);
    if (readStatus != Status_Ok) {
        qWarning() << "unable to read sms alarm list. status: " << statusToString(readStatus);
        return readStatus;
    }
    Vtl15CmsR35GsmAlarmList list = read.record();
    if (write->count() > list.count()) {
        qWarning() << "number od sms alarm numbers exceeded maximum allowed";
        return Status_ArgumentInvalid;
    }
    for (int i = 0; i < write->count(); ++i) {
        list.setNumber(i, write->number(i));
        list.setActive(i, write->isActive(i));
    }
    Vtl15CtsR35GsmAlarmListWrite telegram;
    telegram.setRecord(list);
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok)
        qWarning() << "unable to write sms alarm list. status: " << statusToString(sent);
    return sent;
}

Status Vtl15CcoR35::processMassStorageEnter(Vtl15Imo& operation)
{
    if (!dynamic_cast<const Vtl15CmotMassStorageEnter*>(&operation)) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35ConnectionEnd telegram;
    telegram.record().setOption(Vtl15CmsR35ConnectionEnd::Option_MassStorage);
    const Status sent = m_processor->process(&telegram);
    if (sent == Status_OperationError
        && telegram.errorCode() == Consts::TelegramErrorCode_OperationError) {
        qWarning() << "unable to enter MassStorage mode. registartion in progress";
        return Status_TemporaryUnavailable;
    }
    if (sent != Status_Ok)
        return sent;
    if (m_transport) {
        const Status closed = m_transport->close(true);
        if (closed != Status_Ok) {
            qWarning() << "unable to close port. status: " << statusToString(closed);
            return closed;
        }
    }
    return Status_Ok;
}

} // namespace Vtl15
