#include "Vtl15CcpR35.h"

#include "R35DriversLogging.h"
#include "Vtl15AnalyzerState.h"
#include "Vtl15CegR35AnalyzerStateMapper.h"
#include "Vtl15CtfR35Create.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "Vtl15CtfR35FileClose.h"
#include "Vtl15CtfR35FileWrite.h"
#include "Vtl15CtfR35Remove.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15CtsR35FirmwareUpdate.h"
#include "Vtl15Ict.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

} // namespace

Vtl15CcpR35::Vtl15CcpR35(Vtl15Ict* transport, QObject* parent)
    : Vtl15CcpFirmwareUpload(transport,
                             Family{kQuietSteps, kCheckSteps, false, &lcCommunicationR35}, parent)
{
}

Vtl15CcpR35::~Vtl15CcpR35() = default;

Status Vtl15CcpR35::exchange(Vtl15ItgR35& telegram)
{
    const Status sent = transport()->processTelegram(&telegram, true);
    if (sent != Status_Ok) {
        qWarning() << "Unable to process telegram. status:" << statusToString(sent);
        return sent;
    }
    if (telegram.errorCode() != Consts::TelegramErrorCode_Ok) {
        qWarning().noquote() << "Error code:" << Consts::errorCodeName(telegram.errorCode());
        return Status_OperationError;
    }
    return Status_Ok;
}

Status Vtl15CcpR35::readAnalyzerState(int& state)
{
    Vtl15CtsR35AnalyzerStatus status;
    const Status sent = exchange(status);
    if (sent != Status_Ok) {
        qWarning() << "Unable to get state. Status:" << statusToString(sent);
        return sent;
    }
    AnalyzerState mapped = AnalyzerState_Unknown;
    if (!Vtl15CegR35AnalyzerStateMapper::toAnalyzerState(int(status.record().analyzerState()),
                                                         mapped)) {
        qWarning() << "invalid analyzer state:" << int(status.record().analyzerState());
        return Status_ArgumentInvalid;
    }
    state = int(mapped);
    return Status_Ok;
}

Status Vtl15CcpR35::listDirectory(QList<Vtl15CmsR26FileNameSizeDateTime>& entries)
{
    Vtl15CtfR35CurrentDirectoryList list;
    const Status listed = exchange(list);
    if (listed == Status_Ok)
        entries = list.record().entries();
    return listed;
}

Status Vtl15CcpR35::removeFile(const Vtl15CmsR26FileName& remote)
{
    Vtl15CtfR35Remove remove;
    remove.setRecord(remote);
    return exchange(remove);
}

Status Vtl15CcpR35::createFile(const Vtl15CmsR26FileName& remote)
{
    Vtl15CtfR35Create create;
    create.setRecord(remote);
    return exchange(create);
}

Status Vtl15CcpR35::writeFile(const Vtl15CmsR26FileName& remote, qint64 offset,
                              const QByteArray& bytes)
{
    Vtl15CmfR35FileWrite record;
    record.setFileName(remote);
    record.setData(bytes);
    if (!record.seekInfo().setOffsetAndSize(quint32(offset), quint32(bytes.size())))
        return Status_ArgumentInvalid;
    Vtl15CtfR35FileWrite telegram;
    telegram.setRecord(record);
    return exchange(telegram);
}

Status Vtl15CcpR35::closeFile(const Vtl15CmsR26FileName& remote)
{
    Vtl15CtfR35FileClose close;
    close.setRecord(remote);
    return exchange(close);
}

Status Vtl15CcpR35::startUpdate()
{
    Vtl15CtsR35FirmwareUpdate update;
    return exchange(update);
}

bool Vtl15CcpR35::isFirmwareUpdateFinished()
{
    Vtl15CtsR35AnalyzerInfo info;
    return transport()->processTelegram(&info, false) == Status_Ok;
}

} // namespace Vtl15
