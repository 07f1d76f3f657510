/*
 * Turns the steps of a firmware upload into single R26 telegrams: state query, directory listing,
 * file create, write, close and remove, and the update trigger. These steps go through
 * sendTelegram, which folds a link failure and a refusal by the analyzer into one Status, so a
 * caller has a single result to test. The check for a finished update is the exception and asks
 * the transport directly. No state is kept here between the steps.
 */
#include "Vtl15CcpR26.h"

#include "R26DriversLogging.h"
#include "Vtl15AnalyzerState.h"
#include "Vtl15CegR26AnalyzerStateMapper.h"
#include "Vtl15CmaR26FileWrite.h"
#include "Vtl15CtcR26FirmwareUpdateStart.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15CttR26FileClose.h"
#include "Vtl15CttR26FileCreate.h"
#include "Vtl15CttR26FileRemove.h"
#include "Vtl15CttR26FileWrite.h"
#include "Vtl15Ict.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CcpR26::Vtl15CcpR26(Vtl15Ict* transport, QObject* parent)
    : Vtl15CcpFirmwareUpload(transport, Family{kQuietSteps, kCheckSteps, true, &lcCommunicationR26},
                             parent)
{
}

Vtl15CcpR26::~Vtl15CcpR26() = default;

Status Vtl15CcpR26::sendTelegram(Vtl15ItgR26& telegram)
{
    // The transport's status only says that the exchange worked. The answer carries its own
    // operation status, which is tested next, so both must be Ok before a step counts as done.
    const Status sent = transport()->processTelegram(&telegram, true);
    if (sent != Status_Ok) {
        qWarning() << "Unable to process telegram. status:" << statusToString(sent);
        return sent;
    }
    if (telegram.operationStatusValue() != Vtl15ItgR26::OperationStatus_Ok) {
        qWarning().noquote() << "Operatation status:"
                             << operationStatusName(telegram.operationStatusValue());
        return Status_OperationError;
    }
    return Status_Ok;
}

Status Vtl15CcpR26::readAnalyzerState(int& state)
{
    Vtl15CtcR26StateGet telegram;
    const Status sent = sendTelegram(telegram);
    if (sent != Status_Ok) {
        qWarning() << "Unable to get state. Status:" << statusToString(sent);
        return sent;
    }
    // The mapper fills a local value, so state is written only when the telegram went through and
    // the raw state is a known one.
    AnalyzerState mapped = AnalyzerState_Unknown;
    if (!Vtl15CegR26AnalyzerStateMapper::toAnalyzerState(telegram.analyzerState().state(),
                                                         mapped)) {
        qWarning() << "invalid analyzer state:" << int(telegram.analyzerState().state());
        return Status_ArgumentInvalid;
    }
    state = int(mapped);
    return Status_Ok;
}

Status Vtl15CcpR26::listDirectory(QList<Vtl15CmsR26FileNameSizeDateTime>& entries)
{
    Vtl15CttR26DirectoryList list;
    const Status listed = sendTelegram(list);
    // On a failure entries keeps what the caller had in it, so the status must be looked at before
    // the list.
    if (listed == Status_Ok)
        entries = list.directoryList().entries();
    return listed;
}

Status Vtl15CcpR26::removeFile(const Vtl15CmsR26FileName& remote)
{
    Vtl15CttR26FileRemove remove;
    remove.setFileRemove(Vtl15CmaR26FileRemove(remote));
    return sendTelegram(remove);
}

Status Vtl15CcpR26::createFile(const Vtl15CmsR26FileName& remote)
{
    Vtl15CttR26FileCreate create;
    create.setFileName(remote);
    return sendTelegram(create);
}

Status Vtl15CcpR26::writeFile(const Vtl15CmsR26FileName& remote, qint64 offset,
                              const QByteArray& bytes)
{
    Vtl15CmaR26FileWrite record;
    record.setFileName(remote);
    record.setData(bytes);
    // The seek info carries the position and length of this block. A refused pair ends the write
    // before anything is sent.
    if (!record.seekInfo().setOffsetAndSize(quint32(offset), quint32(bytes.size())))
        return Status_ArgumentInvalid;
    Vtl15CttR26FileWrite telegram;
    telegram.setFileWrite(record);
    return sendTelegram(telegram);
}

Status Vtl15CcpR26::closeFile(const Vtl15CmsR26FileName& remote)
{
    Vtl15CttR26FileClose close;
    close.setFileName(remote);
    return sendTelegram(close);
}

Status Vtl15CcpR26::startUpdate()
{
    Vtl15CtcR26FirmwareUpdateStart update;
    return sendTelegram(update);
}

bool Vtl15CcpR26::isFirmwareUpdateFinished()
{
    Vtl15CtcR26VersionGet version;
    // Sent without repeats and judged by the link result alone, unlike sendTelegram.
    return transport()->processTelegram(&version, false) == Status_Ok;
}

} // namespace Vtl15
