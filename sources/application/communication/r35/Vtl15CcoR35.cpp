/*
 * Carries out analyzer operations by turning each into one or two telegrams and sending them
 * through the shared exchange. process picks the method by the operation's kind; the method casts
 * the operation to its concrete type, fills a record from it or copies the answer back into it,
 * and returns the status of the exchange. Writes of the alarm list and of the language first read
 * the present record and change it. The methods keep nothing between calls, so the only state they
 * share is the processor and the transport, and the transport is used only after the switch to
 * mass storage.
 */
#include "Vtl15CcoR35.h"

#include "GsmStatusTelegramRead.h"
#include "Vtl15CetR35Processor.h"
#include "Vtl15CmotAnalyzerLanguageRead.h"
#include "Vtl15CmotAnalyzerLanguageWrite.h"
#include "Vtl15CmotGsmApnConfigRead.h"
#include "Vtl15CmotGsmApnConfigWrite.h"
#include "Vtl15CmotGsmStatusRead.h"
#include "Vtl15CmotMassStorageEnter.h"
#include "Vtl15CmotSMSAlarmRead.h"
#include "Vtl15CmotSMSAlarmWrite.h"
#include "Vtl15CmotSimCardPinChange.h"
#include "Vtl15CmotSimCardPinEnter.h"
#include "Vtl15CmotSimCardUnlock.h"
#include "Vtl15Cps.h"
#include "Vtl15CtsR35AnalyzerLanguageRead.h"
#include "Vtl15CtsR35AnalyzerLanguageWrite.h"
#include "Vtl15CtsR35ApnPassword.h"
#include "Vtl15CtsR35ConnectionEnd.h"
#include "Vtl15CtsR35GsmAlarmListRead.h"
#include "Vtl15CtsR35GsmAlarmListWrite.h"
#include "Vtl15CtsR35GsmConfigurationRead.h"
#include "Vtl15CtsR35GsmConfigurationWrite.h"
#include "Vtl15CtsR35SimCardPin.h"
#include "Vtl15CtsR35SimCardPinChange.h"
#include "Vtl15CtsR35SimCardPuk.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15Ict.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

// The document the GSM status goes into: the one the user edits.
constexpr int kEditedDocument = 0;

} // namespace

// The fallback to the standard exchange is taken here once, so that the methods can use
// m_processor without a check. The transport gets no fallback and may stay null.
Vtl15CcoR35::Vtl15CcoR35(Vtl15Ict* transport, Vtl15IetR35Processor* processor, QObject* parent)
    : Vtl15Ico(parent)
    , m_transport(transport)
    , m_processor(processor ? processor : Vtl15CetR35Processor::standard())
{
}

Vtl15CcoR35::~Vtl15CcoR35() = default;

// Holds the same eleven kinds as the switch in process. A new kind has to be added in both places:
// one missing there is announced here but refused, one missing here is handled but not announced.
QSet<Vtl15Imo::Operation> Vtl15CcoR35::supportedOperations() const
{
    return {Vtl15Imo::Operation_SMSAlarmRead,         Vtl15Imo::Operation_SMSAlarmWrite,
            Vtl15Imo::Operation_AnalyzerLanguageRead, Vtl15Imo::Operation_AnalyzerLanguageWrite,
            Vtl15Imo::Operation_SimCardPinChange,     Vtl15Imo::Operation_SimCardPinEnter,
            Vtl15Imo::Operation_SimCardUnlock,        Vtl15Imo::Operation_GsmApnConfigRead,
            Vtl15Imo::Operation_GsmApnConfigWrite,    Vtl15Imo::Operation_MassStorageEnter,
            Vtl15Imo::Operation_GsmStatusRead};
}

// The kind chosen here and the concrete class of the operation are checked separately: this switch
// trusts type(), and each method then casts the object itself. An operation whose type() does not
// fit its class therefore still ends in Status_ArgumentInvalid, before a telegram is sent.
Status Vtl15CcoR35::process(Vtl15Imo& operation)
{
    switch (operation.type()) {
    case Vtl15Imo::Operation_SMSAlarmRead: return processSmsAlarmRead(operation);
    case Vtl15Imo::Operation_SMSAlarmWrite: return processSmsAlarmWrite(operation);
    case Vtl15Imo::Operation_AnalyzerLanguageRead: return processAnalyzerLanguageRead(operation);
    case Vtl15Imo::Operation_AnalyzerLanguageWrite: return processAnalyzerLanguageWrite(operation);
    case Vtl15Imo::Operation_SimCardPinChange: return processSimCardPinChange(operation);
    case Vtl15Imo::Operation_SimCardPinEnter: return processSimCardPinEnter(operation);
    case Vtl15Imo::Operation_SimCardUnlock: return processSimCardUnlock(operation);
    case Vtl15Imo::Operation_GsmApnConfigRead: return processGsmApnConfigRead(operation);
    case Vtl15Imo::Operation_GsmApnConfigWrite: return processGsmApnConfigWrite(operation);
    case Vtl15Imo::Operation_MassStorageEnter: return processMassStorageEnter(operation);
    case Vtl15Imo::Operation_GsmStatusRead: return processGsmStatusRead(operation);
    default: break;
    }
    qWarning() << "invalid operation:" << int(operation.type());
    return Status_ArgumentInvalid;
}

Status Vtl15CcoR35::processSmsAlarmRead(Vtl15Imo& operation)
{
    // The pointer form of dynamic_cast gives null for another class instead of throwing, so a
    // mismatch becomes a status.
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
    // Emptied only after the exchange has succeeded: a failed read leaves the operation's earlier
    // entries, and a repeated read does not append to them.
    read->clear();
    const Vtl15CmsR35GsmAlarmList& list = telegram.record();
    for (int i = 0; i < list.count(); ++i)
        read->append(list.number(i), list.isActive(i));
    return Status_Ok;
}

// Reads the analyzer's list, replaces its first entries with those of the operation and writes the
// whole list back. A failed read ends the operation before anything is written.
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
    // The size of the list just read is the limit. The check comes before the loop, so a list that
    // is too long is refused whole, not cut.
    if (write->count() > list.count()) {
        qWarning() << "number od sms alarm numbers exceeded maximum allowed";
        return Status_ArgumentInvalid;
    }
    // Entries past the operation's count go back as they were read. With 4 entries in the list and
    // 2 in the operation, entries 0 and 1 are replaced, and 2 and 3 keep their number and active
    // flag.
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

Status Vtl15CcoR35::processAnalyzerLanguageRead(Vtl15Imo& operation)
{
    auto* read = dynamic_cast<Vtl15CmotAnalyzerLanguageRead*>(&operation);
    if (!read) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35AnalyzerLanguageRead telegram;
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok) {
        qWarning() << "unable to read analyzer language. status: " << statusToString(sent);
        return sent;
    }
    // The language travels through the operation as a plain int; the write turns it back with a
    // cast to QLocale::Country, so both sides must keep the same numbering.
    read->setLanguage(int(telegram.record().language()));
    return Status_Ok;
}

// Changes the language in the record just read, so that whatever else the record holds is sent
// back as it came. Two exchanges are needed, and a failure of the first means that nothing is
// written.
Status Vtl15CcoR35::processAnalyzerLanguageWrite(Vtl15Imo& operation)
{
    const auto* write = dynamic_cast<const Vtl15CmotAnalyzerLanguageWrite*>(&operation);
    if (!write) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35AnalyzerLanguageRead read;
    const Status readStatus = m_processor->process(&read);
    if (readStatus != Status_Ok) {
        qWarning() << "unable to read analyzer language. status: " << statusToString(readStatus);
        return readStatus;
    }
    Vtl15CmsR35AnalyzerLanguage record = read.record();
    // The cast does no range check; the number goes into the record as the operation gives it.
    record.setLanguage(QLocale::Country(write->language()));
    Vtl15CtsR35AnalyzerLanguageWrite telegram;
    telegram.setRecord(record);
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok)
        qWarning() << "unable to write analyzer language. status: " << statusToString(sent);
    return sent;
}

// Sends the old and the new PIN in one record. The warning names only the status, since the PINs
// must stay out of the log.
Status Vtl15CcoR35::processSimCardPinChange(Vtl15Imo& operation)
{
    const auto* change = dynamic_cast<const Vtl15CmotSimCardPinChange*>(&operation);
    if (!change) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CmsR35SimCardPinChange record;
    record.setOldPin(change->oldPin());
    record.setNewPin(change->newPin());
    Vtl15CtsR35SimCardPinChange telegram;
    telegram.setRecord(record);
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok)
        qWarning() << "unable to change sim card pin. status: " << statusToString(sent);
    return sent;
}

// Sends the one PIN of the operation without checking its form here; the status of the exchange is
// the result.
Status Vtl15CcoR35::processSimCardPinEnter(Vtl15Imo& operation)
{
    const auto* enter = dynamic_cast<const Vtl15CmotSimCardPinEnter*>(&operation);
    if (!enter) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CmsR35SimCardPin record;
    record.setPin(enter->pin());
    Vtl15CtsR35SimCardPin telegram;
    telegram.setRecord(record);
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok)
        qWarning() << "unable to enter sim card pin. status: " << statusToString(sent);
    return sent;
}

// Unlocking needs the PUK and a new PIN together, so both are wrapped in one record and go out in
// a single telegram. Neither is written to the log.
Status Vtl15CcoR35::processSimCardUnlock(Vtl15Imo& operation)
{
    const auto* unlock = dynamic_cast<const Vtl15CmotSimCardUnlock*>(&operation);
    if (!unlock) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CmsR35SimCardPuk puk;
    puk.setPuk(unlock->puk());
    Vtl15CmsR35SimCardPin pin;
    pin.setPin(unlock->newPin());
    Vtl15CmsR35UnlockSimCard record;
    record.setPuk(puk);
    record.setPin(pin);
    Vtl15CtsR35SimCardPuk telegram;
    telegram.setRecord(record);
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok)
        qWarning() << "unable to unlock sim card. status: " << statusToString(sent);
    return sent;
}

// Unlike the other reads, this one puts its result into a settings document and not into the
// operation, so the cast only checks the type.
Status Vtl15CcoR35::processGsmStatusRead(Vtl15Imo& operation)
{
    if (!dynamic_cast<Vtl15CmotGsmStatusRead*>(&operation)) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    GsmStatusTelegramRead telegram;
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok) {
        qWarning().noquote() << "unable to read gsm status. " << statusToString(sent);
        return sent;
    }
    // Looked up after the exchange, so the telegram has already been sent when Status_NoResources
    // is returned.
    Vtl15IasSettingsDocuments* documents = Vtl15IasSettingsDocuments::installed();
    if (!documents) {
        qWarning().noquote() << "unable to read gsm status. " << statusToString(Status_NoResources);
        return Status_NoResources;
    }
    documents->settings(kEditedDocument).setGsmStatus(telegram.record());
    return Status_Ok;
}

// Fills the operation from the configuration record after a successful exchange; on failure its
// fields stay untouched. The password is not among the values given back.
Status Vtl15CcoR35::processGsmApnConfigRead(Vtl15Imo& operation)
{
    auto* read = dynamic_cast<Vtl15CmotGsmApnConfigRead*>(&operation);
    if (!read) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35GsmConfigurationRead telegram;
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok) {
        qWarning() << "unable to read gsm configuration. status: " << statusToString(sent);
        return sent;
    }
    read->setAddress(telegram.record().address());
    // The port is the fixed constant, not a value from the answer. A configuration read here
    // therefore passes the port check of the write.
    read->setPort(kGsmPort);
    read->setApn(telegram.record().apn());
    read->setUserName(telegram.record().username());
    return Status_Ok;
}

// Writes the configuration and then the password, each in a telegram of its own. The two do not
// form one unit: when the password fails, its status is returned although the configuration has
// already been accepted.
Status Vtl15CcoR35::processGsmApnConfigWrite(Vtl15Imo& operation)
{
    const auto* write = dynamic_cast<const Vtl15CmotGsmApnConfigWrite*>(&operation);
    if (!write) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    // The record sent below has no port set, so another port is refused up front and not silently
    // dropped.
    if (write->port() != kGsmPort) {
        qWarning() << "port number cannot be changed and must be set to:" << kGsmPort;
        return Status_ArgumentInvalid;
    }
    Vtl15CmsR35GsmConfiguration configuration;
    configuration.setAddress(write->address());
    configuration.setApn(write->apn());
    configuration.setUsername(write->userName());
    Vtl15CtsR35GsmConfigurationWrite telegram;
    telegram.setRecord(configuration);
    Status sent = m_processor->process(&telegram);
    // Returning here keeps the password from being sent after a refused configuration.
    if (sent != Status_Ok) {
        qWarning() << "unable to write gsm configuration. status: " << statusToString(sent);
        return sent;
    }
    Vtl15CmsR35ApnPassword password;
    password.setPassword(write->password());
    Vtl15CtsR35ApnPassword passwordTelegram;
    passwordTelegram.setRecord(password);
    sent = m_processor->process(&passwordTelegram);
    if (sent != Status_Ok)
        qWarning() << "unable to write apn password. status: " << statusToString(sent);
    return sent;
}

// Asks the analyzer to end the connection with the mass-storage option and closes the transport
// once that is accepted. After any failure of the telegram the transport stays open.
Status Vtl15CcoR35::processMassStorageEnter(Vtl15Imo& operation)
{
    if (!dynamic_cast<const Vtl15CmotMassStorageEnter*>(&operation)) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtsR35ConnectionEnd telegram;
    telegram.record().setOption(Vtl15CmsR35ConnectionEnd::Option_MassStorage);
    const Status sent = m_processor->process(&telegram);
    // Both conditions are needed: the status says that the operation failed, the telegram's own
    // code says that the analyzer answered with OperationError. Only this pair becomes
    // Status_TemporaryUnavailable, which tells the caller that a later try may work; other
    // failures are passed on as they are.
    if (sent == Status_OperationError
        && telegram.errorCode() == Consts::TelegramErrorCode_OperationError) {
        qWarning() << "unable to enter MassStorage mode. registartion in progress";
        return Status_TemporaryUnavailable;
    }
    if (sent != Status_Ok)
        return sent;
    // Closing comes last because the telegram above still needs the link. Without a transport the
    // accepted switch alone counts as success; with one, a failed close is returned even though
    // the analyzer has already accepted the switch.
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
