#include "Vtl15CeimPQAAggregate.h"

#include "A1SchemaChoice.h"
#include "A1StoredColumns.h"
#include "ArchiveEntryNames.h"
#include "CedSubFileDataStorageWriter.h"
#include "CedWorkerThread.h"
#include "CedWriteBehind.h"
#include "ClockResyncRecord.h"
#include "ImportLogging.h"
#include "PqaClassSets.h"
#include "PqaFragmentChoice.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimAggregateTimeWriter.h"
#include "Vtl15CeimPQAFragmentCopy.h"
#include "Vtl15IeimPQAFragment.h"
#include "Vtl15IeimRawDataFeeder.h"
#include "Vtl15IeimRawDataFeederFactory.h"
#include "Vtl15ImimImportContex.h"
#include "Vtl15ImimPQAHeaderReader.h"

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QtDebug>
#include <QtCore/QtEndian>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <typeinfo>

namespace Vtl15 {

namespace {

const QString kExtension = QStringLiteral("PQA");
const QString kDamagedText = QStringLiteral("PQA");
const QString kEmptyText = QStringLiteral("EMPTY_PQA");

// The two bytes every block opens with.
constexpr uchar kMagic[] = {'A', 'G'};
// Bytes read to recognise a block: its magic, length and version.
constexpr quint32 kProbeBytes = 5;
// The next block's magic, read with a block to tell that the block ends where it says.
constexpr quint32 kTrailingBytes = 2;
constexpr quint64 kLateToleranceNs = 1000000000ull;
constexpr quint8 kFirstLongAveraging = 4;
constexpr quint8 kClockCorrectedFlag = 0x08;
constexpr quint8 kHalfQuarterFlag = 0x20;
constexpr quint8 kQuarterAveraging = 14;
// Rows are written back to the archive in pieces of this size, not one by one.
constexpr quint64 kRowChunkBytes = 1024 * 1024;

// Bytes a field takes in a block or a row; types without a stored form take none.
int fieldBytes(quint8 dataType)
{
    return dataType >= DataType_Invalid || dataType == DataType_Russian_Plt
            || dataType == DataType_VirtualOscillogram
        ? 0
        : storedSizeOf(dataType);
}

int recordBytes(const Vtl15CmstAggregateColumnDescriptionRecord& record)
{
    int bytes = 0;
    for (const Vtl15SmstColumnDescription& column : record.columns())
        bytes += fieldBytes(column.dataType());
    return bytes;
}

bool isOkOrEnd(Status status)
{
    return status == Status_Ok || status == Status_EndOfFile;
}

// The requested range, its end later by a second for blocks shorter than 3 s, which the
// analyzer closes just after a period ends.
Vtl15CmtDateTimeRange effectiveRange(const Vtl15CmtDateTimeRange& requested, quint8 averaging)
{
    if (averaging >= kFirstLongAveraging)
        return requested;
    const quint64 end = requested.end().nanoseconds();
    const quint64 later = end > Vtl15CmtDateTime::maximum().nanoseconds() - kLateToleranceNs
        ? Vtl15CmtDateTime::maximum().nanoseconds()
        : end + kLateToleranceNs;
    return Vtl15CmtDateTimeRange(requested.begin(), Vtl15CmtDateTime(later));
}

} // namespace

Vtl15CeimPQAAggregate::Vtl15CeimPQAAggregate(Vtl15ImimImportContex* context,
                                             Vtl15ImimPQAHeaderReader* header,
                                             const Vtl15IeimRawDataFeederFactory* factory,
                                             const QVector<int>& classes,
                                             const PqaRecordedPoint& point)
    : m_context(context)
    , m_header(header)
    , m_factory(factory)
    , m_classes(classes)
    , m_point(point)
    , m_setCode(pqaClassSetCode(classes))
{
    Vtl15CeaArchiverTRVAR20* archive = m_context ? m_context->destinationArchive() : nullptr;
    if (!archive || !m_point.settings)
        return;
    m_timeWriter = makeTimeWriter();
    for (const Vtl15CmtDateTimeRange& shift :
         ClockResyncRecord::rangesOf(archive->readEntry(timeShiftEntryName())))
        m_timeShifts.add(shift);
}

Vtl15CeimPQAAggregate::~Vtl15CeimPQAAggregate() = default;

quint64 Vtl15CeimPQAAggregate::pqaProgressTotal(const Vtl15IeimRawDataFeederFactory& factory)
{
    return 2 * factory.totalSize(kExtension);
}

void Vtl15CeimPQAAggregate::addWrite(A1BlobImporter& importer, Vtl15IeimPQAFragment* fragment)
{
    const auto* copy = dynamic_cast<const Vtl15CeimPQAFragmentCopy*>(fragment);
    if (!copy) {
        importer.converters.push_back(fragment);
        return;
    }
    if (copy->length() <= 0)
        return;
    // Columns whose bytes lie next to each other in the row and in the payload are one copy.
    if (!importer.copies.empty()) {
        CopyRun& run = importer.copies.back();
        if (run.destination + run.length == copy->destinationOffset()
            && run.source + run.length == copy->sourceOffset()) {
            run.length += copy->length();
            return;
        }
    }
    importer.copies.push_back({copy->destinationOffset(), copy->sourceOffset(), copy->length()});
}

Status Vtl15CeimPQAAggregate::buildImporters(std::vector<A1BlobImporter>& importers)
{
    const std::unique_ptr<Vtl15IestASchema> schema = createA1Schema(settings(), m_setCode);
    if (!schema)
        return Status_NoResources;
    // Every (value type, averaging) of the source schemas at its first column: the schemas in
    // class-list order, the columns of each in order, the offsets counted from the payload's
    // start.
    QHash<QPair<Vtl15CmgValueType, quint8>, PqaSourceColumn> sourceColumns;
    for (const Vtl15CmstAggregateColumnDescriptionRecord& record : m_records) {
        int offset = 0;
        for (const Vtl15SmstColumnDescription& column : record.columns()) {
            const QPair<Vtl15CmgValueType, quint8> key(column.valueType(), column.averaging());
            if (!sourceColumns.contains(key))
                sourceColumns.insert(key, PqaSourceColumn{offset, column.dataType()});
            offset += fieldBytes(column.dataType());
        }
    }
    const PqaSourceLookup lookup = [&sourceColumns](const Vtl15CmgValueType& valueType,
                                                    quint8 averaging) {
        return sourceColumns.value(qMakePair(valueType, averaging), PqaSourceColumn());
    };

    // Columns by the averaging of the rows that hold them, ascending.
    QMap<quint8, QVector<Vtl15SmstColumnDescription>> byRows;
    const Vtl15CmstAggregateColumnDescriptionRecord destination = schema->columns();
    m_destinationColumns = destination.columns();
    for (const Vtl15SmstColumnDescription& column : destination.columns()) {
        const Averaging rows = rowAveraging(column.dataType(), column.averaging());
        if (rows != Averaging_Undefined)
            byRows[quint8(rows)].append(column);
    }
    for (auto it = byRows.constBegin(); it != byRows.constEnd(); ++it) {
        A1BlobImporter importer;
        importer.averaging = it.key();
        for (const Vtl15SmstColumnDescription& column : it.value()) {
            std::shared_ptr<Vtl15IeimPQAFragment> fragment;
            QString message;
            const Status chosen =
                choosePqaFragment(column, importer.rowSize, lookup, &fragment, &message);
            if (chosen != Status_Ok) {
                // The column stays empty; the rest of the row is still worth importing.
                qWarning().noquote() << message << int(column.valueType().measureType())
                                     << int(column.valueType().channel())
                                     << column.valueType().value() << statusToString(chosen);
                ++m_unfilledColumns;
            }
            if (fragment) {
                importer.fragments.push_back(fragment);
                addWrite(importer, fragment.get());
            }
            importer.rowSize += fieldBytes(column.dataType());
        }
        importers.push_back(std::move(importer));
    }
    return Status_Ok;
}

bool Vtl15CeimPQAAggregate::schemaRecord(int blockClass,
                                         Vtl15CmstAggregateColumnDescriptionRecord& record) const
{
    // Makes the record afresh; the point's kept records ask it only for a kind and class they
    // do not hold yet.
    const PqaSchemaRecords::Make make =
        [this, blockClass](Vtl15CmstAggregateColumnDescriptionRecord& made) {
            const std::unique_ptr<Vtl15ImimMeasurerSchema> schema = createSchema(blockClass);
            if (!schema)
                return false;
            made = schema->columnDescriptions();
            return true;
        };
    std::type_index kind(typeid(void));
    if (!m_point.schemaRecords || !sharedSchemaKind(kind))
        return make(record);
    return m_point.schemaRecords->record(m_point.settings, kind, blockClass, make, record);
}

// What an import that follows another one's counting pass keeps of its own state of that pass:
// the state of its own pass over the same blocks.
struct Vtl15CeimPQAAggregate::Following
{
    // Set once a block came that this import's own pass would not take as the leading pass
    // passed it over (or the leading pass rejected bytes): the import then counts on its own.
    bool failed = false;
    std::array<Vtl15CmtDateTimeRange, 256> lastAccepted{};
    std::array<bool, 256> accepted{};
    quint64 keptReported = 0;
    Vtl15CmtDateTimeRange requested;
    Vtl15CmtDateTimeRange shortRange;
    bool wholeRecording = false;
    bool takesClass[2] = {false, false};
    quint32 headerOnly = 0;
};

std::unique_ptr<Vtl15CeimAggregateTimeWriter> Vtl15CeimPQAAggregate::makeTimeWriter() const
{
    Vtl15CeaArchiverTRVAR20* archive = m_context ? m_context->destinationArchive() : nullptr;
    if (!archive || !m_point.settings)
        return nullptr;
    return std::make_unique<Vtl15CeimAggregateTimeWriter>(
        *archive, m_setCode, m_point.en50160, m_point.settings->averagingTime(m_setCode),
        m_point.hasWaveform);
}

Status Vtl15CeimPQAAggregate::import()
{
    Status status = begin();
    if (status == Status_Ok && m_pass) {
        status = countBlocks(nullptr);
        if (status == Status_Ok)
            status = fill();
    }
    m_pass.reset();
    return status;
}

Status Vtl15CeimPQAAggregate::importTogether(Vtl15CeimPQAAggregate& first,
                                             Vtl15CeimPQAAggregate& second)
{
    Status status = first.begin();
    if (status != Status_Ok || !first.m_pass) {
        first.m_pass.reset();
        return status == Status_Ok ? second.import() : status;
    }
    // The damaged bytes of no import's lengths are first's to report.
    second.m_sharedDamageReported = true;
    const Status begun = second.begin();
    if (begun == Status_Ok && second.m_pass && second.canFollow(first))
        second.startFollowing();
    status = first.countBlocks(second.m_following ? &second : nullptr);
    if (status == Status_Ok && second.m_following && !second.m_following->failed
        && first.m_pass->kept.usable) {
        // Both appending passes read only their kept blocks: they read the files together.
        status = second.countBlocks(nullptr);
        if (status == Status_Ok)
            status = fillTogether(first, second);
        first.m_pass.reset();
        second.m_pass.reset();
        second.m_following.reset();
        return status;
    }
    if (status == Status_Ok)
        status = first.fill();
    first.m_pass.reset();
    if (status == Status_Ok && begun == Status_Ok && second.m_pass) {
        status = second.countBlocks(nullptr);
        if (status == Status_Ok)
            status = second.fill();
    } else if (status == Status_Ok) {
        status = begun;
    }
    second.m_pass.reset();
    second.m_following.reset();
    return status;
}

Status Vtl15CeimPQAAggregate::begin()
{
    qCDebug(lcImport) << "Vtl15CeimPQAAggregate::import" << m_classes;
    m_pass.reset();
    m_following.reset();
    Vtl15CeaArchiverTRVAR20* archive = m_context ? m_context->destinationArchive() : nullptr;
    if (!archive || !m_header || !m_factory)
        return Status_ArgumentInvalid;
    if (!m_point.settings || !m_timeWriter) {
        // Without aggregate bytes there is nothing to cut: no settings are needed.
        if (m_factory->totalSize(kExtension) == 0)
            return Status_Ok;
        qWarning() << "no settings of the recorded point" << statusToString(Status_NoResources);
        return Status_NoResources;
    }

    auto pass = std::make_unique<Pass>();
    pass->start = m_header->layoutGeneration();
    m_records.clear();
    for (int blockClass : m_classes) {
        Vtl15CmstAggregateColumnDescriptionRecord record;
        if (!schemaRecord(blockClass, record))
            return Status_NoResources;
        pass->known.append(quint32(pass->start + recordBytes(record)));
        m_records.push_back(record);
    }
    for (int blockClass : separateClasses()) {
        Vtl15CmstAggregateColumnDescriptionRecord record;
        if (!schemaRecord(blockClass, record))
            return Status_NoResources;
        pass->separate.append(quint32(pass->start + recordBytes(record)));
    }

    pass->feeder = m_factory->createFeeder(kExtension);
    if (!pass->feeder)
        return Status_OpenError;
    if (!pass->feeder->list().isEmpty())
        m_context->error(kEmptyText, 0);

    const Status built = buildImporters(pass->importers);
    if (built != Status_Ok)
        return built;

    m_survey = FileSurvey();
    // Every block of the files belongs to another import: this pass would read each only to
    // pass it over, to no row, no damaged byte and the earlier pass's progress.
    pass->answered = earlierSurveyAnswers(pass->known, pass->separate, *pass->feeder);
    m_pass = std::move(pass);
    prepareKept();
    return Status_Ok;
}

void Vtl15CeimPQAAggregate::prepareKept()
{
    Pass& pass = *m_pass;
    KeptBlocks& kept = pass.kept;
    kept = KeptBlocks();
    kept.usable = pass.answered || (pass.feeder->readsByPlace() && pass.importers.size() <= 32);
    if (kept.usable && !pass.answered && !pass.known.isEmpty()) {
        // No more blocks than the shortest block fits into the files: reserved at once (pages
        // that are never filled are never touched), the list is not moved as it grows.
        const quint32 shortest = *std::min_element(pass.known.cbegin(), pass.known.cend());
        try {
            if (shortest > 0)
                kept.blocks.reserve(
                    size_t(std::min<quint64>(pass.feeder->size() / shortest + 1, kMaxKeptBlocks)));
        } catch (const std::bad_alloc&) {
            // Without the memory the appending pass reads the files again.
            kept.usable = false;
        }
    }
}

bool Vtl15CeimPQAAggregate::canFollow(const Vtl15CeimPQAAggregate& leader) const
{
    if (!m_pass || !leader.m_pass || m_pass->answered || leader.m_pass->answered
        || !m_pass->kept.usable || !leader.m_pass->kept.usable || m_factory != leader.m_factory
        || !m_header || !leader.m_header
        || std::type_index(typeid(*m_header)) != std::type_index(typeid(*leader.m_header))
        || m_pass->start != leader.m_pass->start
        || m_pass->feeder->size() != leader.m_pass->feeder->size() || m_pass->known.isEmpty())
        return false;
    // Each import passes over the other's blocks and the blocks of a third, and no length is
    // both taken and passed over: the two passes then meet the same blocks at the same places.
    const Pass& own = *m_pass;
    const Pass& lead = *leader.m_pass;
    auto within = [](const QList<quint32>& some, const QList<quint32>& all) {
        return std::all_of(some.cbegin(), some.cend(),
                           [&all](quint32 length) { return all.contains(length); });
    };
    auto apart = [](const QList<quint32>& some, const QList<quint32>& others) {
        return std::none_of(some.cbegin(), some.cend(),
                            [&others](quint32 length) { return others.contains(length); });
    };
    return within(own.known, lead.separate) && within(lead.known, own.separate)
        && within(lead.separate, own.known + own.separate) && apart(own.known, own.separate)
        && apart(lead.known, lead.separate);
}

void Vtl15CeimPQAAggregate::startFollowing()
{
    auto following = std::make_unique<Following>();
    following->requested = m_context->range();
    following->wholeRecording = following->requested == Vtl15CmtDateTimeRange();
    following->shortRange = effectiveRange(following->requested, 0);
    following->takesClass[0] = m_classes.contains(0);
    following->takesClass[1] = m_classes.contains(1);
    following->headerOnly = quint32(std::max(0, m_header->fixedLength()));
    m_following = std::move(following);
}

void Vtl15CeimPQAAggregate::stopFollowing()
{
    if (m_following)
        m_following->failed = true;
}

void Vtl15CeimPQAAggregate::followRun(const Vtl15IeimRawDataFeeder& feeder,
                                      const std::vector<quint32>& lengths)
{
    if (!m_following || m_following->failed)
        return;
    Vtl15IeimRawDataFeeder::Place place;
    quint64 fileSize = 0;
    const uchar* run = feeder.current();
    if (!run || !feeder.currentPlace(place) || !feeder.currentFileSize(fileSize)) {
        stopFollowing();
        return;
    }
    quint32 total = 0;
    for (const quint32 length : lengths)
        total += length;
    // The bytes behind the run, where the file holds them, as the pass that takes a block reads
    // them with it.
    const uchar* behind = feeder.peek(kTrailingBytes);
    if (behind && behind != run + total)
        behind = nullptr;
    const Vtl15CmtDateTime day = feeder.currentDay();
    const quint64 reported = feeder.progressReported();
    quint32 at = 0;
    for (size_t i = 0; i < lengths.size() && !m_following->failed; ++i) {
        const bool last = i + 1 == lengths.size();
        follow(run + at, lengths[i], place.file, place.offset + at, fileSize,
               !last || behind != nullptr, day, reported);
        at += lengths[i];
    }
}

void Vtl15CeimPQAAggregate::follow(const uchar* block, quint32 length, int file, quint64 offset,
                                   quint64 fileSize, bool behindAtHand, Vtl15CmtDateTime day,
                                   quint64 reported)
{
    Following& following = *m_following;
    Pass& pass = *m_pass;
    if (pass.separate.contains(length))
        return;
    auto fail = [&following] { following.failed = true; };
    if (!pass.known.contains(length))
        return fail();
    // This import's pass reads a block with the next block's magic where the file holds it.
    const bool trailing = offset + length + kTrailingBytes <= fileSize;
    if (trailing && !behindAtHand)
        return fail();
    m_header->setHeader(block, kProbeBytes);
    if (!m_header->isValid() || !m_header->hasListedLength(pass.known))
        return fail();
    m_header->setHeader(block, length + (trailing ? kTrailingBytes : 0));
    m_header->setFollowedByMagic(trailing ? 0 : 1);
    const bool shortAveraging = m_header->isShortAveraging();
    const bool takes = following.takesClass[shortAveraging ? 1 : 0]
        || (!pass.separate.isEmpty() && length > following.headerOnly
            && !pass.separate.contains(length));
    if (!takes || !m_header->isFollowedByMagic())
        return fail();
    const Vtl15ImimPQAHeaderReader::BlockFields fields = m_header->blockFields(day);
    Vtl15CmtDateTimeRange range = fields.range;
    const quint8 averaging = fields.averaging;
    const quint8 flags = fields.flags;
    if (range.begin().nanoseconds() == 0 || range.end().nanoseconds() == 0)
        return fail();
    if (!following.wholeRecording
        && !range.intersects(averaging < kFirstLongAveraging ? following.shortRange
                                                             : following.requested))
        return;
    if ((flags & kClockCorrectedFlag) && m_timeShifts.intersects(range))
        return fail();
    const Vtl15CmtDateTimeRange& last = following.lastAccepted[averaging];
    if (following.accepted[averaging]
        && (range.begin() < last.begin() || !(last.end() < range.end())))
        return fail();
    following.lastAccepted[averaging] = range;
    following.accepted[averaging] = true;

    const BlockTaking taking{averaging, !fields.hasAveragingCode, shortAveraging,
                             fields.clockAveraging};
    quint32 importersTaking = 0;
    if (takeByImporters(pass.importers, block + pass.start, taking, CountRecordsMode, flags, range,
                        importersTaking)
        != Status_Ok)
        return fail();
    if (length > std::numeric_limits<quint16>::max() || offset > std::numeric_limits<quint32>::max()
        || file < 0 || reported - following.keptReported > std::numeric_limits<quint32>::max()
        || pass.kept.blocks.size() >= kMaxKeptBlocks)
        return fail();
    KeptBlock keep;
    keep.range = fields.range;
    keep.file = quint32(file);
    keep.offset = quint32(offset);
    keep.progress = quint32(reported - following.keptReported);
    keep.importers = importersTaking;
    keep.length = quint16(length);
    keep.flags = flags;
    try {
        pass.kept.blocks.push_back(keep);
    } catch (const std::bad_alloc&) {
        return fail();
    }
    following.keptReported = reported;
}

Status Vtl15CeimPQAAggregate::countBlocks(Vtl15CeimPQAAggregate* follower)
{
    Pass& pass = *m_pass;
    Vtl15IeimRawDataFeeder& feeder = *pass.feeder;
    KeptBlocks& kept = pass.kept;
    const QList<quint32>& known = pass.known;
    if (m_following && m_following->failed) {
        // The pass followed met what this import's own pass reads otherwise: it counts afresh.
        m_following.reset();
        m_timeWriter = makeTimeWriter();
        if (!m_timeWriter)
            return Status_NoResources;
        prepareKept();
    }
    if (pass.answered || m_following) {
        // Counted by the pass followed, or nothing to count: the same progress as that pass.
        if (m_context->isEndOfFeedForced())
            return Status_Terminated;
        const quint64 progress = pass.answered ? m_earlier.progress : kept.reported;
        reportProgress(progress);
        kept.reported = progress;
    } else {
        const Status counted = processRecords(feeder, pass.importers, known, pass.separate,
                                              CountRecordsMode, nullptr, &kept, follower);
        qCDebug(lcImport).noquote()
            << " recordStatus CountRecordsMode: " << statusToString(counted);
        if (!isOkOrEnd(counted))
            return counted;
        kept.reported = feeder.progressReported();
        if (follower)
            follower->m_pass->kept.reported = kept.reported;
        if (kept.onlyOwnBlocks) {
            m_survey.onlyOwnBlocks = true;
            m_survey.factory = m_factory;
            m_survey.size = feeder.size();
            m_survey.layout = pass.start;
            m_survey.header = std::type_index(typeid(*m_header));
            m_survey.lengths = known;
            m_survey.progress = kept.reported;
        }
    }
    return Status_Ok;
}

Status Vtl15CeimPQAAggregate::fill()
{
    Status status = addRowEntries();
    if (status != Status_Ok)
        return status;
    Pass& pass = *m_pass;
    std::unique_ptr<Vtl15IeimRawDataFeeder> feeder = m_factory->createFeeder(kExtension);
    if (!feeder)
        return Status_OpenError;
    Vtl15CmtDateTimeRangeSet ranges;
    const Status appended = pass.kept.usable
        ? appendKept(*feeder, pass.importers, pass.kept, ranges)
        : processRecords(*feeder, pass.importers, pass.known, pass.separate, AppendRecordsMode,
                         &ranges);
    qCDebug(lcImport).noquote() << " processRecords AppendRecordsMode: "
                                << statusToString(appended);
    if (!isOkOrEnd(appended))
        return appended;
    status = finishRows();
    return status == Status_Ok ? addListings(ranges) : status;
}

Status Vtl15CeimPQAAggregate::fillTogether(Vtl15CeimPQAAggregate& first,
                                           Vtl15CeimPQAAggregate& second)
{
    // The entries in the order the two fills one after the other add them: each import's time
    // indexes, rows, columns and periods, the periods of the blocks kept.
    Vtl15CmtDateTimeRangeSet firstRanges;
    Vtl15CmtDateTimeRangeSet secondRanges;
    for (const KeptBlock& block : first.m_pass->kept.blocks)
        firstRanges.add(block.range);
    for (const KeptBlock& block : second.m_pass->kept.blocks)
        secondRanges.add(block.range);
    Status status = first.addRowEntries();
    if (status == Status_Ok)
        status = first.addListings(firstRanges);
    if (status == Status_Ok)
        status = second.addRowEntries();
    if (status == Status_Ok)
        status = second.addListings(secondRanges);
    if (status != Status_Ok)
        return status;

    // Each import's blocks through a feeder of its own, second's on a thread of its own where
    // one can be had (else after first's on this one): the rows of the two go into entries of
    // their own, through writers, time indexes and watches of their own. The progress of second
    // is reported from this thread as the other thread hands it over.
    std::unique_ptr<Vtl15IeimRawDataFeeder> feeder = first.m_factory->createFeeder(kExtension);
    std::unique_ptr<Vtl15IeimRawDataFeeder> otherFeeder =
        second.m_factory->createFeeder(kExtension);
    if (!feeder || !otherFeeder)
        return Status_OpenError;
    const KeptBlocks& firstKept = first.m_pass->kept;
    const KeptBlocks& secondKept = second.m_pass->kept;
    KeptCursor one{&first.m_pass->importers, &firstKept, nullptr};
    std::atomic<quint64> handed{0};
    KeptCursor other{&second.m_pass->importers, &secondKept, nullptr};
    other.handed = &handed;
    std::atomic<bool> stopped{false};
    std::atomic<bool> otherFailed{false};
    bool otherDone = false;
    Status otherStatus = Status_Ok;
    CedWorkerThread beside;
    const auto fillSecond = [&] {
        Status filled = Status_Ok;
        // Nothing of a failure leaves the thread: it is the fill's status.
        try {
            while (filled == Status_Ok && other.next < secondKept.blocks.size() && !stopped.load())
                filled = second.appendNextKept(*otherFeeder, other);
            if (filled == Status_Ok && !stopped.load() && !second.m_context->isEndOfFeedForced()) {
                second.reportKept(other, secondKept.reported);
                otherFeeder.reset();
                filled = second.finishRows();
                // The watches' ends (their rows' last decoding) beside first's.
                if (filled == Status_Ok)
                    second.endWatches();
            }
        } catch (...) {
            filled = Status_OperationError;
        }
        if (filled != Status_Ok)
            otherFailed.store(true);
        const std::lock_guard<std::mutex> lock(beside.mutex());
        otherStatus = filled;
        otherDone = true;
    };
    // Whatever leaves this function, the other thread has ended before what it uses goes.
    struct Joined
    {
        CedWorkerThread& worker;
        std::atomic<bool>& stop;
        ~Joined()
        {
            stop.store(true);
            worker.close();
        }
    } joined{beside, stopped};
    const bool threaded = beside.start([&] {
        fillSecond();
        beside.notify();
    });
    quint64 drained = 0;
    const auto drain = [&] {
        const quint64 due = handed.load();
        if (due > drained)
            second.reportProgress(due - drained);
        drained = std::max(drained, due);
    };
    while (status == Status_Ok && one.next < firstKept.blocks.size() && !otherFailed.load()) {
        status = first.appendNextKept(*feeder, one);
        drain();
    }
    if (status == Status_Ok && first.m_context->isEndOfFeedForced())
        status = Status_Terminated;
    if (status == Status_Ok && !otherFailed.load()) {
        first.reportKept(one, firstKept.reported);
        feeder.reset();
        status = first.finishRows();
        if (status == Status_Ok)
            first.endWatches();
    }
    if (status != Status_Ok)
        stopped.store(true);
    if (threaded) {
        std::unique_lock<std::mutex> lock(beside.mutex());
        beside.waitWhile(lock, [&] {
            if (otherDone)
                return false;
            lock.unlock();
            drain();
            lock.lock();
            return !otherDone;
        });
        lock.unlock();
        beside.close();
    } else {
        fillSecond();
    }
    drain();
    if (status == Status_Ok)
        status = otherStatus;
    if (status == Status_Ok && first.m_context->isEndOfFeedForced())
        status = Status_Terminated;
    return status;
}

void Vtl15CeimPQAAggregate::endWatches()
{
    for (A1BlobImporter& importer : m_pass->importers)
        importer.watched.reset();
}

Status Vtl15CeimPQAAggregate::addRowEntries()
{
    Pass& pass = *m_pass;
    KeptBlocks& kept = pass.kept;
    std::vector<A1BlobImporter>& importers = pass.importers;
    Vtl15CeaArchiverTRVAR20* archive = m_context->destinationArchive();
    pass.feeder.reset();
    if (!kept.usable)
        kept.blocks = std::vector<KeptBlock>();
    for (const A1BlobImporter& importer : importers) {
        const Status mapped = m_timeWriter->finishCount(importer.averaging);
        if (mapped != Status_Ok)
            return mapped;
    }
    pass.behind = std::make_unique<CedWriteBehind>();
    pass.behind->start();
    for (A1BlobImporter& importer : importers) {
        const QString name = a1DataEntryName(m_setCode, Averaging(importer.averaging));
        const quint64 rows = m_timeWriter->rowCount(importer.averaging);
        Status status = archive->addEntry(name, qint64(quint64(importer.rowSize) * rows), true);
        IedDataStoragePtr storage;
        if (status == Status_Ok)
            status = archive->entry(name, storage);
        if (status == Status_Ok && !storage)
            status = Status_OpenError;
        if (status != Status_Ok)
            return status;
        importer.writer = std::make_shared<CedSubFileDataStorageWriter>(storage, kRowChunkBytes,
                                                                        pass.behind.get());
        if (Vtl15IeimWrittenRows* watch = m_context->writtenRows())
            importer.watched = watch->rowsBegin(m_setCode, importer.averaging, m_destinationColumns,
                                                importer.rowSize, settings());
    }
    return Status_Ok;
}

Status Vtl15CeimPQAAggregate::finishRows()
{
    Pass& pass = *m_pass;
    Status status = Status_Ok;
    for (A1BlobImporter& importer : pass.importers) {
        const Status finished = importer.writer->finish();
        if (status == Status_Ok)
            status = finished;
    }
    // Every row is in the archive before the time indexes are finished.
    if (pass.behind) {
        const Status written = pass.behind->finish();
        if (status == Status_Ok)
            status = written;
    }
    if (status != Status_Ok)
        return status;
    for (const A1BlobImporter& importer : pass.importers) {
        status = m_timeWriter->finishAppend(importer.averaging);
        if (status != Status_Ok)
            return status;
    }
    return Status_Ok;
}

Status Vtl15CeimPQAAggregate::addListings(const Vtl15CmtDateTimeRangeSet& ranges)
{
    Vtl15CeaArchiverTRVAR20* archive = m_context->destinationArchive();
    // The columns the records were laid out with, by which a reader tells that it lays them out
    // the same way.
    const Status listed = archive->addEntryData(
        a1ColumnsEntryName(m_setCode), A1StoredColumns::encode(m_destinationColumns), true);
    if (listed != Status_Ok)
        return listed;
    QByteArray periods;
    for (const Vtl15CmtDateTime& boundary : ranges.boundaries()) {
        uchar bytes[8];
        qToLittleEndian<quint64>(boundary.nanoseconds(), bytes);
        periods.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    return archive->addEntryData(a1PeriodsEntryName(m_setCode), periods, true);
}

bool Vtl15CeimPQAAggregate::earlierSurveyAnswers(const QList<quint32>& known,
                                                 const QList<quint32>& separate,
                                                 const Vtl15IeimRawDataFeeder& feeder) const
{
    // The same files through the same header layout: a block this import meets at a place is
    // the block the earlier one met there, and a length of a separate class and of none of this
    // import's passes it over without a report, where the earlier import took it whole.
    if (!m_earlier.onlyOwnBlocks || m_earlier.factory != m_factory
        || m_earlier.layout != m_header->layoutGeneration()
        || m_earlier.header != std::type_index(typeid(*m_header))
        || m_earlier.size != feeder.size())
        return false;
    for (const quint32 length : m_earlier.lengths) {
        if (known.contains(length) || !separate.contains(length))
            return false;
    }
    return true;
}

void Vtl15CeimPQAAggregate::reportProgress(quint64 bytes) const
{
    for (quint64 left = bytes; left > 0;) {
        const quint32 step = quint32(std::min<quint64>(left, std::numeric_limits<quint32>::max()));
        m_context->reportProgress(step);
        left -= step;
    }
}

bool Vtl15CeimPQAAggregate::isTaken(const A1BlobImporter& importer, const BlockTaking& block)
{
    const quint8 a = importer.averaging;
    if (a == block.averaging || block.feedsAll)
        return true;
    if (!block.shortAveraging && (a == 3 || a == 13 || a == 17))
        return true;
    return block.clockAveraging && (a == 5 || a == 14 || a == 17);
}

Status Vtl15CeimPQAAggregate::takeByImporters(std::vector<A1BlobImporter>& importers,
                                              const uchar* payload, const BlockTaking& block,
                                              ProcessRecordsMode mode, quint8 flags,
                                              Vtl15CmtDateTimeRange& range, quint32& taken)
{
    for (size_t i = 0; i < importers.size(); ++i) {
        A1BlobImporter& importer = importers[i];
        bool present = false;
        for (const std::shared_ptr<Vtl15IeimPQAFragment>& fragment : importer.fragments) {
            if (fragment->isPresent(payload)) {
                present = true;
                break;
            }
        }
        if (!present || !isTaken(importer, block))
            continue;
        taken |= 1u << (i & 31);
        const Status status = takeBlock(importer, payload, mode, flags, range);
        if (status != Status_Ok)
            return status;
    }
    return Status_Ok;
}

Status Vtl15CeimPQAAggregate::takeBlock(A1BlobImporter& importer, const uchar* payload,
                                        ProcessRecordsMode mode, quint8 flags,
                                        Vtl15CmtDateTimeRange& range)
{
    const uchar* written = nullptr;
    if (mode == AppendRecordsMode) {
        const Status next = importer.writer->next(quint64(importer.rowSize));
        if (next != Status_Ok)
            return next;
        uchar* row = importer.writer->buffer();
        written = row;
        if (importer.rowSize > 0) {
            std::memset(row, 0, size_t(importer.rowSize));
            // Every fragment writes a column of its own: the copies and the conversions do not
            // overlap, whatever their order.
            for (const CopyRun& run : importer.copies)
                std::memcpy(row + run.destination, payload + run.source, size_t(run.length));
            for (Vtl15IeimPQAFragment* fragment : importer.converters)
                fragment->convert(row, payload);
        }
    }
    if (importer.averaging == kQuarterAveraging && (flags & kHalfQuarterFlag)) {
        // A quarter hour recorded over half its length: its row covers the first half.
        const quint64 span = range.end().nanoseconds() - range.begin().nanoseconds();
        range = Vtl15CmtDateTimeRange(range.begin(),
                                      range.begin() + Vtl15CmtDateTimeSpan((span * 30 + 59) / 60));
    }
    if (mode == CountRecordsMode)
        return m_timeWriter->count(importer.averaging, range);
    const Status appended = m_timeWriter->append(importer.averaging, range);
    // The row as it stands in the archive, at the time its index holds.
    if (appended == Status_Ok && importer.watched && written)
        importer.watched->row(Vtl15CeimAggregateTimeWriter::keyOf(range.end()), written);
    return appended;
}

const uchar* Vtl15CeimPQAAggregate::wholeListedBlock(Vtl15IeimRawDataFeeder& feeder,
                                                     const QList<quint32>& known,
                                                     const QList<quint32>& separate,
                                                     int firstLength, quint32& length,
                                                     bool& skipped) const
{
    skipped = false;
    const uchar* head = feeder.peek(kProbeBytes);
    // Every header layout opens with the magic; without it the probe below takes the bytes (a
    // reader may log the header it refuses, and does so once).
    if (!head || head[0] != kMagic[0] || head[1] != kMagic[1])
        return nullptr;
    m_header->setHeader(head, kProbeBytes);
    const int listed = m_header->listedLength(known, firstLength);
    if (listed < 0 && !separate.isEmpty()) {
        // A block of another import of the same files at hand: passed over at once, where the
        // probe reads its head, steps back and reads it whole, to the same position and progress.
        const int other = m_header->headerLength(firstLength);
        if (other >= int(kProbeBytes) && separate.contains(quint32(other))) {
            length = quint32(other);
            skipped = true;
        }
        return nullptr;
    }
    if (listed < int(kProbeBytes))
        return nullptr;
    const quint32 whole = quint32(listed) + kTrailingBytes;
    const uchar* ahead = feeder.peek(whole);
    if (!ahead)
        return nullptr;
    m_header->setHeader(ahead, whole);
    length = quint32(listed);
    return ahead;
}

const uchar* Vtl15CeimPQAAggregate::probeHead(const Vtl15IeimRawDataFeeder& feeder,
                                              quint32 offset) const
{
    const uchar* ahead = feeder.peek(offset + kProbeBytes);
    if (!ahead)
        return nullptr;
    const uchar* head = ahead + offset;
    if (head[0] != kMagic[0] || head[1] != kMagic[1])
        return nullptr;
    m_header->setHeader(head, kProbeBytes);
    return head;
}

quint32 Vtl15CeimPQAAggregate::separateRun(const Vtl15IeimRawDataFeeder& feeder, quint32 from,
                                           const QList<quint32>& known,
                                           const QList<quint32>& separate, int firstLength,
                                           std::vector<quint32>* lengths) const
{
    quint32 run = from;
    for (;;) {
        if (!probeHead(feeder, run))
            break;
        if (m_header->listedLength(known, firstLength) >= 0)
            break;
        const int other = m_header->headerLength(firstLength);
        if (other < int(kProbeBytes) || !separate.contains(quint32(other))
            || !feeder.peek(run + quint32(other)))
            break;
        if (lengths)
            lengths->push_back(quint32(other));
        run += quint32(other);
    }
    return run - from;
}

Status Vtl15CeimPQAAggregate::processRecords(
    Vtl15IeimRawDataFeeder& feeder, std::vector<A1BlobImporter>& importers,
    const QList<quint32>& known, const QList<quint32>& separate, ProcessRecordsMode mode,
    Vtl15CmtDateTimeRangeSet* ranges, KeptBlocks* kept, Vtl15CeimPQAAggregate* follower)
{
    m_damaged = DamagedRun();
    m_unmatched.clear();
    const Status status =
        readRecords(feeder, importers, known, separate, mode, ranges, kept, follower);
    // Damaged bytes up to the end of the data are a run of their own.
    reportDamagedRun();
    if (mode == CountRecordsMode && isOkOrEnd(status))
        warnUnmatchedLengths(known, separate);
    return status;
}

void Vtl15CeimPQAAggregate::reportDamagedRun()
{
    // Bytes of no block length the settings give are damaged for every import of the files:
    // the import that reports them is the first.
    const quint64 reported =
        m_sharedDamageReported ? std::min(m_damaged.own, m_damaged.bytes) : m_damaged.bytes;
    m_damaged = DamagedRun();
    if (reported != 0)
        m_context->error(kDamagedText, reported);
}

void Vtl15CeimPQAAggregate::warnUnmatchedLengths(const QList<quint32>& known,
                                                 const QList<quint32>& separate)
{
    if (m_unmatched.isEmpty() || m_sharedDamageReported)
        return;
    QStringList lengths;
    for (quint32 length : known + separate)
        lengths << QString::number(length);
    for (auto it = m_unmatched.cbegin(); it != m_unmatched.cend(); ++it) {
        qWarning().noquote() << QStringLiteral("%1 aggregate records of %2 bytes do not match the "
                                               "lengths the recording's settings give (%3): "
                                               "their values were not imported")
                                    .arg(it.value())
                                    .arg(it.key())
                                    .arg(lengths.join(QLatin1String(", ")));
        // The user reads it in the import's notice.
        m_context->unmatchedRecords(it.value(), it.key(), known + separate);
    }
    m_unmatched.clear();
}

Status Vtl15CeimPQAAggregate::readRecords(Vtl15IeimRawDataFeeder& feeder,
                                          std::vector<A1BlobImporter>& importers,
                                          const QList<quint32>& known,
                                          const QList<quint32>& separate, ProcessRecordsMode mode,
                                          Vtl15CmtDateTimeRangeSet* ranges, KeptBlocks* kept,
                                          Vtl15CeimPQAAggregate* follower)
{
    qCDebug(lcImport) << "Vtl15CeimPQAAggregate::processRecords" << int(mode);
    if (mode != CountRecordsMode && mode != AppendRecordsMode)
        return Status_ArgumentInvalid;
    const int firstLength = known.isEmpty() ? 0 : int(known.first());
    const int start = m_header->layoutGeneration();
    const Vtl15CmtDateTimeRange requested = m_context->range();
    const bool wholeRecording = requested == Vtl15CmtDateTimeRange();
    const Vtl15CmtDateTimeRange shortRange = effectiveRange(requested, 0);
    // Per averaging code the last block taken (an invalid range before the first).
    std::array<Vtl15CmtDateTimeRange, 256> lastAccepted{};
    std::array<bool, 256> accepted{};
    bool trailing = false;
    const bool takesClass[] = {m_classes.contains(0), m_classes.contains(1)};
    // A block of one of this import's lengths is taken by its class. Where the block carries
    // columns (it is longer than its header) and its length is none of the other classes' (those
    // the same files share with this import), it can only be one of this import's records,
    // whatever class its averaging gives it: a user's record of a clock-aligned or short
    // averaging where the other records keep no columns of their own. A header alone says
    // nothing of its kind: there the class decides.
    const quint32 headerOnly = quint32(std::max(0, m_header->fixedLength()));
    auto takesBlock = [&](bool shortAveraging, quint32 length) {
        return takesClass[shortAveraging ? 1 : 0]
            || (!separate.isEmpty() && length > headerOnly && !separate.contains(length));
    };

    // One byte on from the start of rejected bytes, which join the run of damaged bytes met
    // just before them; own: the length of a block of this import refused where a run starts.
    // Each pass reports the runs it meets, as the other record imports do: the import dialog
    // halves the sum of both passes, so a report from one pass only would show half of them.
    // Steps of the main loop below that read no damaged byte end the run.
    quint64 resyncs = 0;
    auto resync = [&](quint32 read, quint32 own) {
        feeder.stepBack(read - 1);
        if (m_damaged.bytes == 0)
            m_damaged.own = own;
        ++m_damaged.bytes;
        ++resyncs;
        if (follower)
            follower->stopFollowing();
        if (kept) {
            kept->usable = false;
            kept->onlyOwnBlocks = false;
        }
    };
    auto passOver = [kept] {
        if (kept)
            kept->onlyOwnBlocks = false;
    };
    // The progress reported through the last block kept.
    quint64 keptReported = 0;
    // The lengths of the blocks of a step over other imports' blocks, for the import that follows.
    std::vector<quint32> passed;

    // Blocks of a known length that follow one another whole in the bytes at hand are taken in
    // a run straight from those bytes: the feeder moves on once behind the last of them, to the
    // position, progress and places the loop below reaches block by block. A block the run
    // cannot take as it stands (damaged, another import's, not wholly at hand) ends the run
    // before it, for the loop below; one whose head the run has read and that is refused is
    // read and refused as the loop refuses it.
    auto takeRun = [&](bool& any) -> Status {
        any = false;
        const Vtl15CmtDateTime day = feeder.currentDay();
        const size_t firstKept = kept ? kept->blocks.size() : 0;
        // Moves the feeder behind the blocks of the run, as reading each with the next block's
        // magic and stepping back over the magic does; places and progress of the blocks kept.
        auto finish = [&](quint32 run) -> Status {
            if (run == 0)
                return Status_Ok;
            any = true;
            if (m_damaged.bytes != 0)
                reportDamagedRun();
            const quint64 before = feeder.progressReported();
            const quint32 read = run + kTrailingBytes;
            const Status moved = feeder.next(read);
            if (moved != Status_Ok)
                return moved;
            feeder.stepBack(kTrailingBytes);
            if (!kept || !kept->usable)
                return Status_Ok;
            // The progress grows with the highest position read; the bytes read again (stepped
            // back over before the run) are not reported twice.
            const quint64 gained = feeder.progressReported() - before;
            const quint64 again = gained > 0 ? read - gained : read;
            Vtl15IeimRawDataFeeder::Place place;
            const bool placed = feeder.currentPlace(place);
            for (size_t i = firstKept; i < kept->blocks.size(); ++i) {
                KeptBlock& keep = kept->blocks[i];
                // Until here offset and progress hold the block's start and its end behind the
                // next block's magic, from the start of the run.
                const quint64 end = keep.progress;
                const quint64 reported = before + (end > again ? end - again : 0);
                const quint64 offset = place.offset + keep.offset;
                if (!placed || offset > std::numeric_limits<quint32>::max()
                    || reported - keptReported > std::numeric_limits<quint32>::max()) {
                    kept->usable = false;
                    break;
                }
                keep.file = quint32(place.file);
                keep.offset = quint32(offset);
                keep.progress = quint32(reported - keptReported);
                keptReported = reported;
            }
            return Status_Ok;
        };
        quint32 run = 0;
        for (;;) {
            const uchar* block = probeHead(feeder, run);
            if (!block)
                break;
            const int listed = m_header->listedLength(known, firstLength);
            if (listed < int(kProbeBytes)
                || quint64(run) + quint32(listed) + kTrailingBytes
                    > std::numeric_limits<quint32>::max() / 2)
                break;
            const quint32 length = quint32(listed);
            const quint32 got = length + kTrailingBytes;
            const uchar* ahead = feeder.peek(run + got);
            if (!ahead)
                break;
            block = ahead + run;
            m_header->setHeader(block, got);
            m_header->setFollowedByMagic(0);
            const bool shortAveraging = m_header->isShortAveraging();
            if (!takesBlock(shortAveraging, length) || !m_header->isFollowedByMagic())
                break;
            const Vtl15ImimPQAHeaderReader::BlockFields fields = m_header->blockFields(day);
            Vtl15CmtDateTimeRange range = fields.range;
            const quint8 averaging = fields.averaging;
            const quint8 flags = fields.flags;
            bool refused = range.begin().nanoseconds() == 0 || range.end().nanoseconds() == 0;
            const bool wanted = refused || wholeRecording
                || range.intersects(averaging < kFirstLongAveraging ? shortRange : requested);
            if (!wanted) {
                run += length;
                continue;
            }
            if (!refused && (flags & kClockCorrectedFlag) && m_timeShifts.intersects(range))
                refused = true;
            const Vtl15CmtDateTimeRange& last = lastAccepted[averaging];
            if (!refused && accepted[averaging]
                && (range.begin() < last.begin() || !(last.end() < range.end())))
                refused = true;
            if (refused) {
                // Read with the next block's magic and refused, one byte on from its start.
                Status status = finish(run);
                if (status == Status_Ok)
                    status = feeder.next(got);
                if (status != Status_Ok)
                    return status;
                any = true;
                resync(got, length);
                return Status_Ok;
            }
            lastAccepted[averaging] = range;
            accepted[averaging] = true;
            if (ranges)
                ranges->add(range);

            const uchar* payload = block + start;
            const BlockTaking taking{averaging, !fields.hasAveragingCode, shortAveraging,
                                     fields.clockAveraging};
            quint32 importersTaking = 0;
            const Status taken =
                takeByImporters(importers, payload, taking, mode, flags, range, importersTaking);
            if (taken != Status_Ok)
                return taken;
            if (kept && kept->usable) {
                if (length > std::numeric_limits<quint16>::max()
                    || kept->blocks.size() >= kMaxKeptBlocks) {
                    kept->usable = false;
                } else {
                    KeptBlock keep;
                    keep.range = fields.range;
                    keep.offset = run;
                    keep.progress = run + got;
                    keep.importers = importersTaking;
                    keep.length = quint16(length);
                    keep.flags = flags;
                    try {
                        kept->blocks.push_back(keep);
                    } catch (const std::bad_alloc&) {
                        kept->usable = false;
                    }
                }
            }
            run += length;
        }
        return finish(run);
    };

    quint64 resyncsBefore = 0;
    for (;;) {
        if (resyncs == resyncsBefore && m_damaged.bytes != 0)
            reportDamagedRun();
        resyncsBefore = resyncs;
        bool ran = false;
        Status status = takeRun(ran);
        if (status != Status_Ok)
            return status;
        if (ran) {
            trailing = false;
            continue;
        }
        quint32 length = 0;
        quint32 got = 0;
        const uchar* block = nullptr;
        bool other = false;
        const uchar* ahead = wholeListedBlock(feeder, known, separate, firstLength, length, other);
        if (other) {
            passOver();
            // The blocks of other imports that follow it whole at hand are passed over with it
            // in one step, to the same position and progress.
            std::vector<quint32>* lengths = follower ? &passed : nullptr;
            if (lengths)
                lengths->assign(1, length);
            length += separateRun(feeder, length, known, separate, firstLength, lengths);
            // The import that follows takes only blocks that end in their file.
            if (follower && feeder.clip(length) != length)
                follower->stopFollowing();
            status = feeder.next(length);
            if (status != Status_Ok)
                return status;
            if (follower)
                follower->followRun(feeder, passed);
            trailing = false;
            continue;
        }
        if (ahead) {
            // The bytes at hand hold a block of a known length and the next block's magic: they
            // are read at once, where the probe below reads the head, steps back and reads the
            // block with them, to the same position, header and progress.
            got = length + kTrailingBytes;
            status = feeder.next(got);
            if (status != Status_Ok)
                return status;
            block = feeder.current();
            if (block != ahead)
                m_header->setHeader(block, got);
            m_header->setFollowedByMagic(0);
            trailing = true;
        } else {
            const quint32 n = feeder.clip(kProbeBytes);
            status = feeder.next(n);
            if (status != Status_Ok)
                return status;
            m_header->setHeader(feeder.current(), n);
            m_header->setFollowedByMagic(trailing ? 0 : 1);
            trailing = false;

            if (!m_header->isValid() || !m_header->hasListedLength(known)) {
                const int skipped = m_header->headerLength(firstLength);
                if (skipped > 0 && separate.contains(quint32(skipped))) {
                    // A block of another import of the same files.
                    passOver();
                    feeder.stepBack(n);
                    if (follower && feeder.clip(quint32(skipped)) != quint32(skipped))
                        follower->stopFollowing();
                    status = feeder.next(quint32(skipped));
                    if (status != Status_Ok)
                        return status;
                    if (follower) {
                        passed.assign(1, quint32(skipped));
                        follower->followRun(feeder, passed);
                    }
                } else {
                    // A block head of a length that no record of the settings has.
                    if (mode == CountRecordsMode && skipped > int(kProbeBytes)
                        && m_header->isValid())
                        ++m_unmatched[quint32(skipped)];
                    resync(n, 0);
                }
                continue;
            }

            length = quint32(m_header->headerLength(firstLength));
            feeder.stepBack(n);
            trailing = feeder.canRead(length);
            const quint32 wanted = length + (trailing ? kTrailingBytes : 0);
            got = feeder.clip(wanted);
            status = feeder.next(got);
            if (status != Status_Ok)
                return status;
            block = feeder.current();
            m_header->setHeader(block, got);
            m_header->setFollowedByMagic(trailing ? 0 : 1);

            if (quint32(m_header->headerLength(firstLength)) != length || wanted != got) {
                trailing = false;
                resync(got, length);
                continue;
            }
        }
        const bool shortAveraging = m_header->isShortAveraging();
        if (!takesBlock(shortAveraging, length) || !m_header->isFollowedByMagic()) {
            if (separate.contains(length)) {
                passOver();
                // Not a block the import that follows meets as this one does.
                if (follower)
                    follower->stopFollowing();
                if (trailing)
                    feeder.stepBack(kTrailingBytes);
            } else {
                resync(got, length);
            }
            trailing = false;
            continue;
        }

        const Vtl15ImimPQAHeaderReader::BlockFields fields =
            m_header->blockFields(feeder.currentDay());
        Vtl15CmtDateTimeRange range = fields.range;
        const quint8 averaging = fields.averaging;
        const quint8 flags = fields.flags;
        auto skipTrailing = [&] {
            if (trailing)
                feeder.stepBack(kTrailingBytes);
            trailing = false;
        };
        if (range.begin().nanoseconds() == 0 || range.end().nanoseconds() == 0) {
            trailing = false;
            resync(got, length);
            continue;
        }
        if (!wholeRecording
            && !range.intersects(averaging < kFirstLongAveraging ? shortRange : requested)) {
            skipTrailing();
            continue;
        }
        if ((flags & kClockCorrectedFlag) && m_timeShifts.intersects(range)) {
            trailing = false;
            resync(got, length);
            continue;
        }
        // A block that repeats the last one of its averaging, or goes back in time, is refused:
        // its rows would stand twice or out of order in the time index.
        const Vtl15CmtDateTimeRange& last = lastAccepted[averaging];
        if (accepted[averaging] && (range.begin() < last.begin() || !(last.end() < range.end()))) {
            trailing = false;
            resync(got, length);
            continue;
        }
        lastAccepted[averaging] = range;
        accepted[averaging] = true;
        if (ranges)
            ranges->add(range);

        const uchar* payload = block + start;
        const BlockTaking taking{averaging, !fields.hasAveragingCode, shortAveraging,
                                 fields.clockAveraging};
        KeptBlock keep;
        keep.range = range;
        keep.length = quint16(length);
        keep.flags = flags;
        quint32 importersTaking = 0;
        status = takeByImporters(importers, payload, taking, mode, flags, range, importersTaking);
        if (status != Status_Ok)
            return status;
        keep.importers |= importersTaking;
        if (kept && kept->usable) {
            Vtl15IeimRawDataFeeder::Place place;
            const quint64 reported = feeder.progressReported();
            if (feeder.currentPlace(place) && feeder.current() == block
                && length <= std::numeric_limits<quint16>::max()
                && place.offset <= std::numeric_limits<quint32>::max()
                && reported - keptReported <= std::numeric_limits<quint32>::max()) {
                keep.file = quint32(place.file);
                keep.offset = quint32(place.offset);
                keep.progress = quint32(reported - keptReported);
                keptReported = reported;
                if (kept->blocks.size() >= kMaxKeptBlocks) {
                    // A recording this long reads its files again rather than hold the list.
                    kept->usable = false;
                } else {
                    try {
                        kept->blocks.push_back(keep);
                    } catch (const std::bad_alloc&) {
                        kept->usable = false;
                    }
                }
            } else {
                kept->usable = false;
            }
        }
        skipTrailing();
    }
}

Status Vtl15CeimPQAAggregate::appendKept(Vtl15IeimRawDataFeeder& feeder,
                                         std::vector<A1BlobImporter>& importers,
                                         const KeptBlocks& kept, Vtl15CmtDateTimeRangeSet& ranges)
{
    static_assert(sizeof(KeptBlock) <= 40, "a kept block stays small");
    qCDebug(lcImport) << "Vtl15CeimPQAAggregate::appendKept" << kept.blocks.size();
    KeptCursor cursor{&importers, &kept, &ranges};
    while (cursor.next < kept.blocks.size()) {
        const Status taken = appendNextKept(feeder, cursor);
        if (taken != Status_Ok)
            return taken;
    }
    if (m_context->isEndOfFeedForced())
        return Status_Terminated;
    reportKept(cursor, kept.reported);
    return Status_Ok;
}

void Vtl15CeimPQAAggregate::reportKept(KeptCursor& cursor, quint64 upTo) const
{
    if (cursor.reported < upTo) {
        if (cursor.handed)
            cursor.handed->store(upTo);
        else
            reportProgress(upTo - cursor.reported);
    }
    cursor.reported = std::max(cursor.reported, upTo);
}

Status Vtl15CeimPQAAggregate::appendNextKept(Vtl15IeimRawDataFeeder& feeder, KeptCursor& cursor)
{
    // The progress goes as the counting pass reported it, each block's bytes before the block.
    const KeptBlock& block = cursor.kept->blocks[cursor.next++];
    cursor.due += block.progress;
    const uchar* payload = nullptr;
    if (block.importers != 0) {
        Vtl15IeimRawDataFeeder::Place place;
        place.file = int(block.file);
        place.offset = block.offset;
        const Status read = feeder.readAt(place, block.length);
        if (read != Status_Ok)
            return read;
        payload = feeder.current() + m_header->layoutGeneration();
    } else if (m_context->isEndOfFeedForced()) {
        return Status_Terminated;
    }
    reportKept(cursor, cursor.due);
    if (cursor.ranges)
        cursor.ranges->add(block.range);
    // The importers share the range, as in the counting pass.
    Vtl15CmtDateTimeRange range = block.range;
    std::vector<A1BlobImporter>& importers = *cursor.importers;
    for (size_t i = 0; i < importers.size(); ++i) {
        if (!(block.importers & (1u << i)))
            continue;
        const Status taken =
            takeBlock(importers[i], payload, AppendRecordsMode, block.flags, range);
        if (taken != Status_Ok)
            return taken;
    }
    return Status_Ok;
}

} // namespace Vtl15
