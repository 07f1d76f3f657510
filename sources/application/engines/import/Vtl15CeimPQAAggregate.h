#pragma once

#include "PqaRecordedPoint.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15IeimWrittenRows.h"
#include "Vtl15ImimMeasurerSchema.h"
#include "Vtl15SmstColumnDescription.h"
#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QVector>

#include <atomic>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Vtl15 {

class CedSubFileDataStorageWriter;
class CedWriteBehind;
class Vtl15CeimAggregateTimeWriter;
class Vtl15IeimPQAFragment;
class Vtl15IeimRawDataFeeder;
class Vtl15IeimRawDataFeederFactory;
class Vtl15ImimImportContex;
class Vtl15ImimPQAHeaderReader;

// Imports the aggregate files (PQA) of one measurement point into the archive as A1 rows: one
// entry per storage averaging of the archive's schema for the block classes taken, their time
// indexes, and the "/M" entry of the recorded time ranges. A counting pass over the files sizes
// every entry, the appending pass fills them: where the counting pass met no damaged bytes and
// the feeder can read a piece again by its place, the appending pass reads only the blocks the
// counting pass kept (their places, times and importers), else the files again. Damaged bytes
// are skipped one at a time; each run of them is reported once by both passes as "PQA" of the
// run's size, and blocks whose lengths none of the settings' records have are warned about once
// after the counting pass. Empty files are reported once as "EMPTY_PQA". The context,
// header reader, factory and point settings are not owned and must outlive the import. Importer
// thread only (but importTogether's, see there).
class Vtl15CeimPQAAggregate
{
public:
    enum ProcessRecordsMode {
        CountRecordsMode = 0,
        AppendRecordsMode = 1
    };

    // classes: the block classes taken (a block is of class 1 when its header names a short
    // averaging, else of class 0). Where the separate classes are given, a block longer than its
    // header whose length is one of these classes' and none of the separate ones' is taken
    // whatever its class.
    Vtl15CeimPQAAggregate(Vtl15ImimImportContex* context, Vtl15ImimPQAHeaderReader* header,
                          const Vtl15IeimRawDataFeederFactory* factory, const QVector<int>& classes,
                          const PqaRecordedPoint& point);
    virtual ~Vtl15CeimPQAAggregate();

    Vtl15CeimPQAAggregate(const Vtl15CeimPQAAggregate&) = delete;
    Vtl15CeimPQAAggregate& operator=(const Vtl15CeimPQAAggregate&) = delete;

    // Status_Ok or the first failure: Status_NoResources without point settings or a schema,
    // the feeder's, archive's and time writer's statuses as they come.
    Status import();
    // first.import() followed by second.import() (the same entries in the same order, the same
    // progress, reports and status) with one pass over the files less: where each of the two
    // passes over the other's blocks, first's counting pass counts second's blocks as it passes
    // them over, and second's appending pass reads only those. Where that pass meets what
    // second's own counting pass would not take as it stands (damaged bytes, a block refused),
    // second counts in a pass of its own (its survey is then left unset when it followed). Both
    // imports are of the same files and factory. Where both read only their kept blocks, second's
    // rows are appended on a thread of their own beside first's: the two points' waveform tests
    // (PqaRecordedPoint::hasWaveform) must then be tests of their own, not one shared.
    static Status importTogether(Vtl15CeimPQAAggregate& first, Vtl15CeimPQAAggregate& second);

    // Whether an earlier import of the same files reported the damaged bytes that no import of
    // them takes (those of no block length the settings give): this one then reports only the
    // blocks of its own lengths that it refuses, which the other imports pass over, so that the
    // import dialog's sum counts each damaged byte of the files once per pass. False by default;
    // importTogether sets it for its second import.
    void setSharedDamageReported(bool reported) { m_sharedDamageReported = reported; }

    // Twice the factory's PQA bytes (the files are read in two passes).
    static quint64 pqaProgressTotal(const Vtl15IeimRawDataFeederFactory& factory);

    // Columns that could not be filled because the two schemas disagree ("Invalid DataType",
    // "Invalid MeasureType"): each was warned about and left empty.
    int unfilledColumns() const { return m_unfilledColumns; }

    // What the counting pass of an import found in its files, for the import of the other
    // classes of the same files that follows: whether every byte was in a block of this import's
    // classes (no damaged bytes, no block of another class), the block lengths of those classes,
    // the files and header layout read, and the progress the pass reported.
    struct FileSurvey
    {
        bool onlyOwnBlocks = false;
        const Vtl15IeimRawDataFeederFactory* factory = nullptr;
        quint64 size = 0;
        int layout = -1;
        std::type_index header = std::type_index(typeid(void));
        QList<quint32> lengths;
        quint64 progress = 0;
    };
    // The survey of the last import() (onlyOwnBlocks false when it could not tell).
    const FileSurvey& survey() const { return m_survey; }
    // The survey of an earlier import of the same files. Where it answers for this import (every
    // block it met has the length of one of this import's separate classes and of none of its
    // own), the counting pass, which would only pass those blocks over, is not run: the import
    // stores what it would store and reports the same progress.
    void setEarlierSurvey(const FileSurvey& survey) { m_earlier = survey; }

protected:
    // The record schema of a block class; null when there is none.
    virtual std::unique_ptr<Vtl15ImimMeasurerSchema> createSchema(int blockClass) const = 0;
    // Classes of the same files that another import takes (their blocks are skipped silently).
    virtual QVector<int> separateClasses() const { return {}; }
    // Whether createSchema depends on the point's settings and the block class only, the same
    // for every import of that kind: kind then names it, and the point's imports share the
    // schemas' records. False by default (each import builds its schemas).
    virtual bool sharedSchemaKind(std::type_index& kind) const
    {
        Q_UNUSED(kind)
        return false;
    }

    const Vtl15IestA1SchemaSettings& settings() const { return *m_point.settings; }

private:
    // Bytes a row takes from the payload unchanged: a run of neighbouring copied columns.
    struct CopyRun
    {
        int destination = 0;
        int source = 0;
        int length = 0;
    };

    // One storage averaging of the archive schema.
    struct A1BlobImporter
    {
        quint8 averaging = 0;
        int rowSize = 0;
        std::vector<std::shared_ptr<Vtl15IeimPQAFragment>> fragments;
        // What the fragments write, in two parts: the copied columns as runs of bytes, and the
        // fragments that convert (in column order).
        std::vector<CopyRun> copies;
        std::vector<Vtl15IeimPQAFragment*> converters;
        std::shared_ptr<CedSubFileDataStorageWriter> writer;
        // What sees each row as it is written; null: nothing.
        std::shared_ptr<Vtl15IeimWrittenRows::Sink> watched;
    };

    // What a block's header says of the importers that take it, read once per block.
    struct BlockTaking
    {
        quint8 averaging = 0;
        bool feedsAll = false;
        bool shortAveraging = false;
        bool clockAveraging = false;
    };

    // A block the counting pass accepted: what the appending pass needs of it (40 bytes, about
    // as many as a 200-ms block of voltage and current holds).
    struct KeptBlock
    {
        Vtl15CmtDateTimeRange range;
        quint32 file = 0;
        quint32 offset = 0;
        // Bytes the counting pass reported as progress from the block before through this one.
        quint32 progress = 0;
        // Bit i: importer i takes the block.
        quint32 importers = 0;
        // A block's length is a 16-bit field of its header.
        quint16 length = 0;
        quint8 flags = 0;
    };

    // At most this many blocks are kept (256 MiB; a week of 200-ms data of every quantity is
    // some three million): a longer recording's appending pass reads its files again.
    static constexpr size_t kMaxKeptBlocks = (size_t(256) << 20) / 40;

    // The blocks of the counting pass, for an appending pass that reads only those it takes.
    struct KeptBlocks
    {
        std::vector<KeptBlock> blocks;
        quint64 reported = 0;
        // False once a block could not be kept, or bytes were rejected (both passes report them).
        bool usable = true;
        // False once bytes were rejected or a block of another class was passed over.
        bool onlyOwnBlocks = true;
    };

    // What an import holds from one of its steps to the next.
    struct Pass
    {
        // The header layout's bytes before the payload.
        int start = 0;
        // The block lengths of the classes taken and of the separate classes.
        QList<quint32> known;
        QList<quint32> separate;
        // The counting pass's feeder.
        std::unique_ptr<Vtl15IeimRawDataFeeder> feeder;
        std::vector<A1BlobImporter> importers;
        KeptBlocks kept;
        // The earlier survey tells that the files hold no block of this import.
        bool answered = false;
        // Writes the importers' rows beside the appending pass; finished before the writers
        // are let go (declared after them).
        std::unique_ptr<CedWriteBehind> behind;
    };
    struct Following;

    // The steps of import(): begin sets up the pass (none, with Status_Ok, when there is nothing
    // to import); countBlocks runs the counting pass, in which follower, when given, counts the
    // blocks this import passes over; fill adds the entries and fills them.
    Status begin();
    Status countBlocks(Vtl15CeimPQAAggregate* follower);
    Status fill();
    // The parts of fill: the time indexes' and the rows' entries added, the rows' writers
    // finished, the columns' and periods' entries added.
    Status addRowEntries();
    Status finishRows();
    Status addListings(const Vtl15CmtDateTimeRangeSet& ranges);
    // The fills of two imports whose blocks are all kept: the entries, rows and progress of
    // first.fill() followed by second.fill(), the rows of the two filled at the same time, those
    // of second on a thread of its own.
    static Status fillTogether(Vtl15CeimPQAAggregate& first, Vtl15CeimPQAAggregate& second);
    // The ends of the watches of the rows written, once every row is.
    void endWatches();
    std::unique_ptr<Vtl15CeimAggregateTimeWriter> makeTimeWriter() const;
    // The kept blocks as the counting pass starts them.
    void prepareKept();
    // Whether this import, begun, can count in the counting pass of leader, begun: the same
    // files through the same header layout, each import's lengths passed over by the other.
    bool canFollow(const Vtl15CeimPQAAggregate& leader) const;
    void startFollowing();
    // This import counts in a pass of its own after all.
    void stopFollowing();
    // The blocks of lengths that the leading pass has just passed over in one step (the feeder's
    // current bytes): each taken as this import's own pass takes it.
    void followRun(const Vtl15IeimRawDataFeeder& feeder, const std::vector<quint32>& lengths);
    // One of them, at offset of the file (of fileSize bytes) read on day; behindAtHand: the two
    // bytes behind it follow it in memory; reported: the progress once it was read.
    void follow(const uchar* block, quint32 length, int file, quint64 offset, quint64 fileSize,
                bool behindAtHand, Vtl15CmtDateTime day, quint64 reported);

    Status buildImporters(std::vector<A1BlobImporter>& importers);
    // Whether the earlier survey tells that the files hold no block of this import.
    bool earlierSurveyAnswers(const QList<quint32>& known, const QList<quint32>& separate,
                              const Vtl15IeimRawDataFeeder& feeder) const;
    // Reports bytes of progress in steps the context takes.
    void reportProgress(quint64 bytes) const;
    // The column record of a block class's schema, built once per point and import kind; false
    // without a schema.
    bool schemaRecord(int blockClass, Vtl15CmstAggregateColumnDescriptionRecord& record) const;
    // Files the fragment under the copies or the conversions of the importer.
    static void addWrite(A1BlobImporter& importer, Vtl15IeimPQAFragment* fragment);
    // The block head at offset bytes ahead of the read position, the header reader set on its
    // first bytes; null when the bytes at hand end before it or it does not start with the magic.
    const uchar* probeHead(const Vtl15IeimRawDataFeeder& feeder, quint32 offset) const;
    // The bytes of the blocks of the separate lengths that follow one another whole at hand from
    // from bytes past the read position, each passed over as the block loop would pass it (the
    // header reader is left on the last head looked at).
    // lengths, when given, gets the length of each block of the run.
    quint32 separateRun(const Vtl15IeimRawDataFeeder& feeder, quint32 from,
                        const QList<quint32>& known, const QList<quint32>& separate,
                        int firstLength, std::vector<quint32>* lengths = nullptr) const;
    // Damaged bytes one after another in a pass, reported as one run once the pass reads past
    // them: own of them are a block of this import's lengths refused where the run starts.
    struct DamagedRun
    {
        quint64 bytes = 0;
        quint64 own = 0;
    };
    // The run met so far reported (the part this import reports) and begun afresh.
    void reportDamagedRun();
    // Warns once of the blocks of lengths the settings' records do not have.
    void warnUnmatchedLengths(const QList<quint32>& known, const QList<quint32>& separate);
    // processRecords without the report of the damaged run it ends with.
    Status readRecords(Vtl15IeimRawDataFeeder& feeder, std::vector<A1BlobImporter>& importers,
                       const QList<quint32>& known, const QList<quint32>& separate,
                       ProcessRecordsMode mode, Vtl15CmtDateTimeRangeSet* ranges, KeptBlocks* kept,
                       Vtl15CeimPQAAggregate* follower);
    Status processRecords(Vtl15IeimRawDataFeeder& feeder, std::vector<A1BlobImporter>& importers,
                          const QList<quint32>& known, const QList<quint32>& separate,
                          ProcessRecordsMode mode, Vtl15CmtDateTimeRangeSet* ranges,
                          KeptBlocks* kept = nullptr, Vtl15CeimPQAAggregate* follower = nullptr);
    // The appending pass over the kept blocks: the same rows, time indexes, ranges and progress
    // as processRecords gives in AppendRecordsMode.
    Status appendKept(Vtl15IeimRawDataFeeder& feeder, std::vector<A1BlobImporter>& importers,
                      const KeptBlocks& kept, Vtl15CmtDateTimeRangeSet& ranges);
    // Where an appending pass over kept blocks stands.
    struct KeptCursor
    {
        std::vector<A1BlobImporter>* importers = nullptr;
        const KeptBlocks* kept = nullptr;
        // Gets the range of every block appended, where given.
        Vtl15CmtDateTimeRangeSet* ranges = nullptr;
        size_t next = 0;
        quint64 reported = 0;
        quint64 due = 0;
        // Where given, the progress reported so far is stored there instead of reported (the
        // fill runs on a thread of its own; the importer thread reports it).
        std::atomic<quint64>* handed = nullptr;
    };
    // Appends the cursor's next block and reports the progress due before it.
    Status appendNextKept(Vtl15IeimRawDataFeeder& feeder, KeptCursor& cursor);
    void reportKept(KeptCursor& cursor, quint64 upTo) const;
    Status takeBlock(A1BlobImporter& importer, const uchar* payload, ProcessRecordsMode mode,
                     quint8 flags, Vtl15CmtDateTimeRange& range);
    static bool isTaken(const A1BlobImporter& importer, const BlockTaking& block);
    // Hands the block to every importer, in their order, that has a column in it and takes its
    // averaging; taken: those importers, a bit each.
    Status takeByImporters(std::vector<A1BlobImporter>& importers, const uchar* payload,
                           const BlockTaking& block, ProcessRecordsMode mode, quint8 flags,
                           Vtl15CmtDateTimeRange& range, quint32& taken);
    // The bytes of the block of a known length at the read position and the next block's
    // magic behind it, when the feeder has them at hand (the header reader is then set on
    // them, length is the block's); null otherwise. skipped: a block of one of the separate
    // lengths (length) is at hand instead, to be passed over.
    const uchar* wholeListedBlock(Vtl15IeimRawDataFeeder& feeder, const QList<quint32>& known,
                                  const QList<quint32>& separate, int firstLength, quint32& length,
                                  bool& skipped) const;

    Vtl15ImimImportContex* m_context = nullptr;
    Vtl15ImimPQAHeaderReader* m_header = nullptr;
    const Vtl15IeimRawDataFeederFactory* m_factory = nullptr;
    QVector<int> m_classes;
    PqaRecordedPoint m_point;
    int m_setCode = 0;
    // The column records of the schemas of the classes taken, in class-list order.
    std::vector<Vtl15CmstAggregateColumnDescriptionRecord> m_records;
    std::unique_ptr<Vtl15CeimAggregateTimeWriter> m_timeWriter;
    Vtl15CmtDateTimeRangeSet m_timeShifts;
    int m_unfilledColumns = 0;
    // The archive schema's columns the records are laid out with.
    QVector<Vtl15SmstColumnDescription> m_destinationColumns;
    FileSurvey m_survey;
    FileSurvey m_earlier;
    std::unique_ptr<Pass> m_pass;
    std::unique_ptr<Following> m_following;
    bool m_sharedDamageReported = false;
    DamagedRun m_damaged;
    // Blocks of a counting pass whose lengths (the keys) none of the settings' records have.
    QMap<quint32, quint64> m_unmatched;
};

} // namespace Vtl15
