/*
 * Carries out directory, file, disk and log operations on the present analyzer by exchanging
 * telegrams. Directory, read, remove and disk size operations share one path: composeTelegrams
 * makes the requests, exchangeOperation sends them one by one, and collectAnswers fills the
 * operation from the same telegrams. The batch controller calls the two halves without
 * exchangeOperation, so they must agree by themselves on the number, order and grouping of
 * telegrams. Both take their unit of counting from blockSize, which has to give the same value
 * before and after the exchange. Format and log update talk to the processor directly.
 */
#include "Vtl15CcfR35.h"

#include "NormTracker.h"
#include "R35DriversLogging.h"
#include "R35FamilyTables.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CefR35FileOperations.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CenNormDownloader.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CenNormUploader.h"
#include "Vtl15CetR35Processor.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotFileRemove.h"
#include "Vtl15CmotLogUpdate.h"
#include "Vtl15CtfR35CurrentDirectoryChange.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "Vtl15CtfR35CurrentDirectoryPrint.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtfR35Format.h"
#include "Vtl15CtfR35Remove.h"
#include "Vtl15CtoR35ConfirmDataRemoval.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15CtsR35DiskInfo.h"
#include "Vtl15CtsR35OperationProgress.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IenNormDocuments.h"
#include "Vtl15IetProgressNotifier.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>

#include <optional>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

constexpr int kBaseNameCharacters = 8;
constexpr int kSuffixCharacters = 3;
constexpr int kFullPercent = 100;
// The format's progress: the status before, the norm backup, the trigger, 100 percent and the
// status after.
constexpr int kFormatProgressSteps = 104;
// Read windows start at offsets of 31 bits.
constexpr qint64 kLargestOffset = 0x7FFFFFFF;

const QString kDirectoryExtension = QStringLiteral("DIR");
const QString kVolumeLabel = QStringLiteral("OQT_R35");

// The receive rate of the download the read belongs to, counted from the file's first block.
void logReceiveRate(const Vtl15CmotFileRead& read, int blockSize)
{
    if (!lcCommunicationR35().isDebugEnabled() || blockSize <= 0)
        return;
    // The read's offset counts blocks, its data bytes: a read at block 3 with blocks of 512 that
    // brought 100 bytes logs 3 * 512 + 100 = 1636 bytes since the start of the file.
    qCDebug(lcCommunicationR35).noquote() << transferRateText(
        TransferRateKind::HandlerReads, read.offset() * blockSize + read.data().size());
}

} // namespace

Vtl15CcfR35::Vtl15CcfR35(Vtl15IetR35Processor* processor, QObject* parent)
    : Vtl15IcfR35(parent)
    , m_processor(processor ? processor : Vtl15CetR35Processor::standard())
{
}

Vtl15CcfR35::~Vtl15CcfR35() = default;

QSet<Vtl15Imo::Operation> Vtl15CcfR35::supportedOperations() const
{
    return {Vtl15Imo::Operation_DirectoryChange, Vtl15Imo::Operation_DirectoryList,
            Vtl15Imo::Operation_FileRead,        Vtl15Imo::Operation_FileRemove,
            Vtl15Imo::Operation_DiskSize,        Vtl15Imo::Operation_DiskFormat,
            Vtl15Imo::Operation_LogUpdate};
}

// Rounds down so that the blocks with their overhead fit the payload: a payload of 1000 and an
// overhead of 20 would give 1000 / 500 = 2 blocks of 480. The lower bound of 1 keeps the loop in
// composeRead advancing and the division in collectRead defined when a single block is larger than
// the payload.
int Vtl15CcfR35::blocksPerContainer(int blockSize)
{
    return qMax(1, kContainerPayloadBytes / (blockSize + kBlockOverheadBytes));
}

// Capabilities set on the handler take precedence over those looked up for the present unit's
// medium. 0 means that none were found; composeRead refuses it, as does collectRead for reads of
// several blocks.
int Vtl15CcfR35::blockSize() const
{
    const Vtl15ImtcCapabilities* capabilities = m_capabilities;
    if (!capabilities) {
        capabilities = Vtl15CagTaskCommanderTransfer::capabilities(
            Vtl15CagUnitsTransfer::instance()->presentUnit().medium());
    }
    // The download counts the same blocks, so offsets and counts agree on every medium.
    return capabilities ? capabilities->fileBlockSize() : 0;
}

// Looks at the last path component alone, since the analyzer works in its current directory.
// "/A/DATA.TXT" gives DATA and TXT, the directory "/A/LOG" gives LOG and DIR; "A.B.TXT", ".TXT"
// and a path ending in a slash are refused. name is written on success only.
bool Vtl15CcfR35::shortName(const QString& path, bool isFile, Vtl15CmsR26FileName& name)
{
    const QString last = path.section(QLatin1Char('/'), -1);
    const int firstDot = last.indexOf(QLatin1Char('.'));
    const int lastDot = last.lastIndexOf(QLatin1Char('.'));
    // Two dots would be read as one name and another suffix: not an 8.3 name.
    if (firstDot != lastDot)
        return false;
    const QString base = firstDot < 0 ? last : last.left(firstDot);
    const QString suffix = firstDot < 0 ? QString() : last.mid(lastDot + 1);
    if (base.isEmpty() || base.size() > kBaseNameCharacters || suffix.size() > kSuffixCharacters)
        return false;
    name = Vtl15CmsR26FileName(base, isFile ? suffix : kDirectoryExtension);
    return true;
}

// Splits a path into the steps of a directory change: "/A/../B/" gives "/" and "B", "../X" gives
// ".." and "X", "." gives none. collectAnswers calls this again to learn how many answers to
// expect, so the result must depend on nothing but the path.
QStringList Vtl15CcfR35::pathComponents(const QString& path)
{
    const QString cleaned = QDir::cleanPath(path);
    QStringList components;
    // The split below drops empty parts and with them the leading slash, so the root has to be
    // added as a step of its own.
    if (cleaned.startsWith(QLatin1Char('/')))
        components << QStringLiteral("/");
    for (const QString& part : cleaned.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part != QLatin1String("."))
            components << part;
    }
    return components;
}

// On failure the list may already hold some telegrams, as when a later block of a read lies out of
// range; a caller must then send none of them. Whatever is appended here has to be matched in
// number and type by collectAnswers.
Status Vtl15CcfR35::composeTelegrams(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& telegrams)
{
    switch (operation.type()) {
    case Vtl15Imo::Operation_DirectoryChange: {
        const auto* change = dynamic_cast<const Vtl15CmotDirectoryChange*>(&operation);
        if (!change)
            return Status_ArgumentInvalid;
        // One telegram moves one level: "/DATA/X" becomes a change to the root, then to DATA, then
        // to X.
        for (const QString& component : pathComponents(change->path())) {
            Vtl15CtfR35CurrentDirectoryChange telegram;
            if (component == QLatin1String("/"))
                telegram.record().setSpecial(Vtl15CmfR35CurrentDirectoryChange::Special_Root);
            else if (component == QLatin1String(".."))
                telegram.record().setSpecial(Vtl15CmfR35CurrentDirectoryChange::Special_Parent);
            else
                telegram.record().setName(component);
            telegrams.append(telegram);
        }
        return Status_Ok;
    }
    case Vtl15Imo::Operation_DirectoryList:
        // The path of the current directory is asked for along with its entries, because
        // collectList needs it to build full paths. collectList expects the two answers in this
        // order.
        telegrams.append(Vtl15CtfR35CurrentDirectoryPrint());
        telegrams.append(Vtl15CtfR35CurrentDirectoryList());
        return Status_Ok;
    case Vtl15Imo::Operation_FileRead: return composeRead(operation, telegrams);
    case Vtl15Imo::Operation_FileRemove: {
        const auto* remove = dynamic_cast<const Vtl15CmotFileRemove*>(&operation);
        Vtl15CmsR26FileName name;
        if (!remove || !shortName(remove->path(), remove->isFile(), name))
            return Status_ArgumentInvalid;
        Vtl15CtfR35Remove telegram;
        telegram.setRecord(name);
        telegrams.append(telegram);
        return Status_Ok;
    }
    case Vtl15Imo::Operation_DiskSize: telegrams.append(Vtl15CtsR35DiskInfo()); return Status_Ok;
    // Format and log update end here too; the batch controller takes this status as the sign to
    // leave them to a run of their own.
    default: return Status_NotSupported;
    }
}

// Offset and size of the read count blocks, not bytes. A read of several blocks is cut into
// containers of blocksPerContainer blocks, and collectRead relies on exactly this cut to find its
// place among the answers.
Status Vtl15CcfR35::composeRead(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& telegrams)
{
    const auto* read = dynamic_cast<const Vtl15CmotFileRead*>(&operation);
    if (!read)
        return Status_ArgumentInvalid;
    const int size = blockSize();
    if (size <= 0) {
        qWarning() << "unable to find capabilities for transfer";
        return Status_NotFound;
    }
    Vtl15CmsR26FileName name;
    if (!shortName(read->path(), true, name))
        return Status_ArgumentInvalid;

    // Turns a block number into a byte window: block 3 with blocks of 512 starts at 1536 and asks
    // for 512 bytes. The bound is checked before the offset is narrowed to 32 bits, which would
    // otherwise wrap to another place in the file.
    auto blockTelegram = [&](qint64 block, Vtl15CtfR35FileRead& telegram) {
        const qint64 offset = block * size;
        if (block < 0 || offset > kLargestOffset)
            return false;
        Vtl15CmfR35FileRead record;
        record.setFileName(name);
        if (!record.seekInfo().setOffsetAndSize(quint32(offset), quint32(size)))
            return false;
        telegram.setRecord(record);
        return true;
    };

    const qint64 first = read->offset();
    const int count = read->size();
    // A download begins with the file's first block.
    if (first == 0)
        startTransferRate(TransferRateKind::HandlerReads);
    // A size of 0 or less also asks for one block. The telegram goes without a container, and
    // collectRead must keep the same limit of 2 to expect it so.
    if (count < 2) {
        Vtl15CtfR35FileRead telegram;
        if (!blockTelegram(first, telegram))
            return Status_ArgumentInvalid;
        telegrams.append(telegram);
        return Status_Ok;
    }
    const int group = blocksPerContainer(size);
    // The last container takes what is left: 5 blocks in groups of 2 give containers of 2, 2 and
    // 1.
    for (int start = 0; start < count; start += group) {
        Vtl15CtoR35Transport container;
        for (int block = start; block < qMin(count, start + group); ++block) {
            Vtl15CtfR35FileRead telegram;
            if (!blockTelegram(first + block, telegram))
                return Status_ArgumentInvalid;
            container.telegramList().append(telegram);
        }
        telegrams.append(container);
    }
    return Status_Ok;
}

// index is the position of the operation's first answer on entry and the one after its last answer
// on success, so several operations can read from one list in turn. A null answer or one of
// another type fails the cast and ends in Status_ArgumentInvalid.
Status Vtl15CcfR35::collectAnswers(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& telegrams,
                                   int& index)
{
    switch (operation.type()) {
    case Vtl15Imo::Operation_DirectoryChange: {
        const auto* change = dynamic_cast<const Vtl15CmotDirectoryChange*>(&operation);
        if (!change)
            return Status_ArgumentInvalid;
        for (int i = 0; i < pathComponents(change->path()).size(); ++i, ++index) {
            if (!dynamic_cast<const Vtl15CtfR35CurrentDirectoryChange*>(telegrams.at(index)))
                return Status_ArgumentInvalid;
        }
        return Status_Ok;
    }
    case Vtl15Imo::Operation_DirectoryList: return collectList(operation, telegrams, index);
    case Vtl15Imo::Operation_FileRead: return collectRead(operation, telegrams, index);
    case Vtl15Imo::Operation_FileRemove:
        if (!dynamic_cast<const Vtl15CtfR35Remove*>(telegrams.at(index)))
            return Status_ArgumentInvalid;
        ++index;
        return Status_Ok;
    case Vtl15Imo::Operation_DiskSize: return collectDiskSize(operation, telegrams, index);
    default: return Status_NotSupported;
    }
}

Status Vtl15CcfR35::collectList(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& telegrams,
                                int& index)
{
    auto* list = dynamic_cast<Vtl15CmotDirectoryList*>(&operation);
    const auto* print = dynamic_cast<const Vtl15CtfR35CurrentDirectoryPrint*>(telegrams.at(index));
    const auto* entries =
        dynamic_cast<const Vtl15CtfR35CurrentDirectoryList*>(telegrams.at(index + 1));
    // Both answers are checked before index moves, so a failure leaves it and the operation's
    // entries as they were.
    if (!list || !print || !entries)
        return Status_ArgumentInvalid;
    index += 2;

    static const QRegularExpression dots(QStringLiteral("\\.{1,2}"));
    const QString current = print->record().path();
    QList<Vtl15CmgFileInfo> infos;
    const QList<Vtl15CmsR26FileNameSizeDateTime>& received = entries->record().entries();
    for (int i = 0; i < received.size(); ++i) {
        const Vtl15CmsR26FileNameSizeDateTime& entry = received.at(i);
        const QString base = entry.fileName().name().trimmed();
        const QString extension = entry.fileName().extension().trimmed();
        // The counterpart of shortName, which gives directories this extension; it marks the kind
        // and does not become part of the name.
        const bool directory = extension == kDirectoryExtension;
        QString name;
        if (directory) {
            // Leaves out the "." and ".." entries. The pattern is not anchored, so a dot anywhere
            // in a directory's base name is enough.
            if (base.contains(dots))
                continue;
            name = base;
        } else {
            // The volume label comes as an ordinary entry. It is dropped only in first place,
            // without extension and with size 0, so a real file of that name is still listed.
            if (i == 0 && base == kVolumeLabel && extension.isEmpty()
                && entry.sizeDateTime().size() == 0)
                continue;
            name = extension.isEmpty() ? base : base + QLatin1Char('.') + extension;
        }
        Vtl15CmgFileInfo info(directory ? Vtl15CmgFileInfo::Type_Directory
                                        : Vtl15CmgFileInfo::Type_File);
        // The root already ends in a slash: "/" and "A.TXT" give "/A.TXT", while "/LOG" needs the
        // separator to give "/LOG/A.TXT".
        info.setPath(current == QLatin1String("/") ? current + name
                                                   : current + QLatin1Char('/') + name);
        info.setSize(entry.sizeDateTime().size());
        infos << info;
    }
    list->setEntries(infos);
    return Status_Ok;
}

// A single block replaces the operation's data, while a larger read continues from the data it
// already holds. In the larger read, data are stored only at the end, so a failure or a discard on
// the way leaves them unchanged.
Status Vtl15CcfR35::collectRead(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& telegrams,
                                int& index)
{
    auto* read = dynamic_cast<Vtl15CmotFileRead*>(&operation);
    if (!read)
        return Status_ArgumentInvalid;
    if (read->size() < 2) {
        const auto* answer = dynamic_cast<const Vtl15CtfR35FileRead*>(telegrams.at(index));
        if (!answer)
            return Status_ArgumentInvalid;
        ++index;
        read->setData(answer->record().data());
        if (read->progress())
            read->progress()->incrementBy(quint64(answer->record().data().size()));
        logReceiveRate(*read, blockSize());
        return Status_Ok;
    }

    const int size = blockSize();
    if (size <= 0)
        return Status_NotFound;
    const int group = blocksPerContainer(size);
    // Data already held decide where reading resumes. With blocks of 512 in groups of 4, 3072
    // bytes are 6 whole blocks, and 6 / 4 = 1 skips the first container; in the second, blocks 4
    // and 5 do not match the expected offset 3072 and are passed over, and block 6 is the first to
    // be appended.
    QByteArray gathered = read->data();
    // The blocks arrived before this runs, so their progress goes out as one step: one signal
    // across threads per read rather than one per block.
    quint64 progressed = 0;
    // Used for each return from here on, so that bytes appended before a failure or a discard
    // still reach the progress.
    const auto gatheredUntil = [&](Status status) {
        if (progressed > 0 && read->progress())
            read->progress()->incrementBy(progressed);
        return status;
    };
    // Only whole blocks count toward the next expected one.
    for (int container = index + int(gathered.size() / size) / group;
         container < telegrams.count() && gathered.size() < qint64(read->size()) * size;
         ++container) {
        if (isDiscarded())
            return gatheredUntil(Status_Terminated);
        const auto* transport = dynamic_cast<const Vtl15CtoR35Transport*>(telegrams.at(container));
        if (!transport)
            return gatheredUntil(Status_ArgumentInvalid);
        const Vtl15CmoR35TelegramList& blocks = transport->telegramList();
        for (int i = 0; i < blocks.count(); ++i) {
            if (isDiscarded())
                return gatheredUntil(Status_Terminated);
            const auto* answer = dynamic_cast<const Vtl15CtfR35FileRead*>(blocks.at(i));
            if (!answer)
                return gatheredUntil(Status_ArgumentInvalid);
            // A telegram inside a container has an error code of its own; one refused block fails
            // the whole read.
            if (answer->errorCode() != Consts::TelegramErrorCode_Ok)
                return gatheredUntil(Status_OperationError);
            // Only the block that continues the data without a gap is taken. After blocks 0 and 1
            // of 512 bytes and a block 2 of only 100, the expected offset is 1124; block 3 starts
            // at 1536 and is skipped, so nothing is appended behind a short block.
            const qint64 expected = read->offset() * size + gathered.size();
            if (qint64(answer->record().seekInfo().offset()) != expected)
                continue;
            gathered.append(answer->record().data());
            progressed += quint64(answer->record().data().size());
        }
        index = container + 1;
    }
    read->setData(gathered);
    logReceiveRate(*read, size);
    return gatheredUntil(Status_Ok);
}

// Sends the requests in order and stops at the first failure; requests already sent are not
// undone, so a directory change that fails midway has made its earlier steps. The processor leaves
// the answers in the telegrams themselves, which is why the same list goes on to collectAnswers.
Status Vtl15CcfR35::exchangeOperation(Vtl15Imo& operation)
{
    Vtl15CmoR35TelegramList telegrams;
    const Status composed = composeTelegrams(operation, telegrams);
    if (composed != Status_Ok)
        return composed;
    for (int i = 0; i < telegrams.count(); ++i) {
        Vtl15ItgR35* telegram = telegrams.at(i);
        if (!telegram)
            continue;
        const Status sent = m_processor->process(telegram);
        if (sent != Status_Ok) {
            if (sent == Status_OperationError)
                qWarning().noquote()
                    << "operation status:" << Consts::errorCodeName(telegram->errorCode());
            return sent;
        }
        // Asked after an exchange, so a discard lets the telegram under way finish and keeps the
        // next from being sent.
        if (isDiscarded())
            return Status_Terminated;
    }
    int index = 0;
    return collectAnswers(operation, telegrams, index);
}

Status Vtl15CcfR35::directoryChange(Vtl15Imo& operation)
{
    return exchangeOperation(operation);
}

Status Vtl15CcfR35::directoryList(Vtl15Imo& operation)
{
    return exchangeOperation(operation);
}

Status Vtl15CcfR35::fileRead(Vtl15Imo& operation)
{
    // A discarded read leaves the data as they were before it.
    const QByteArray before = dynamic_cast<Vtl15CmotFileRead*>(&operation)
        ? static_cast<Vtl15CmotFileRead&>(operation).data()
        : QByteArray();
    const Status result = exchangeOperation(operation);
    // For a file read, Status_Terminated can come only after composeRead has accepted the
    // operation's class, so the static cast holds.
    if (result == Status_Terminated)
        static_cast<Vtl15CmotFileRead&>(operation).setData(before);
    return result;
}

Status Vtl15CcfR35::fileRemove(Vtl15Imo& operation)
{
    return exchangeOperation(operation);
}

// Clusters serve as the operation's blocks. The answer and the layout are checked before reset, so
// a failure keeps the operation's former values; the layout decides which measurement points get a
// usage.
Status Vtl15CcfR35::collectDiskSize(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& telegrams,
                                    int& index)
{
    auto* size = dynamic_cast<Vtl15CmotDiskSize*>(&operation);
    const auto* info = dynamic_cast<const Vtl15CtsR35DiskInfo*>(telegrams.at(index));
    if (!size || !info)
        return Status_ArgumentInvalid;
    ++index;
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(
        Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module());
    if (!layout)
        return Status_NotFound;
    size->reset();
    const Vtl15CmsR35DiskInfo& disk = info->record();
    size->setBlockSize(disk.bytesPerCluster());
    size->setBlockCount(disk.clusterCount());
    for (const Vtl15CmgMeasurementPointNumber& point : layout->measurementPoints()) {
        Vtl15CmgPointUsage usage;
        // Widened before multiplying, since the product can exceed 32 bits: 200000 clusters of
        // 32768 bytes are 6553600000 bytes.
        usage.setUsed(qint64(disk.bytesPerCluster()) * disk.usedClusters(point));
        usage.setSize(qint64(disk.bytesPerCluster()) * disk.allocatedClusters(point));
        // The point's share of the whole card, as 250 of 1000 clusters give 0.25. A card that
        // reports no clusters gets 0 instead of a division by zero.
        usage.setQuota(disk.clusterCount() == 0
                           ? 0.0f
                           : float(disk.allocatedClusters(point)) / float(disk.clusterCount()));
        size->setPointUsage(point, usage);
    }
    return Status_Ok;
}

Status Vtl15CcfR35::diskSize(Vtl15Imo& operation)
{
    return exchangeOperation(operation);
}

// Status_Ok means that the analyzer answered and is stopped; another state counts as
// Status_OperationError, just like a refused request. warn silences the log for those two cases
// but does not change the result.
Status Vtl15CcfR35::analyzerStopped(bool warn)
{
    Vtl15CtsR35AnalyzerStatus status;
    const Status sent = m_processor->process(&status);
    if (sent == Status_OperationError) {
        if (warn)
            qWarning().noquote() << "unable to get analyzer status. operation status:"
                                 << Consts::errorCodeName(status.errorCode());
        return Status_OperationError;
    }
    if (sent != Status_Ok)
        return sent;
    const int state = int(status.record().analyzerState());
    if (state != AnalyzerStateSpace::AnalyzerState_Stopped) {
        if (warn)
            qWarning() << "invalid analyzer state:" << state;
        return Status_OperationError;
    }
    return Status_Ok;
}

// Formats the card in a fixed order: local checks, analyzer stopped, norm backup, trigger,
// polling, analyzer stopped again, norm restore. What can be refused without the analyzer is
// refused before the first telegram, and the backup must succeed before the trigger, because the
// format would take the norm files with it.
Status Vtl15CcfR35::diskFormat(Vtl15Imo& operation)
{
    const auto* format = dynamic_cast<const Vtl15CmotDiskFormat*>(&operation);
    if (!format)
        return Status_ArgumentInvalid;
    const bool keepNorms = format->backupNorms();
    const Vtl15Imd analyzer = Vtl15CagUnitsTransfer::instance()->presentUnit().medium();
    // The format is sent only to an analyzer whose firmware text its model can read: one of
    // another form is not an analyzer this handler knows how to format.
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(analyzer.module());
    if (!validator) {
        qWarning() << "unable to obtain validator";
        return Status_NotFound;
    }
    // The model's validator names a text it cannot read in the log.
    Vtl15CmgVersion firmware;
    if (!validator->firmwareVersion(analyzer.firmware(), firmware))
        return Status_ArgumentInvalid;
    const Vtl15ImgDirTreeLayout* layout =
        Vtl15CcgMainModuleUtilities::dirTreeSpecs(analyzer.module());
    if (!layout)
        return Status_NotFound;
    auto* norms = dynamic_cast<Vtl15IenNormDocuments*>(Vtl15IasSettingsDocuments::installed());
    if (keepNorms && !norms) {
        qWarning() << "no settings documents to keep the norm files in";
        return Status_NotFound;
    }
    // The upload's steps belong to the total from the start; the restore at the end reports them,
    // or counts them as done for points without a norm file.
    const int uploadSteps = keepNorms ? Vtl15CenNormUploader::progressSteps(layout) : 0;
    Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Formatting, 0,
                              uint(kFormatProgressSteps + uploadSteps));

    const Status before = analyzerStopped(true);
    if (before != Status_Ok)
        return before;
    progress.slotIncrement();

    // The norm files live on the card: they are read before the format and written back after.
    const quint32 block = quint32(qMax(0, blockSize()));
    Vtl15CefR35FileOperations files(m_processor);
    QList<Vtl15CmgMeasurementPointNumber> missing;
    // Declared out here so that it lasts until the function returns, across download, format and
    // upload. It stays empty when no norms are kept.
    std::optional<Vtl15CenNormStreamer::Backup> backup;
    if (keepNorms) {
        backup.emplace();
        const Status saved =
            Vtl15CenNormDownloader(*norms, block).download(files, layout, missing, true);
        if (saved != Status_Ok)
            return saved;
        progress.slotIncrement();
    }

    Vtl15CtfR35Format trigger;
    const Status triggered = m_processor->process(&trigger);
    if (triggered == Status_OperationError) {
        qWarning().noquote() << "unable to trigger disk format. operation status:"
                             << Consts::errorCodeName(trigger.errorCode());
        return triggered;
    }
    if (triggered != Status_Ok)
        return triggered;
    progress.slotIncrement();

    bool finished = false;
    int answered = 0;
    // Blocks the calling thread until the analyzer reports 100 percent or the polls run out. A
    // refused or failed poll ends the format at once, without another try.
    for (int poll = 0; poll < kFormatPolls && !finished; ++poll) {
        Vtl15CtsR35OperationProgress asked;
        asked.record().setOperation(Vtl15CmsR35OperationProgress::Operation_Format);
        const Status status = m_processor->process(&asked);
        if (status == Status_OperationError) {
            qWarning().noquote() << "unable to get operation progress. operation status:"
                                 << Consts::errorCodeName(asked.errorCode());
            return status;
        }
        if (status != Status_Ok)
            return status;
        const int percent = int(asked.record().progress());
        qCDebug(lcCommunicationR35) << "format progress:" << percent;
        // Passes on the growth alone: answers of 0, 30, 30 and 100 add 30 and then 70. A repeated
        // or lower figure adds nothing, so reaching 100 adds exactly the 100 steps planned for it.
        if (percent > answered) {
            progress.slotIncrement(uint(percent - answered));
            answered = percent;
        }
        finished = percent >= kFullPercent;
        // No pause after the last poll, as nothing is asked after it.
        if (!finished && poll + 1 < kFormatPolls)
            QThread::msleep(ulong(m_formatPollIntervalMs));
    }
    if (!finished)
        return Status_TimedOut;
    // Reaching 100 percent is not enough: the analyzer must also report itself stopped before norm
    // files are written to it.
    const Status after = analyzerStopped(false);
    if (after != Status_Ok)
        return after;
    progress.slotIncrement();

    if (keepNorms) {
        // Every point that had a norm file gets it back; one that had none stays without, and
        // its upload steps are counted as done.
        QList<Vtl15CmgMeasurementPointNumber> kept;
        for (const Vtl15CmgMeasurementPointNumber& point : layout->measurementPoints()) {
            if (!missing.contains(point))
                kept << point;
        }
        if (!kept.isEmpty()) {
            const Status restored = Vtl15CenNormUploader(*norms, block, *NormTracker::instance())
                                        .upload(files, layout, kept, &progress, true);
            if (restored != Status_Ok)
                return restored;
        }
        // With 4 points of which 1 had no norm file, the upload covers 3 and the steps of the
        // remaining one are added here, so the progress still reaches its total.
        const int skipped = layout->measurementPoints().size() - kept.size();
        if (skipped > 0)
            progress.slotIncrement(uint(skipped * Vtl15CenNormUploader::kStepsPerPoint));
    }
    return Status_Ok;
}

// Puts the points of the operation into one telegram, so they are confirmed together or not at all
// as far as the returned status tells. A refusal is logged with the analyzer's error name; other
// failures are returned without a log line here.
Status Vtl15CcfR35::logUpdate(Vtl15Imo& operation)
{
    const auto* update = dynamic_cast<const Vtl15CmotLogUpdate*>(&operation);
    if (!update)
        return Status_ArgumentInvalid;
    Vtl15CtoR35ConfirmDataRemoval telegram;
    for (const Vtl15CmgMeasurementPointNumber& point : update->points())
        telegram.record().setSelected(point, true);
    const Status sent = m_processor->process(&telegram);
    if (sent == Status_OperationError) {
        qWarning().noquote() << "unable to update log. operation status:"
                             << Consts::errorCodeName(telegram.errorCode());
    }
    return sent;
}

} // namespace Vtl15
