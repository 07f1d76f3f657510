/*
 * Turns card operations into telegrams for an R26 analyzer, runs them one after another through
 * the processor and writes the answers back into the operation object. Files and directories are
 * named by their last path component only, so a caller changes the directory before it reads or
 * removes. The current directory is kept by the analyzer, and a listing asks for it again. A
 * format follows one of two procedures chosen by firmware version; both trigger it and poll up to
 * a fixed count, and the second can read the norm files beforehand and write them back afterwards.
 */
#include "Vtl15CcfR26Telegram.h"

#include "NormTracker.h"
#include "R26DriversLogging.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CctR26ProtocolVariant.h"
#include "Vtl15CefR26FileOperations.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CenNormDownloader.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CenNormUploader.h"
#include "Vtl15CetR26Processor.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotFileRemove.h"
#include "Vtl15CmotLogUpdate.h"
#include "Vtl15CmsR26FileName.h"
#include "Vtl15CtcR26DiskGeometryGet.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtgR26OperationProgress.h"
#include "Vtl15CtgR26StatusAnswer.h"
#include "Vtl15CttR26CurrentDirectoryChange.h"
#include "Vtl15CttR26DataCarrierFormat.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15CttR26FileLogUpdate.h"
#include "Vtl15CttR26FileRead.h"
#include "Vtl15CttR26FileRemove.h"
#include "Vtl15CttR26TriggerFormat.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IenNormDocuments.h"
#include "Vtl15IetProgressNotifier.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>

#include <optional>

namespace Vtl15 {

namespace {

const QString s_progressText = QStringLiteral("  Progress: %1%");
const QString s_rootDirectoryText = QStringLiteral("/");
const QString s_parentDirectoryText = QStringLiteral("..");
// makeFileName writes this extension for a directory and directoryList recognises a directory by
// it, so both must use the same text.
const QString s_directoryExtension = QStringLiteral("DIR");
// The card's volume label, listed first in the root.
const QString s_volumeLabel = QStringLiteral("OQT_R26");
constexpr quint8 kPointErased = 1;

} // namespace

// A null processor is replaced here at once, while a block size of 0 and a null layout are kept
// and resolved on each use, so they follow the unit that is present at that time.
Vtl15CcfR26Telegram::Vtl15CcfR26Telegram(Vtl15IetR26Processor* processor, int blockSizeBytes,
                                         const Vtl15ImgDirTreeLayout* layout, QObject* parent)
    : Vtl15IcfR26(parent)
    , m_processor(processor != nullptr ? processor : Vtl15CetR26Processor::standard())
    , m_blockSizeBytes(blockSizeBytes)
    , m_layout(layout)
{
}

Vtl15CcfR26Telegram::~Vtl15CcfR26Telegram() = default;

QSet<Vtl15Imo::Operation> Vtl15CcfR26Telegram::supportedOperations() const
{
    static const QSet<Vtl15Imo::Operation> kOperations = {
        Vtl15Imo::Operation_DirectoryChange, Vtl15Imo::Operation_DirectoryList,
        Vtl15Imo::Operation_FileRead,        Vtl15Imo::Operation_FileRemove,
        Vtl15Imo::Operation_DiskSize,        Vtl15Imo::Operation_DiskFormat,
        Vtl15Imo::Operation_LogUpdate};
    return kOperations;
}

Status Vtl15CcfR26Telegram::transferBlockSize(int& bytes) const
{
    // A size given to the constructor wins; zero or a negative value counts as not given and
    // leaves the answer to the base class.
    if (m_blockSizeBytes > 0) {
        bytes = m_blockSizeBytes;
        return Status_Ok;
    }
    return Vtl15IcfR26::transferBlockSize(bytes);
}

// Callers must expect null: diskSize and formatVariantB test for it before they send a telegram.
const Vtl15ImgDirTreeLayout* Vtl15CcfR26Telegram::layout() const
{
    if (m_layout != nullptr)
        return m_layout;
    return Vtl15CcgMainModuleUtilities::dirTreeSpecs(
        Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module());
}

// Splits at the first and the last dot, which are the same position in a valid name. "EVENTS.LOG"
// gives the base EVENTS and the extension LOG; "A.B.C" has its first dot at 1 and its last at 3
// and is refused. name is written only on success.
Status Vtl15CcfR26Telegram::makeFileName(const QString& path, bool keepExtension,
                                         Vtl15CmsR26FileName& name)
{
    const QString last = QFileInfo(path).fileName();
    const int firstDot = last.indexOf(QLatin1Char('.'));
    const int lastDot = last.lastIndexOf(QLatin1Char('.'));
    const QString base = firstDot < 0 ? last : last.left(firstDot);
    const QString extension = lastDot < 0 ? QString() : last.mid(lastDot + 1);
    // The base is empty for a path that ends in a slash and for a name that starts with a dot, so
    // both are refused here.
    if (base.isEmpty() || base.size() > Vtl15CmsR26FileName::kNameCharacters) {
        qWarning() << "length of basename:" << base
                   << "exceeds:" << Vtl15CmsR26FileName::kNameCharacters;
        return Status_ArgumentInvalid;
    }
    // A second dot would make the name read as another file's.
    if (firstDot != lastDot || extension.size() > Vtl15CmsR26FileName::kExtensionCharacters) {
        qWarning() << "length of extension:" << extension
                   << "exceeds:" << Vtl15CmsR26FileName::kExtensionCharacters;
        return Status_ArgumentInvalid;
    }
    // For a directory the given extension is replaced by DIR, but only after it has passed the
    // same checks as a file's.
    name = Vtl15CmsR26FileName(base, keepExtension ? extension : s_directoryExtension);
    return Status_Ok;
}

// Walks from the last component to the first and prepends each, so the list comes out in path
// order. "/A/B" yields B, then A, then reaches the root and gives "/", "A", "B"; "A/B" ends at "."
// and gives "A", "B".
QStringList Vtl15CcfR26Telegram::pathComponents(const QString& path)
{
    QStringList components;
    QString rest = QDir::cleanPath(path);
    for (;;) {
        const QFileInfo info(rest);
        const QString name = info.fileName();
        const QString parent = info.path();
        // An empty name means the root or an empty path, and "." is its own parent. None of them
        // adds a component here, so "." and an empty path give an empty list, while the root is
        // added after the loop.
        if (name.isEmpty() || name == parent)
            break;
        components.prepend(name);
        // Ends the walk if the parent equals the path itself, which would otherwise repeat
        // forever.
        if (parent == rest)
            break;
        rest = parent;
        if (rest == QLatin1String(".") || rest == s_rootDirectoryText)
            break;
    }
    if (rest == s_rootDirectoryText)
        components.prepend(s_rootDirectoryText);
    return components;
}

Status Vtl15CcfR26Telegram::directoryChange(Vtl15Imo& operation)
{
    const auto* change = dynamic_cast<const Vtl15CmotDirectoryChange*>(&operation);
    if (change == nullptr)
        return Status_ArgumentInvalid;
    // An empty list sends nothing and succeeds, which leaves the current directory as it was. An
    // absolute path starts with the root, so its result does not depend on the current directory;
    // a relative one continues from it.
    for (const QString& component : pathComponents(change->path())) {
        Vtl15CmaR26DirectoryChange record;
        if (component == s_rootDirectoryText) {
            record.setCommand(Vtl15CmaR26DirectoryChange::Command_RootDirectory);
        } else if (component == s_parentDirectoryText) {
            record.setCommand(Vtl15CmaR26DirectoryChange::Command_ParentDirectory);
        } else {
            record.setCommand(Vtl15CmaR26DirectoryChange::Command_Directory);
            record.setDirectory(component);
        }
        Vtl15CttR26CurrentDirectoryChange telegram;
        telegram.setDirectoryChange(record);
        const Status status = m_processor->process(&telegram);
        if (status != Status_Ok) {
            qWarning() << "unable to change dir. status:" << statusToString(status);
            return status;
        }
    }
    return Status_Ok;
}

Status Vtl15CcfR26Telegram::directoryList(Vtl15Imo& operation)
{
    auto* list = dynamic_cast<Vtl15CmotDirectoryList*>(&operation);
    if (list == nullptr)
        return Status_ArgumentInvalid;
    // The telegram that changes the directory also reports it. The path is needed because the
    // listed entries carry only a name, and each one is given a full path below.
    Vtl15CmaR26DirectoryChange current;
    current.setCommand(Vtl15CmaR26DirectoryChange::Command_CurrentDirectory);
    Vtl15CttR26CurrentDirectoryChange where;
    where.setDirectoryChange(current);
    Status status = m_processor->process(&where);
    if (status != Status_Ok) {
        qWarning() << "unable to get current directory. status:" << statusToString(status);
        return status;
    }
    // The root has no components: its path arrives empty.
    QString path = where.directoryChange().path();
    if (path.isEmpty())
        path = s_rootDirectoryText;
    Vtl15CttR26DirectoryList telegram;
    status = m_processor->process(&telegram);
    if (status != Status_Ok) {
        qWarning() << "unable to list directory. status:" << statusToString(status);
        return status;
    }

    static const QRegularExpression dots(QStringLiteral("\\.{1,2}"));
    QList<Vtl15CmgFileInfo> infos;
    const QList<Vtl15CmsR26FileNameSizeDateTime>& entries = telegram.directoryList().entries();
    for (int i = 0; i < entries.size(); ++i) {
        const Vtl15CmsR26FileNameSizeDateTime& entry = entries.at(i);
        // Name and extension are trimmed before the comparisons, since surrounding blanks would
        // keep an entry from matching DIR or the volume label and would end up in its path.
        const QString base = entry.fileName().name().trimmed();
        const QString extension = entry.fileName().extension().trimmed();
        const bool directory = extension == s_directoryExtension;
        QString name;
        if (directory) {
            if (dots.match(base).hasMatch())
                continue;
            name = base;
        } else {
            // Position, name, empty extension and zero size must all match, so a file of the same
            // name that has content or stands further down is still listed.
            if (i == 0 && base == s_volumeLabel && extension.isEmpty()
                && entry.sizeDateTime().size() == 0)
                continue;
            name = extension.isEmpty() ? base : base + QLatin1Char('.') + extension;
        }
        Vtl15CmgFileInfo info(directory ? Vtl15CmgFileInfo::Type_Directory
                                        : Vtl15CmgFileInfo::Type_File);
        // The root already ends in a slash: "/" and LOGS give "/LOGS", while "/A" and LOGS give
        // "/A/LOGS".
        info.setPath(path == s_rootDirectoryText ? path + name : path + QLatin1Char('/') + name);
        info.setSize(qint64(entry.sizeDateTime().size()));
        infos.append(info);
    }
    // Set only after both telegrams succeeded, so a failed listing leaves the operation's entries
    // as they were.
    list->setEntries(infos);
    return Status_Ok;
}

Status Vtl15CcfR26Telegram::fileRead(Vtl15Imo& operation)
{
    auto* read = dynamic_cast<Vtl15CmotFileRead*>(&operation);
    if (read == nullptr)
        return Status_ArgumentInvalid;
    int blockSize = 0;
    Status status = transferBlockSize(blockSize);
    if (status != Status_Ok)
        return status;
    Vtl15CmaR26FileRead record;
    Vtl15CmsR26FileName name;
    // Only the last component of the path goes out, so the file's directory must already be the
    // current one.
    if (makeFileName(read->path(), true, name) != Status_Ok) {
        qWarning() << "unable to create filename model for path:" << read->path();
        return Status_ArgumentInvalid;
    }
    record.setFileName(name);
    // The operation names a block, as for every other family and for the card: one block of the
    // link's size is read, whatever count it asks for (a byte offset here read the downloads'
    // files one byte at a time from the wrong places).
    if (read->offset() < 0 || read->offset() > kLargestOffset / blockSize) {
        qWarning() << "block index exceeds file size";
        return Status_ArgumentInvalid;
    }
    // The check above divides the limit instead of multiplying the index, so the comparison cannot
    // overflow and this product stays within the limit. With blocks of 512 bytes the highest index
    // is 4194303, whose offset is 2147483136; index 4194304 would give 2147483648, one above the
    // limit.
    const qint64 offset = read->offset() * qint64(blockSize);
    // A window the read record refuses would be sent as offset 0: nothing goes out then.
    if (!record.seekInfo().setOffsetAndSize(quint32(offset), quint32(blockSize)))
        return Status_ArgumentInvalid;
    Vtl15CttR26FileRead telegram;
    telegram.setFileRead(record);
    status = m_processor->process(&telegram);
    if (status != Status_Ok) {
        qWarning() << "unable to read file. status:" << statusToString(status);
        return status;
    }
    read->setData(telegram.fileRead().data());
    // Counts the bytes received and not the size requested, so a short last block adds only what
    // it holds.
    if (read->progress() != nullptr)
        read->progress()->incrementBy(quint64(read->data().size()));
    return Status_Ok;
}

Status Vtl15CcfR26Telegram::fileRemove(Vtl15Imo& operation)
{
    const auto* remove = dynamic_cast<const Vtl15CmotFileRemove*>(&operation);
    if (remove == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR26FileName name;
    // isFile decides the extension: a file keeps its own, while the directory LOGS is addressed as
    // LOGS with the extension DIR.
    if (makeFileName(remove->path(), remove->isFile(), name) != Status_Ok) {
        qWarning() << "unable to create filename model for path:" << remove->path();
        return Status_ArgumentInvalid;
    }
    Vtl15CttR26FileRemove telegram;
    telegram.setFileRemove(Vtl15CmaR26FileRemove(name));
    const Status status = m_processor->process(&telegram);
    if (status != Status_Ok)
        qWarning() << "failure to remove file. status:" << statusToString(status);
    return status;
}

Status Vtl15CcfR26Telegram::diskSize(Vtl15Imo& operation)
{
    auto* size = dynamic_cast<Vtl15CmotDiskSize*>(&operation);
    if (size == nullptr)
        return Status_ArgumentInvalid;
    // The layout supplies the measurement points and the answer only their numbers, so without a
    // layout the operation ends before anything is sent.
    const Vtl15ImgDirTreeLayout* specs = layout();
    if (specs == nullptr) {
        qWarning() << "unable to obtain dir tree specs";
        return Status_NotFound;
    }
    Vtl15CtcR26DiskGeometryGet telegram;
    const Status status = m_processor->process(&telegram);
    if (status != Status_Ok) {
        qWarning() << "unable to get disk geometry. status:" << statusToString(status);
        return status;
    }
    const Vtl15CmsR26DiskGeometry& geometry = telegram.diskGeometry();
    // Runs after the exchange has succeeded, so a failure leaves the operation's values untouched.
    size->reset();
    size->setBlockSize(geometry.blockSize());
    size->setBlockCount(geometry.diskSize());
    for (const Vtl15CmgMeasurementPointNumber& point : specs->measurementPoints()) {
        Vtl15CmgPointUsage usage;
        // A card of no blocks has no shares.
        usage.setQuota(geometry.diskSize() == 0
                           ? 0.0f
                           : float(double(geometry.allocation(point)) / geometry.diskSize()));
        // The geometry counts in blocks, the usage in bytes. Of 2000 blocks of 512 bytes, an
        // allocation of 500 gives a quota of 0.25 and a size of 256000. The cast comes before the
        // product, so that it is formed in 64 bits.
        usage.setSize(qint64(geometry.allocation(point)) * geometry.blockSize());
        usage.setUsed(qint64(geometry.usage(point)) * geometry.blockSize());
        size->setPointUsage(point, usage);
    }
    return Status_Ok;
}

Status Vtl15CcfR26Telegram::firmwareVersion(Vtl15CmgVersion& version) const
{
    // Kept as a named local so that the reference taken from it below stays valid to the end of
    // the function.
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    const Vtl15Imd& present = unit.medium();
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(present.module());
    if (validator == nullptr)
        return Status_NotFound;
    return validator->firmwareVersion(present.firmware(), version) ? Status_Ok
                                                                   : Status_ArgumentInvalid;
}

Status Vtl15CcfR26Telegram::analyzerState(int& state)
{
    Vtl15CtcR26StateGet telegram;
    const Status status = m_processor->process(&telegram);
    if (status != Status_Ok) {
        qWarning() << "unable to get analyzer state. status:" << statusToString(status);
        return status;
    }
    // Written only on success; after a failure the caller's value is unchanged.
    state = int(telegram.analyzerState().state());
    return Status_Ok;
}

Status Vtl15CcfR26Telegram::diskFormat(Vtl15Imo& operation)
{
    const auto* format = dynamic_cast<const Vtl15CmotDiskFormat*>(&operation);
    if (format == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmgVersion version;
    // The version is read before a format telegram is sent, so an analyzer whose firmware text
    // cannot be read is not formatted.
    const Status read = firmwareVersion(version);
    if (read != Status_Ok)
        return read;
    // Only variant B looks at backupNorms. Variant_None leaves the switch and is refused below.
    switch (Vtl15CctR26ProtocolVariant::variant(version)) {
    case Vtl15CctR26ProtocolVariant::Variant_A: return formatVariantA();
    case Vtl15CctR26ProtocolVariant::Variant_B: return formatVariantB(format->backupNorms());
    case Vtl15CctR26ProtocolVariant::Variant_None: break;
    }
    qWarning() << "invalid protocol variant";
    return Status_ArgumentInvalid;
}

// Sends the trigger, then waits for a single answer. With 30 polls and pauses of 500 ms the wait
// lasts about 15 seconds plus the time the polls themselves take. A timeout sends nothing to stop
// the analyzer, which may still be formatting.
Status Vtl15CcfR26Telegram::formatVariantA()
{
    qCDebug(lcCommunicationR26) << "[Vtl15CcfR26Telegram] Disk Format: Protocol variant A";
    // With 30 polls the last argument is 32. The trigger takes one step and each unanswered poll
    // another, so a run that times out has counted 31.
    Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Formatting, 0, kFormatPolls + 2);
    Vtl15CttR26DataCarrierFormat trigger;
    const Status status = m_processor->process(&trigger);
    if (status != Status_Ok) {
        qWarning() << "unable to format disk. status:" << statusToString(status);
        return status;
    }
    qCDebug(lcCommunicationR26) << "Disk format operation triggered...";
    progress.slotIncrement();
    for (int attempt = 0; attempt < kFormatPolls; ++attempt) {
        // The share of polls used up, not of the analyzer's work: attempt 15 of 30 logs 50, and
        // success then jumps to 100.
        qCDebug(lcCommunicationR26).noquote()
            << s_progressText.arg((attempt * 100) / kFormatPolls, 3);
        // The analyzer answers once, when the card is formatted; this sends nothing.
        Vtl15CtgR26StatusAnswer done;
        const Status answered = m_processor->process(&done);
        if (answered == Status_Ok) {
            qCDebug(lcCommunicationR26).noquote() << s_progressText.arg(100, 3);
            qCDebug(lcCommunicationR26) << "[Vtl15CcfR26Telegram] Disk formatted sucessfully";
            return Status_Ok;
        }
        // Only Status_OperationError ends the wait early; another failing status counts as no
        // answer yet and leads to the next poll.
        if (answered == Status_OperationError) {
            qWarning() << "unable to format disk. status:" << statusToString(answered);
            return answered;
        }
        progress.slotIncrement();
        QThread::msleep(ulong(m_pollIntervalMs));
    }
    qWarning() << "Timed-out...";
    return Status_TimedOut;
}

// The order matters: state check, norm download, trigger, polls, second state check, norm upload.
// A return before the trigger leaves the card unformatted; after it, an error no longer means that
// the card still has its contents.
Status Vtl15CcfR26Telegram::formatVariantB(bool keepNorms)
{
    qCDebug(lcCommunicationR26) << "[Vtl15CcfR26Telegram] Disk Format: Protocol variant B";
    const Vtl15ImgDirTreeLayout* specs = layout();
    if (specs == nullptr)
        return Status_NotFound;
    // The cast gives null both when no documents are installed and when the installed ones hold no
    // norms. Only a format that keeps the norms needs them, so null is refused just in that case.
    auto* norms = dynamic_cast<Vtl15IenNormDocuments*>(Vtl15IasSettingsDocuments::installed());
    if (keepNorms && norms == nullptr) {
        qWarning() << "no settings documents to keep the norm files in";
        return Status_NotFound;
    }
    const int uploadSteps =
        keepNorms ? Vtl15CenNormUploader::kStepsPerPoint * specs->measurementPoints().size() : 0;
    // The 4 covers the first state check, the norm download, the trigger and the last state check;
    // each poll takes one step more. Without norms the download step stays unused.
    Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Formatting, 0,
                              uint(kFormatPolls + 4 + uploadSteps));
    int state = 0;
    Status status = analyzerState(state);
    if (status != Status_Ok) {
        qWarning() << "unable to read analyzer state. status:" << statusToString(status);
        return status;
    }
    // Either of two states allows the start, but after the format only the stopped state counts as
    // success.
    if (state != Vtl15CmsR26AnalyzerState::AnalyzerState_Stopped
        && state != Vtl15CmsR26AnalyzerState::AnalyzerState_Format) {
        qWarning() << "invalid analyzer state:" << state;
        return Status_OperationError;
    }
    progress.slotIncrement();
    // The norm files live on the card: they are read before the format and written back after.
    std::optional<Vtl15CenNormStreamer::Backup> backup;
    int blockSize = 0;
    QList<Vtl15CmgMeasurementPointNumber> missing;
    Vtl15CefR26FileOperations files(m_processor);
    if (keepNorms) {
        // Once created, the backup object lives until the function returns, so it spans the
        // download, the format and the upload. A format that does not keep the norms never creates
        // it.
        backup.emplace();
        status = transferBlockSize(blockSize);
        if (status != Status_Ok)
            return status;
        // A failed download returns before the trigger, so the card is not formatted when its norm
        // files could not be read. missing decides after the format whether they are written back.
        status = Vtl15CenNormDownloader(*norms, quint32(blockSize))
                     .download(files, specs, missing, true);
        if (status != Status_Ok)
            return status;
        progress.slotIncrement();
    }
    Vtl15CttR26TriggerFormat trigger;
    status = m_processor->process(&trigger);
    if (status != Status_Ok) {
        qWarning() << "unable to trigger disk format. status:" << statusToString(status);
        return status;
    }
    qCDebug(lcCommunicationR26) << "Disk format operation triggered...";
    progress.slotIncrement();
    // Each poll asks the analyzer for its progress, so a failing status ends the wait at once,
    // whereas variant A polls on.
    for (int attempt = 0; attempt < kFormatPolls; ++attempt) {
        Vtl15CtgR26OperationProgress poll;
        Vtl15CmsR26OperationProgress request;
        request.setOperation(Vtl15CmsR26OperationProgress::Operation_CardFormat);
        poll.setOperationProgress(request);
        status = m_processor->process(&poll);
        if (status != Status_Ok) {
            qWarning() << "unable to get operation progress. status:" << statusToString(status);
            return status;
        }
        progress.slotIncrement();
        const int percent = poll.operationProgress().progress();
        qCDebug(lcCommunicationR26).noquote() << s_progressText.arg(percent, 3);
        // Reaching the done percentage is not yet success: the state is read again, and one other
        // than stopped gives Status_OperationError.
        if (percent >= int(Vtl15CmsR26OperationProgress::kProgressDonePercent)) {
            status = analyzerState(state);
            if (status != Status_Ok) {
                qWarning() << "unable to read analyzer state. status:" << statusToString(status);
                return status;
            }
            if (state != Vtl15CmsR26AnalyzerState::AnalyzerState_Stopped) {
                qWarning() << "An error occurred while formatting card. Analyzer state:" << state;
                return Status_OperationError;
            }
            progress.slotIncrement();
            // A point that had no norm file gets none: then nothing is written back.
            if (keepNorms && missing.isEmpty()) {
                // Uses the block size fetched before the format. A failure is returned although
                // the format itself has finished.
                status = Vtl15CenNormUploader(*norms, quint32(blockSize), *NormTracker::instance())
                             .upload(files, specs, specs->measurementPoints(), &progress, true);
                if (status != Status_Ok)
                    return status;
            } else if (keepNorms) {
                // Counts the steps reserved for the upload at once, so that skipping it does not
                // leave them open.
                progress.slotIncrement(uint(uploadSteps));
            }
            qCDebug(lcCommunicationR26) << "[Vtl15CcfR26Telegram] Disk formatted sucessfully";
            return Status_Ok;
        }
        QThread::msleep(ulong(m_pollIntervalMs));
    }
    qWarning() << "Timed-out...";
    return Status_TimedOut;
}

Status Vtl15CcfR26Telegram::logUpdate(Vtl15Imo& operation)
{
    const auto* update = dynamic_cast<const Vtl15CmotLogUpdate*>(&operation);
    if (update == nullptr)
        return Status_ArgumentInvalid;
    // All points go out in one record and one telegram. A point listed twice gets the same mark
    // again, and an empty list still sends the record.
    Vtl15CmaR26LogUpdate record;
    for (const Vtl15CmgMeasurementPointNumber& point : update->points())
        record.setPointStatus(point.index(), kPointErased);
    Vtl15CttR26FileLogUpdate telegram;
    telegram.setLogUpdate(record);
    const Status status = m_processor->process(&telegram);
    if (status != Status_Ok)
        qWarning() << "unable to update log. status:" << statusToString(status);
    return status;
}

} // namespace Vtl15
