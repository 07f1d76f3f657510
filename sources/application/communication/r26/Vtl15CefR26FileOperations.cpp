/*
 * Turns each file operation into one R26 telegram: fill it, send it through exchange() and, where
 * something is read, take the answer from the same telegram. Chunk transfers check their window
 * before anything is sent, and writes choose between two telegram types by the present unit's link
 * and firmware. The class keeps only the processor and no note of open files, so the order of
 * create, chunks and close is up to the caller.
 */
#include "Vtl15CefR26FileOperations.h"

#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CetR26Processor.h"
#include "Vtl15CmaR26DirectoryChange.h"
#include "Vtl15CmaR26FileRead.h"
#include "Vtl15CmaR26FileRemove.h"
#include "Vtl15CmaR26FileWrite.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15CttR26CurrentDirectoryChange.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15CttR26FileClose.h"
#include "Vtl15CttR26FileCreate.h"
#include "Vtl15CttR26FileRead.h"
#include "Vtl15CttR26FileRemove.h"
#include "Vtl15CttR26FileWrite.h"
#include "Vtl15CttR26FileWriteXr9.h"
#include "Vtl15IcgAnalyzerValidator.h"

#include <QtCore/QDebug>

#include <limits>
#include <utility>

namespace Vtl15 {

namespace {

const char* const kDirectoryFailure = "unable to process telegram. status: ";

// The seek records carry 32-bit values.
bool fitsWindow(qint64 offset, qint64 size)
{
    // Both limits are inclusive: 4294967295 passes, while 4294967296 is refused because the later
    // cast to quint32 would turn it into 0.
    return offset >= 0 && size >= 0 && offset <= std::numeric_limits<quint32>::max()
        && size <= std::numeric_limits<quint32>::max();
}

} // namespace

// After construction m_processor is never null, so exchange() uses it unchecked. A processor
// passed in must outlive this object.
Vtl15CefR26FileOperations::Vtl15CefR26FileOperations(Vtl15IetR26Processor* processor,
                                                     TerminationCheck terminated)
    : Vtl15IefFileOperations(std::move(terminated))
    , m_processor(processor != nullptr ? processor : Vtl15CetR26Processor::standard())
{
}

// Logs a failure in the words of the operation and returns the status unchanged. Callers must see
// Status_Ok before they read an answer out of the telegram.
Status Vtl15CefR26FileOperations::exchange(Vtl15ItgR26& telegram, const char* failure)
{
    const Status sent = m_processor->process(&telegram);
    if (sent != Status_Ok)
        qWarning().noquote() << failure << statusToString(sent);
    return sent;
}

Status Vtl15CefR26FileOperations::createFile(const Vtl15CmsR26FileName& name)
{
    Vtl15CttR26FileCreate telegram;
    telegram.setFileName(name);
    return exchange(telegram, "Unable to create file. Status:");
}

Status Vtl15CefR26FileOperations::removeFile(const Vtl15CmsR26FileName& name)
{
    Vtl15CmaR26FileRemove record;
    record.setFileName(name);
    Vtl15CttR26FileRemove telegram;
    telegram.setFileRemove(record);
    return exchange(telegram, "Unable to remove file. Status:");
}

Status Vtl15CefR26FileOperations::closeFile(const Vtl15CmsR26FileName& name)
{
    Vtl15CttR26FileClose telegram;
    telegram.setFileName(name);
    return exchange(telegram, "Unable to close file. Status:");
}

Status Vtl15CefR26FileOperations::listDirectory(QList<Vtl15CmsR26FileNameSizeDateTime>& entries)
{
    Vtl15CttR26DirectoryList telegram;
    const Status sent = exchange(telegram, "Unable to list directory content. Status:");
    // Success replaces the caller's list rather than adding to it; a failure leaves it as it was.
    if (sent == Status_Ok)
        entries = telegram.directoryList().entries();
    return sent;
}

Status Vtl15CefR26FileOperations::currentDirectoryPrint(QString& path)
{
    Vtl15CmaR26DirectoryChange record;
    // The same telegram type serves for asking and for changing the directory. The command in the
    // record decides which, and the answered path is read back from the telegram, not from this
    // local record.
    record.setCommand(Vtl15CmaR26DirectoryChange::Command_CurrentDirectory);
    Vtl15CttR26CurrentDirectoryChange telegram;
    telegram.setDirectoryChange(record);
    const Status sent = exchange(telegram, kDirectoryFailure);
    if (sent == Status_Ok) {
        const QString answered = telegram.directoryChange().path();
        path = answered.isEmpty() ? QStringLiteral("/") : answered;
    }
    return sent;
}

Status Vtl15CefR26FileOperations::currentDirectoryChange(const QString& name)
{
    Vtl15CmaR26DirectoryChange record;
    record.setCommand(Vtl15CmaR26DirectoryChange::Command_Directory);
    record.setDirectory(name);
    Vtl15CttR26CurrentDirectoryChange telegram;
    telegram.setDirectoryChange(record);
    return exchange(telegram, kDirectoryFailure);
}

Status Vtl15CefR26FileOperations::currentDirectoryChange(int identifier)
{
    Vtl15CmaR26DirectoryChange record;
    // Only the parent has a branch of its own. The root and unknown identifiers share the other
    // one, so 7 is logged and the status returned is that of the change to the root.
    if (identifier == Vtl15CmaR26DirectoryChange::Command_ParentDirectory) {
        record.setCommand(Vtl15CmaR26DirectoryChange::Command_ParentDirectory);
    } else {
        if (identifier != Vtl15CmaR26DirectoryChange::Command_RootDirectory)
            qWarning() << "identifier not supported:" << identifier;
        record.setCommand(Vtl15CmaR26DirectoryChange::Command_RootDirectory);
    }
    Vtl15CttR26CurrentDirectoryChange telegram;
    telegram.setDirectoryChange(record);
    return exchange(telegram, kDirectoryFailure);
}

bool Vtl15CefR26FileOperations::takesRadioWrite(Vtl15Imd::Medium medium, bool firmwareRead,
                                                const Vtl15CmgVersion& firmware)
{
    // The comparison is 1.14.0 <= firmware, so 1.14.0 itself qualifies and 1.13.9 does not.
    // firmwareRead is tested before it, because a version that was not read says nothing about the
    // unit.
    return medium == Vtl15Imd::Medium_Radio && firmwareRead
        && Vtl15CmgVersion(kRadioWriteMajor, kRadioWriteMinor, 0) <= firmware;
}

bool Vtl15CefR26FileOperations::presentUnitTakesRadioWrite() const
{
    // The unit is kept in a local because present may refer into it; taking medium() from the
    // temporary could leave that reference dangling.
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    const Vtl15Imd& present = unit.medium();
    // Other links are settled here, without looking up a validator or parsing the firmware text.
    if (present.medium() != Vtl15Imd::Medium_Radio)
        return false;
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(present.module());
    Vtl15CmgVersion firmware;
    // Without a validator read is false, which makes takesRadioWrite() choose the plain write
    // whatever firmware holds.
    const bool read =
        validator != nullptr && validator->firmwareVersion(present.firmware(), firmware);
    return takesRadioWrite(present.medium(), read, firmware);
}

Status Vtl15CefR26FileOperations::writeFileChunk(const QByteArray& data,
                                                 const Vtl15CmsR26FileName& name, qint64 offset,
                                                 qint64 size)
{
    // size may be below the length of data but not above it: with 4096 bytes given, size 1000
    // sends the first 1000, while size 5000 is refused. The window therefore never announces more
    // bytes than the record carries.
    if (!fitsWindow(offset, size) || size > data.size())
        return Status_ArgumentInvalid;
    Vtl15CmaR26FileWrite record;
    record.setFileName(name);
    record.setData(data.left(int(size)));
    // A refused window would leave the record at offset 0: the block would overwrite the
    // file's start. Nothing goes out then.
    if (!record.seekInfo().setOffsetAndSize(quint32(offset), quint32(size)))
        return Status_ArgumentInvalid;
    const char* const failure = "Unable to write to file. Status:";
    // Asked anew for each chunk, so the telegram type follows the unit present at that moment. The
    // record is the same for both types.
    if (presentUnitTakesRadioWrite()) {
        Vtl15CttR26FileWriteXr9 telegram;
        telegram.setFileWrite(record);
        return exchange(telegram, failure);
    }
    Vtl15CttR26FileWrite telegram;
    telegram.setFileWrite(record);
    return exchange(telegram, failure);
}

Status Vtl15CefR26FileOperations::readFileChunk(QIODevice& local, const Vtl15CmsR26FileName& name,
                                                qint64 offset, qint64 size)
{
    if (!fitsWindow(offset, size))
        return Status_ArgumentInvalid;
    Vtl15CmaR26FileRead record;
    record.setFileName(name);
    // The casts lose nothing, since fitsWindow() has already bounded both values.
    if (!record.seekInfo().setOffsetAndSize(quint32(offset), quint32(size)))
        return Status_ArgumentInvalid;
    Vtl15CttR26FileRead telegram;
    telegram.setFileRead(record);
    const Status sent = exchange(telegram, "Unable to read file. Status:");
    if (sent != Status_Ok)
        return sent;
    // The requested size goes along with the data so that a short answer can be told from a full
    // one. This step is reached only after a successful exchange, so a failed one leaves the local
    // device untouched.
    const Status written = writeLocalChunk(local, offset, size, telegram.fileRead().data());
    if (written != Status_Ok)
        qWarning().noquote() << "Unable to write local file chunk. Status:"
                             << statusToString(written);
    return written;
}

} // namespace Vtl15
