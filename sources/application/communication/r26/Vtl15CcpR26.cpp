#include "Vtl15CcpR26.h"

#include "BlockWrites.h"
#include "R26DriversLogging.h"
#include "Vtl15CegR26AnalyzerStateMapper.h"
#include "Vtl15CepProgressMessenger.h"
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
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>

namespace Vtl15 {

namespace {

using Stage = Vtl15CepProgressCommander;

bool sameName(const Vtl15CmsR26FileName& a, const Vtl15CmsR26FileName& b)
{
    return a.name().trimmed() == b.name().trimmed()
        && a.extension().trimmed() == b.extension().trimmed();
}

} // namespace

Vtl15CcpR26::Vtl15CcpR26(Vtl15Ict* transport, QObject* parent)
    : Vtl15Icp(transport, parent)
{
    connect(&m_progress, &Vtl15CepProgressCommander::signalUploadProgress, this,
            &Vtl15Icp::signalUploadProgress);
}

Vtl15CcpR26::~Vtl15CcpR26() = default;

Vtl15CmsR26FileName Vtl15CcpR26::firmwareFileName()
{
    return Vtl15CmsR26FileName(QStringLiteral("FIRMWARE"), QStringLiteral("PQF"));
}

Status Vtl15CcpR26::checkImage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        qWarning() << "firmware image not readable:" << path;
        return Status_OpenError;
    }
    if (info.size() < kMinimumImageBytes || info.size() > kMaximumImageBytes) {
        qWarning() << "invalid firmware image size:" << info.size();
        return Status_SizeInvalid;
    }
    return Status_Ok;
}

Status Vtl15CcpR26::uploadData(const Vtl15Imd& descriptor, const QString& source)
{
    return uploadFirmware(descriptor, source);
}

Status Vtl15CcpR26::sendTelegram(Vtl15ItgR26& telegram)
{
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
    AnalyzerState mapped = AnalyzerState_Unknown;
    if (!Vtl15CegR26AnalyzerStateMapper::toAnalyzerState(telegram.analyzerState().state(),
                                                         mapped)) {
        qWarning() << "invalid analyzer state:" << int(telegram.analyzerState().state());
        return Status_ArgumentInvalid;
    }
    state = int(mapped);
    return Status_Ok;
}

Status Vtl15CcpR26::uploadFirmware(const Vtl15Imd& descriptor, const QString& path)
{
    Q_UNUSED(descriptor)
    const Vtl15CepProgressMessenger messenger(&m_progress);
    qCDebug(lcCommunicationR26) << "Uploading firmware";
    // Nothing goes to the analyzer before the image is known to be sendable.
    const Status image = checkImage(path);
    if (image != Status_Ok)
        return image;
    if (!transport() || !transport()->closeIfLost()) {
        qWarning() << "Transfer not connected";
        return Status_NotConnected;
    }

    qCDebug(lcCommunicationR26) << "Waiting for analyzer to enter STOPPED state";
    int state = AnalyzerState_Unknown;
    const Status stateRead = readAnalyzerState(state);
    if (stateRead != Status_Ok) {
        qWarning() << "Unable to get state. Status:" << statusToString(stateRead);
        return stateRead;
    }
    if (state != AnalyzerState_Stopped) {
        qWarning() << "Analyzer must be in 'STOPPED' state. State:" << state;
        return Status_NotReady;
    }
    m_progress.setStageProgress(Stage::Stage_Check, 0.5f);
    qCDebug(lcCommunicationR26) << "Analyzer in STOPPED state";
    m_progress.setStageProgress(Stage::Stage_Check, 1.0f);

    const Vtl15ImtcCapabilities* capabilities = transport()->capabilities();
    if (!capabilities) {
        qWarning() << "unable to obtain transfer capabilities";
        return Status_NotFound;
    }
    const Status put = filePut(firmwareFileName(), path, capabilities->blockSize());
    if (put != Status_Ok) {
        qWarning() << "Unable to put file on remote device. Status:" << statusToString(put);
        return put;
    }
    qCDebug(lcCommunicationR26) << "Firmware file content written";
    m_progress.setStageProgress(Stage::Stage_Transfer, 1.0f);

    qCDebug(lcCommunicationR26) << "Triggering update procedure";
    const Status triggered = triggerFirmwareUpdate();
    if (triggered != Status_Ok) {
        qWarning() << "Unable to trigger firmware update. Status:" << statusToString(triggered);
        return triggered;
    }
    qCDebug(lcCommunicationR26) << "Waiting for analyzer to finish update procedure";
    const Status waited = waitForFirmwareUpdateToFinish();
    if (waited != Status_Ok) {
        qWarning() << "Unable to finish firmware update procedure. Status:"
                   << statusToString(waited);
        return waited;
    }
    m_progress.setStageProgress(Stage::Stage_Update, 1.0f);

    const Status closed = transport()->close(true);
    if (closed != Status_Ok) {
        qWarning() << "Unable to terminate session with device. Status:" << statusToString(closed);
        return closed;
    }
    m_progress.setStageProgress(Stage::Stage_Close, 1.0f);
    qCDebug(lcCommunicationR26) << "Firmware uploaded";
    return Status_Ok;
}

Status Vtl15CcpR26::findRemoteFile(const Vtl15CmsR26FileName& remote, bool& found, qint64& size)
{
    Vtl15CttR26DirectoryList list;
    const Status listed = sendTelegram(list);
    if (listed != Status_Ok) {
        qWarning() << "Unable to list directory content. Status:" << statusToString(listed);
        return listed;
    }
    found = false;
    for (const Vtl15CmsR26FileNameSizeDateTime& entry : list.directoryList().entries()) {
        if (sameName(entry.fileName(), remote)) {
            found = true;
            size = entry.sizeDateTime().size();
            break;
        }
    }
    return Status_Ok;
}

Status Vtl15CcpR26::writeChunk(QFile& file, const Vtl15CmsR26FileName& remote, qint64 offset,
                               int size)
{
    if (file.size() - offset < size)
        return Status_ArgumentInvalid;
    if (!file.seek(offset)) {
        qWarning() << "Unable to seek file";
        return Status_ReadError;
    }
    // A read that brings nothing ends the chunk as a read error instead of trying again forever.
    QByteArray bytes;
    while (bytes.size() < size) {
        const QByteArray piece = file.read(size - bytes.size());
        if (piece.isEmpty()) {
            qWarning() << "Unable to read source file chunk. Status:"
                       << statusToString(Status_ReadError);
            return Status_ReadError;
        }
        bytes.append(piece);
    }
    Vtl15CmaR26FileWrite record;
    record.setFileName(remote);
    record.setData(bytes);
    if (!record.seekInfo().setOffsetAndSize(quint32(offset), quint32(size)))
        return Status_ArgumentInvalid;
    Vtl15CttR26FileWrite telegram;
    telegram.setFileWrite(record);
    const Status written = sendTelegram(telegram);
    if (written != Status_Ok)
        qWarning() << "Unable to write to file. Status:" << statusToString(written);
    return written;
}

Status Vtl15CcpR26::filePut(const Vtl15CmsR26FileName& remote, const QString& path, int blockSize)
{
    qCDebug(lcCommunicationR26) << "Uploading file to remote device";
    if (blockSize <= 0) {
        qCDebug(lcCommunicationR26) << "invalid block size:" << blockSize;
        return Status_ArgumentInvalid;
    }
    bool exists = false;
    qint64 existing = 0;
    Status made = findRemoteFile(remote, exists, existing);
    if (made == Status_Ok && exists) {
        qCDebug(lcCommunicationR26) << "Removing file from remote device";
        Vtl15CttR26FileRemove remove;
        remove.setFileRemove(Vtl15CmaR26FileRemove(remote));
        made = sendTelegram(remove);
    }
    if (made == Status_Ok) {
        qCDebug(lcCommunicationR26) << "Creating file on remote device";
        Vtl15CttR26FileCreate create;
        create.setFileName(remote);
        made = sendTelegram(create);
    }
    if (made != Status_Ok) {
        qWarning() << "Unable to create file. Status:" << statusToString(made);
        return made;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Unable to open file";
        return Status_OpenError;
    }
    const qint64 total = file.size();
    m_progress.setStageProgress(Stage::Stage_Transfer, 0.05f);
    qint64 position = 0;
    auto chunk = [&](int size) {
        const Status status = writeChunk(file, remote, position, size);
        if (status != Status_Ok) {
            qWarning() << "Unable to write chunk"
                       << "Offset:" << position << "Size:" << size
                       << "Status:" << statusToString(status);
            return status;
        }
        position += size;
        return Status_Ok;
    };
    m_progress.setStageProgress(Stage::Stage_Transfer, 0.1f);
    const Status put = writeInBlocks(
        total, blockSize, true, chunk,
        [this](float share) { m_progress.setStageProgress(Stage::Stage_Transfer, 0.8f * share); },
        [this] { return isTerminated(); }, position);
    if (put != Status_Ok)
        return put;
    m_progress.setStageProgress(Stage::Stage_Transfer, 0.95f);
    if (position < total && !isTerminated()) {
        qWarning() << "Wrong number of data written";
        return Status_WriteError;
    }
    file.close();
    Vtl15CttR26FileClose close;
    close.setFileName(remote);
    const Status closed = sendTelegram(close);
    if (closed != Status_Ok) {
        qWarning() << "Unable to close file. Status:" << statusToString(closed);
        return closed;
    }
    if (isTerminated()) {
        qCDebug(lcCommunicationR26) << "Operation"
                                    << "filePut"
                                    << "terminated";
        return Status_Terminated;
    }

    bool found = false;
    qint64 written = 0;
    const Status listed = findRemoteFile(remote, found, written);
    if (listed != Status_Ok)
        return listed;
    if (!found) {
        qWarning().noquote() << "File" << remote.fullName()
                             << "does not exist. Status:" << statusToString(Status_Ok);
        return Status_NotFound;
    }
    if (written != total) {
        qWarning() << "Invalid remote file size."
                   << "Expected:" << written << "Actual:" << total
                   << "Status:" << statusToString(Status_Ok);
        return Status_SizeInvalid;
    }
    m_progress.setStageProgress(Stage::Stage_Transfer, 1.0f);
    return Status_Ok;
}

Status Vtl15CcpR26::triggerFirmwareUpdate()
{
    if (isTerminated()) {
        qCDebug(lcCommunicationR26) << "Operation"
                                    << "triggerFirmwareUpdate"
                                    << "terminated";
        return Status_Terminated;
    }
    Vtl15CtcR26FirmwareUpdateStart update;
    const Status sent = sendTelegram(update);
    if (sent != Status_Ok)
        qWarning() << "Unable to trigger firmware update. Status:" << statusToString(sent);
    return sent;
}

bool Vtl15CcpR26::isUpdateFinished()
{
    Vtl15CtcR26VersionGet version;
    return transport()->processTelegram(&version, false) == Status_Ok;
}

Status Vtl15CcpR26::waitForFirmwareUpdateToFinish()
{
    const float steps = float(kQuietSteps + kCheckSteps);
    for (int i = 0; i < kQuietSteps && !isTerminated(); ++i) {
        m_progress.setStageProgress(Stage::Stage_Update, float(i) / steps);
        QThread::msleep(ulong(m_waitStepMs));
    }
    bool finished = false;
    for (int n = 1; n <= kCheckSteps && !isTerminated() && !finished; ++n) {
        m_progress.setStageProgress(Stage::Stage_Update, float(n + kQuietSteps - 1) / steps);
        finished = isUpdateFinished();
        qCDebug(lcCommunicationR26).noquote()
            << QStringLiteral("  Check if finished: %1/%2. Finished: %3")
                   .arg(n, 3)
                   .arg(kCheckSteps, 3)
                   .arg(finished ? QStringLiteral("true") : QStringLiteral("false"));
        if (finished)
            qCDebug(lcCommunicationR26) << "Analyzer firmware updated";
        else
            QThread::msleep(ulong(m_waitStepMs));
    }
    if (isTerminated()) {
        qCDebug(lcCommunicationR26) << "Operation"
                                    << "waitForFirmwareUpdateToFinish"
                                    << "terminated";
        return Status_Terminated;
    }
    if (!finished) {
        qCDebug(lcCommunicationR26) << "Unable to finish firmware update procedure";
        return Status_NotReady;
    }
    m_progress.setStageProgress(Stage::Stage_Update, 1.0f);
    return Status_Ok;
}

} // namespace Vtl15
