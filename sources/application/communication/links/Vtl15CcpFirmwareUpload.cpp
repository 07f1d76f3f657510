/*
 * Sends a firmware image to the analyzer as one remote file, starts the update and waits for its
 * end. uploadFirmware runs the steps in a fixed order, and the first failing status ends the run.
 * filePut cuts the image up through writeInBlocks, whose chunks go out through writeChunk, and
 * lists the remote folder before and after the transfer. m_family supplies the wait lengths, the
 * log category and the treatment of an empty file; m_progress takes the share done of each stage.
 * A stop request is polled with isTerminated during the transfer and the waits.
 */
#include "Vtl15CcpFirmwareUpload.h"

#include "BlockWrites.h"
#include "Vtl15AnalyzerState.h"
#include "Vtl15CepProgressMessenger.h"
#include "Vtl15Ict.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>

namespace Vtl15 {

namespace {

using Stage = Vtl15CepProgressCommander;

// Surrounding blanks are ignored on both sides, so a padded name in a listing still matches. Upper
// and lower case stay different.
bool sameName(const Vtl15CmsR26FileName& a, const Vtl15CmsR26FileName& b)
{
    return a.name().trimmed() == b.name().trimmed()
        && a.extension().trimmed() == b.extension().trimmed();
}

} // namespace

Vtl15CcpFirmwareUpload::Vtl15CcpFirmwareUpload(Vtl15Ict* transport, const Family& family,
                                               QObject* parent)
    : Vtl15Icp(transport, parent)
    , m_family(family)
{
    // Progress set on m_progress reaches listeners as this object's own signal, so they need not
    // know the commander.
    connect(&m_progress, &Vtl15CepProgressCommander::signalUploadProgress, this,
            &Vtl15Icp::signalUploadProgress);
}

Vtl15CcpFirmwareUpload::~Vtl15CcpFirmwareUpload() = default;

Vtl15CmsR26FileName Vtl15CcpFirmwareUpload::firmwareFileName()
{
    return Vtl15CmsR26FileName(QStringLiteral("FIRMWARE"), QStringLiteral("PQF"));
}

// A missing path, a folder or an unreadable file gives Status_OpenError before the size is looked
// at. Both size limits are themselves accepted.
Status Vtl15CcpFirmwareUpload::checkImage(const QString& path)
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

Status Vtl15CcpFirmwareUpload::uploadData(const Vtl15Imd& descriptor, const QString& source)
{
    return uploadFirmware(descriptor, source);
}

// The order matters: the image and the analyzer's state are checked before the remote file is
// touched, the update is triggered only after filePut has confirmed the stored size, and the
// session is closed only after the wait has succeeded.
Status Vtl15CcpFirmwareUpload::uploadFirmware(const Vtl15Imd& descriptor, const QString& path)
{
    Q_UNUSED(descriptor)
    const Category category = m_family.category;
    const Vtl15CepProgressMessenger messenger(&m_progress);
    qCDebug(category) << "Uploading firmware";
    // Nothing goes to the analyzer before the image is known to be sendable.
    const Status image = checkImage(path);
    if (image != Status_Ok)
        return image;
    if (!transport() || !transport()->closeIfLost()) {
        qWarning() << "Transfer not connected";
        return Status_NotConnected;
    }

    qCDebug(category) << "Waiting for analyzer to enter STOPPED state";
    int state = AnalyzerState_Unknown;
    // The state is read once, with no polling: an analyzer that is not stopped at this moment
    // gives Status_NotReady at once, and the caller has to start the upload again.
    const Status stateRead = readAnalyzerState(state);
    if (stateRead != Status_Ok) {
        qWarning() << "Unable to get state. Status:" << statusToString(stateRead);
        return stateRead;
    }
    if (state != AnalyzerState_Stopped) {
        qWarning() << "Analyzer must be in 'STOPPED' state. State:" << state;
        return Status_NotReady;
    }
    qCDebug(category) << "Analyzer in STOPPED state";
    m_progress.setStageProgress(Stage::Stage_Check, 1.0f);

    // The capabilities give the block size for the transfer, so without them the upload ends
    // before the remote file is removed or created.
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
    qCDebug(category) << "Firmware file content written";
    m_progress.setStageProgress(Stage::Stage_Transfer, 1.0f);

    qCDebug(category) << "Triggering update procedure";
    const Status triggered = triggerFirmwareUpdate();
    if (triggered != Status_Ok) {
        qWarning() << "Unable to trigger firmware update. Status:" << statusToString(triggered);
        return triggered;
    }
    qCDebug(category) << "Waiting for analyzer to finish update procedure";
    const Status waited = waitForFirmwareUpdateToFinish();
    if (waited != Status_Ok) {
        qWarning() << "Unable to finish firmware update procedure. Status:"
                   << statusToString(waited);
        return waited;
    }
    m_progress.setStageProgress(Stage::Stage_Update, 1.0f);

    // By now the update has finished, so a failing status from here concerns the session and not
    // the firmware.
    const Status closed = transport()->close(true);
    if (closed != Status_Ok) {
        qWarning() << "Unable to terminate session with device. Status:" << statusToString(closed);
        return closed;
    }
    m_progress.setStageProgress(Stage::Stage_Close, 1.0f);
    qCDebug(category) << "Firmware uploaded";
    return Status_Ok;
}

// On a failed listing, found and size keep the caller's values; size is also left alone when no
// entry matches. The first match ends the search.
Status Vtl15CcpFirmwareUpload::findRemoteFile(const Vtl15CmsR26FileName& remote, bool& found,
                                              qint64& size)
{
    QList<Vtl15CmsR26FileNameSizeDateTime> entries;
    const Status listed = listDirectory(entries);
    if (listed != Status_Ok) {
        qWarning() << "Unable to list directory content. Status:" << statusToString(listed);
        return listed;
    }
    found = false;
    for (const Vtl15CmsR26FileNameSizeDateTime& entry : qAsConst(entries)) {
        if (sameName(entry.fileName(), remote)) {
            found = true;
            size = entry.sizeDateTime().size();
            break;
        }
    }
    return Status_Ok;
}

// Sends size bytes of the source from offset. The chunk is gathered completely before writeFile is
// called, so a source that fails halfway sends nothing of that chunk.
Status Vtl15CcpFirmwareUpload::writeChunk(QFile& file, const Vtl15CmsR26FileName& remote,
                                          qint64 offset, int size)
{
    // A chunk that would reach past the end of the source is refused here, before the read loop.
    if (file.size() - offset < size)
        return Status_ArgumentInvalid;
    if (!file.seek(offset)) {
        qWarning() << "Unable to seek file";
        return Status_ReadError;
    }
    // A read that brings nothing ends the chunk as a read error instead of trying again forever.
    QByteArray bytes;
    // One read may bring fewer bytes than asked for, so the loop asks for the remainder: for a
    // size of 512, a first read of 300 is followed by a request for 212.
    while (bytes.size() < size) {
        const QByteArray piece = file.read(size - bytes.size());
        if (piece.isEmpty()) {
            qWarning() << "Unable to read source file chunk. Status:"
                       << statusToString(Status_ReadError);
            return Status_ReadError;
        }
        bytes.append(piece);
    }
    const Status written = writeFile(remote, offset, bytes);
    if (written != Status_Ok)
        qWarning() << "Unable to write to file. Status:" << statusToString(written);
    return written;
}

// Replaces the remote file with the one at path: remove an old copy, create, write in blocks,
// close, then list the folder again to compare sizes. Status_Ok therefore means that the analyzer
// lists the file with the full length.
Status Vtl15CcpFirmwareUpload::filePut(const Vtl15CmsR26FileName& remote, const QString& path,
                                       int blockSize)
{
    const Category category = m_family.category;
    qCDebug(category) << "Uploading file to remote device";
    // writeInBlocks would take such a size as no whole blocks and pass the entire file on as a
    // single write.
    if (blockSize <= 0) {
        qCDebug(category) << "invalid block size:" << blockSize;
        return Status_ArgumentInvalid;
    }
    bool exists = false;
    qint64 existing = 0;
    // made carries the status through the three steps, each of which runs only while it is still
    // Ok. An existing file is removed first, so the new one does not start from old content.
    Status made = findRemoteFile(remote, exists, existing);
    if (made == Status_Ok && exists) {
        qCDebug(category) << "Removing file from remote device";
        made = removeFile(remote);
    }
    if (made == Status_Ok) {
        qCDebug(category) << "Creating file on remote device";
        made = createFile(remote);
    }
    if (made != Status_Ok) {
        qWarning() << "Unable to create file. Status:" << statusToString(made);
        return made;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Unable to open file" << path;
        return Status_OpenError;
    }
    const qint64 total = file.size();
    m_progress.setStageProgress(Stage::Stage_Transfer, 0.05f);
    qint64 position = 0;
    // position is shared by reference with writeInBlocks, which resets it to 0 and reads it for
    // the tail. It moves on only after a successful write, so the warning names the offset at
    // which the failing chunk began.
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
        total, blockSize, m_family.emptyAsOneWrite, chunk,
        [this](float share) { m_progress.setStageProgress(Stage::Stage_Transfer, 0.8f * share); },
        [this] { return isTerminated(); }, position);
    if (put != Status_Ok)
        return put;
    m_progress.setStageProgress(Stage::Stage_Transfer, 0.95f);
    // writeInBlocks also returns Ok after a stop, with position short of total. Only a short
    // position without a stop is a write error; the stop is reported further down.
    if (position < total && !isTerminated()) {
        qWarning() << "Wrong number of data written";
        return Status_WriteError;
    }
    file.close();
    // The remote file is closed after a stop as well, before Status_Terminated is returned. If
    // closing fails, that status is returned instead.
    const Status closed = closeFile(remote);
    if (closed != Status_Ok) {
        qWarning() << "Unable to close file. Status:" << statusToString(closed);
        return closed;
    }
    if (isTerminated()) {
        qCDebug(category) << "Operation"
                          << "filePut"
                          << "terminated";
        return Status_Terminated;
    }

    bool found = false;
    qint64 written = 0;
    // The folder is listed again because successful writes alone do not show what was stored: the
    // name has to be present and its size equal to the source's.
    const Status listed = findRemoteFile(remote, found, written);
    if (listed != Status_Ok)
        return listed;
    if (!found) {
        qWarning().noquote() << "File" << remote.fullName()
                             << "does not exist. Status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }
    if (written != total) {
        qWarning() << "Invalid remote file size."
                   << "Expected:" << total << "Actual:" << written
                   << "Status:" << statusToString(Status_SizeInvalid);
        return Status_SizeInvalid;
    }
    m_progress.setStageProgress(Stage::Stage_Transfer, 1.0f);
    return Status_Ok;
}

// Last look at the stop request before the update starts. A stop seen later only ends the waiting,
// as nothing here calls a started update back.
Status Vtl15CcpFirmwareUpload::triggerFirmwareUpdate()
{
    if (isTerminated()) {
        qCDebug(m_family.category) << "Operation"
                                   << "triggerFirmwareUpdate"
                                   << "terminated";
        return Status_Terminated;
    }
    const Status sent = startUpdate();
    if (sent != Status_Ok)
        qWarning() << "Unable to trigger firmware update. Status:" << statusToString(sent);
    return sent;
}

// Waits in two phases: quietSteps pauses in which the analyzer is not asked, then up to checkSteps
// checks with a pause after each one that fails. With 10 and 30 steps of 1000 ms, the pauses add
// up to at most 40 s, plus the time the checks take.
Status Vtl15CcpFirmwareUpload::waitForFirmwareUpdateToFinish()
{
    const Category category = m_family.category;
    const int quietSteps = m_family.quietSteps;
    const int checkSteps = m_family.checkSteps;
    const float steps = float(quietSteps + checkSteps);
    // The stop request is looked at before each pause, so it is noticed after one step at the
    // latest.
    for (int i = 0; i < quietSteps && !isTerminated(); ++i) {
        m_progress.setStageProgress(Stage::Stage_Update, float(i) / steps);
        QThread::msleep(ulong(m_waitStepMs));
    }
    // Called once between the two phases, and left out after a stop.
    if (!isTerminated())
        quietWaitEnded();
    bool finished = false;
    for (int n = 1; n <= checkSteps && !isTerminated() && !finished; ++n) {
        beforeCheck();
        // The share continues where the quiet phase ended: with 10 quiet and 30 check steps that
        // phase reaches 9/40, the first check shows 10/40 and the last 39/40. Full progress is set
        // only after success.
        m_progress.setStageProgress(Stage::Stage_Update, float(n + quietSteps - 1) / steps);
        finished = isFirmwareUpdateFinished();
        qCDebug(category).noquote()
            << QStringLiteral("  Check if finished: %1/%2. Finished: %3")
                   .arg(n, 3)
                   .arg(checkSteps, 3)
                   .arg(finished ? QStringLiteral("true") : QStringLiteral("false"));
        if (finished)
            qCDebug(category) << "Analyzer firmware updated";
        else
            QThread::msleep(ulong(m_waitStepMs));
    }
    // A stop is tested before the result, so it gives Status_Terminated even when the last check
    // found the update finished.
    if (isTerminated()) {
        qCDebug(category) << "Operation"
                          << "waitForFirmwareUpdateToFinish"
                          << "terminated";
        return Status_Terminated;
    }
    // The checks are used up without success. The update may still be running on the analyzer,
    // since only the waiting has ended.
    if (!finished) {
        qCDebug(category) << "Unable to finish firmware update procedure";
        return Status_NotReady;
    }
    m_progress.setStageProgress(Stage::Stage_Update, 1.0f);
    return Status_Ok;
}

} // namespace Vtl15
