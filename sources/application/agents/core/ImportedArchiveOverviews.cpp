#include "ImportedArchiveOverviews.h"

#include "AggregateColumnModels.h"
#include "AggregateTableReaders.h"
#include "ArchiveEntryNames.h"
#include "TimeTicks.h"
#include "Vtl15AveragingSpan.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CestMeasurementsColumns.h"
#include "Vtl15CestMinimumCurrentRule.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmstAggregatedPlotData.h"
#include "Vtl15IeimWrittenRows.h"
#include "Vtl15IestA1SchemaSettings.h"
#include "Vtl15IestRecordingSettings.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QSemaphore>
#include <QtCore/QSet>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Vtl15 {

namespace {

// The points whose tables get an overview, as the measurements preview names them.
constexpr int kTablePoints[] = {Vtl15CestMeasurementsColumns::kPointUser,
                                Vtl15CestMeasurementsColumns::kPointStandard};
// The harmonics' display and the Plt scale the preview opens with: the units of the series.
constexpr int kFirstHarmonicsDisplay = 0;
constexpr bool kFirstPltGost = false;
// Every row of an archive: from its first nanosecond to far after any recording.
const Vtl15CmtDateTimeRange kEveryRow(Vtl15CmtDateTime(1), Vtl15CmtDateTime(quint64(1) << 62));

// A quantity of the 10-minute rows a user plots, whose values do not depend on the reference
// currents the plot is asked with: not a span, a coefficient, an oscillogram, the flicker flags,
// the TDD or the THD calculated from the TDD's currents.
bool isTableQuantity(const Vtl15CmstA1Files::FileColumn& file)
{
    const quint8 measure = quint8(file.column.valueType().measureType());
    return file.column.averaging() == Averaging_10min && file.rowAveraging != Averaging_Undefined
        && !(measure >= MTSpan && measure <= MTCoefficientCurrent) && measure != MTOscillogram
        && measure != MTFlickerFlags && measure != MTUnknown && measure != MTTDD
        && measure != quint8(MTCurrentTHDCalculated);
}

// The archive's time of change and size, which an overview must have been made for.
QByteArray archiveState(const QString& path)
{
    const QFileInfo info(path);
    return QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ' '
        + QByteArray::number(info.size());
}

bool isRunning(const std::atomic<bool>* running)
{
    return !running || running->load();
}

// The threads that read the parts of one table, at most: each part's reader costs its making,
// so a table is cut into about as many parts as there are threads. Every part reads every row
// of its file, which its own handle of the archive copies into memory of its own: beyond three
// parts, the copies and their fresh memory cost more than the decoding shared out saves (a year
// of the simulator's card: 0.10 to 0.12 s with three, 0.23 to 0.26 s with eight).
constexpr int kMostPartThreads = 3;

// The table of one point as the overview reads it: its 10-minute quantities in the units the
// preview opens with, in the order of the schema, and the reader's averaging choice for them.
struct TableColumns
{
    QVector<Vtl15CmgValueTypeWithUnit> columns;
    // Per column, the stored file its rows are kept in.
    QVector<QString> files;
    ColumnAveraging choice;
};

// The table's columns of a set's columns.
TableColumns tableColumnsOf(const Vtl15CmstA1Files& files)
{
    TableColumns table;
    // The columns taken so far, looked up by hash: a table has up to a thousand.
    QSet<Vtl15CmgValueTypeWithUnit> taken;
    for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
        if (!isTableQuantity(file))
            continue;
        const Vtl15CmgValueType& type = file.column.valueType();
        const Vtl15CmgValueTypeWithUnit column(
            type, Averaging(file.column.averaging()),
            Vtl15CestMeasurementsColumns::shownUnit(type, kFirstHarmonicsDisplay, kFirstPltGost));
        if (taken.contains(column))
            continue;
        taken.insert(column);
        table.columns.append(column);
        table.files.append(a1EndIndexEntryName(file.column.a1Kind(), file.rowAveraging));
    }
    return table;
}

TableColumns tableColumns(const Vtl15CestSchemaProvider& schema)
{
    TableColumns table = tableColumnsOf(Vtl15CmstA1Files(schema.a1Schema()->columns()));
    if (!table.columns.isEmpty())
        table.choice =
            columnAveraging(schema, table.columns, ColumnAveraging(Averaging_10min, false));
    return table;
}

// A part of the table's columns, all of one stored file, read on its own: a reader of a choice
// of columns reads the rows of its first column's file, so every part reads the rows of its file,
// and the parts together show whether every file holds the same rows.
struct TablePart
{
    // Indexes into the table's columns.
    QVector<int> columns;
    bool read = false;
    qint64 period = 0;
    QVector<qint64> times;
    // The overview of the part's series, made on the thread that read them.
    Vtl15CmstRowOverview overview;
    QList<QByteArray> names;
};

// The parts of the table: the columns of each file, a file of many columns cut into parts of
// at most share columns.
std::vector<TablePart> tableParts(const TableColumns& table, int share)
{
    QMap<QString, QVector<int>> byFile;
    for (int c = 0; c < table.columns.size(); ++c)
        byFile[table.files.at(c)].append(c);
    std::vector<TablePart> parts;
    for (const QVector<int>& columns : qAsConst(byFile)) {
        for (int at = 0; at < columns.size(); at += share) {
            TablePart part;
            part.columns = columns.mid(at, share);
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

// Reads the parts a thread takes, one after the other, over an archive and schema the thread
// opens for itself; a part that cannot be read is left unread.
void readTableParts(const QString& archivePath, int point, const TableColumns& table,
                    std::vector<TablePart>& parts, std::atomic<int>& next,
                    const std::atomic<bool>* running)
{
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return;
    const Vtl15CestSchemaProvider schema(archive, point);
    if (!schema.a1Schema())
        return;
    const Vtl15CmstA1Files files(schema.a1Schema()->columns());
    for (int p = next++; p < int(parts.size()) && isRunning(running); p = next++) {
        TablePart& part = parts[size_t(p)];
        QVector<Vtl15CmgValueTypeWithUnit> asked;
        for (const int c : qAsConst(part.columns))
            asked.append(table.columns.at(c));
        const std::shared_ptr<Vtl15IestTableReader> reader(
            createTableReader(archive, schema, table.choice, files.files(), asked, kEveryRow,
                              qQNaN(), qQNaN(), QSharedPointer<RamSortingCache>()));
        if (!reader || reader->columnCount() != asked.size())
            continue;
        // The overview is made as the rows are read, their series not kept: a year of a table's
        // rows would take its memory fresh from the system on every thread, page by page.
        const Vtl15CmstAggregatedPlotData data(reader, kEveryRow);
        QVector<qint64> times;
        std::optional<Vtl15CmstRowOverview> overview = data.overviewOfRows(running, &times);
        if (!overview || !isRunning(running))
            return;
        part.period = qint64(reader->columnNominalSpan(0).nanoseconds());
        part.times = times;
        part.overview = std::move(*overview);
        for (int c = 0; c < reader->columnCount(); ++c)
            part.names.append(Vtl15CmstRowOverviewFile::columnKey(reader->columnValueType(c)));
        part.read = !times.isEmpty() && part.overview.seriesCount() == asked.size();
    }
}

// An overview made and held in memory (Vtl15CmstRowOverviewFile::hold), its file still to be
// written.
struct HeldTable
{
    std::optional<Vtl15CmstRowOverviewFile> file;
    Vtl15CmstRowOverview overview;
    QList<QByteArray> names;
};

// The overview of a point's table made from its rows as the import writes them, instead of
// read back from the archive afterwards: the rows' values decoded by the column models the
// table's reader is made of, over the same fields, and walked as the plot data walks the rows
// the reader gives, so that the overview is the one the archive's rows give, bit for bit.
struct TappedTable
{
    ColumnAveraging choice;
    // Empty where the point's table has no rows.
    Vtl15CmstRowOverview overview;
    QList<QByteArray> names;
    // The rows could not all be taken: the table is read back.
    bool failed = false;
};

// The rows a reader of the table's columns reads: those of the set's stored file that holds
// every column asked for, its rows whole records of the table's averaging. Watched only where
// the reader of the archive would read them so: else the table is read back.
class TableRowsSink final : public Vtl15IeimWrittenRows::Sink
{
public:
    // Null where the rows of the set and averaging are not the table's rows as its reader reads
    // them, or where their reader would not read every column.
    static std::unique_ptr<TableRowsSink>
    make(int setCode, quint8 storageAveraging, const QVector<Vtl15SmstColumnDescription>& columns,
         int rowBytes, const Vtl15IestA1SchemaSettings& settings, TappedTable* into)
    {
        const auto* recording = dynamic_cast<const Vtl15IestRecordingSettings*>(&settings);
        if (!recording || storageAveraging != Averaging_10min || rowBytes <= 0)
            return nullptr;
        const Vtl15CmstA1Files files{Vtl15CmstAggregateColumnDescriptionRecord(columns)};
        TableColumns table = tableColumnsOf(files);
        if (table.columns.isEmpty())
            return nullptr;
        // The reader's records: the columns of each row averaging, in the order those come.
        QVector<Averaging> order;
        QVector<QVector<Vtl15SmstColumnDescription>> records;
        for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
            if (file.rowAveraging == Averaging_Undefined)
                continue;
            int at = order.indexOf(file.rowAveraging);
            if (at < 0) {
                order.append(file.rowAveraging);
                records.append(QVector<Vtl15SmstColumnDescription>());
                at = order.size() - 1;
            }
            records[at].append(file.column);
        }
        // Every column is served by this file's record, the first that holds it.
        const int own = order.indexOf(Averaging(storageAveraging));
        if (own < 0)
            return nullptr;
        // The first record that holds each value type and averaging.
        QHash<QPair<Vtl15CmgValueType, int>, int> holder;
        for (int r = 0; r < records.size(); ++r) {
            for (const Vtl15SmstColumnDescription& column : qAsConst(records[r])) {
                const QPair<Vtl15CmgValueType, int> key(column.valueType(),
                                                        int(column.averaging()));
                if (!holder.contains(key))
                    holder.insert(key, r);
            }
        }
        for (const Vtl15CmgValueTypeWithUnit& request : qAsConst(table.columns)) {
            if (quint8(request.averaging()) != storageAveraging)
                return nullptr;
            const int r =
                holder.value(qMakePair(request.valueType(), int(request.averaging())), own);
            if (r != own)
                return nullptr;
        }
        const Vtl15CmstAggregateColumnDescriptionRecord fields(records[own]);
        if (fields.rowSize() > rowBytes)
            return nullptr;
        // The choice the reader is asked with; a decorated one of stored 10-minute rows is read
        // by the plain reader all the same.
        Vtl15CestMinimumCurrentRule rule;
        rule.setChecked(settings.isMinimumCurrentEnabled());
        table.choice = ColumnAveraging(Averaging_10min, false);
        for (const Vtl15CmgValueTypeWithUnit& column : qAsConst(table.columns)) {
            const ColumnAveraging choice =
                rule.columnDataType(column.valueType(), ColumnAveraging(Averaging_10min, false));
            if (choice.decorated()) {
                table.choice = choice;
                break;
            }
        }
        if (table.choice.averaging() != Averaging_10min)
            return nullptr;
        std::unique_ptr<TableRowsSink> sink(new TableRowsSink(rowBytes, into));
        AggregateColumnModels::Setup setup;
        setup.pairChannels = recording->currentChannels();
        setup.referenceCurrent = qQNaN();
        const qint64 period =
            qint64(averagingSpan(recording->nominalFrequencyCode(), Averaging_10min).nanoseconds());
        // The columns cut into parts of about kPartColumns, each decoded on a thread of its own
        // through models of its own, as the parts of a table read back are: the decoding keeps
        // up with the import's writing, and the larger table gets the more threads.
        const int threads = qBound(1,
                                   qMin(QThread::idealThreadCount(),
                                        (table.columns.size() + kPartColumns - 1) / kPartColumns),
                                   kMostDecodingThreads);
        // Each part's models are made on its own thread, before its first batch: their making
        // looks every column asked for up among the record's, the week of a thousand columns'
        // longest step before its first row.
        const int share = qMax(1, (table.columns.size() + threads - 1) / threads);
        for (int at = 0; at < table.columns.size(); at += share) {
            auto part = std::make_unique<Part>(fields);
            part->setup = setup;
            part->setup.row = &part->row;
            part->setup.record = &part->record;
            part->asked = table.columns.mid(at, share);
            part->period = period;
            part->pointers.resize(size_t(kRunRows));
            sink->m_parts.push_back(std::move(part));
        }
        into->choice = table.choice;
        if (!sink->start())
            return nullptr;
        return sink;
    }

    ~TableRowsSink() override
    {
        // The rows written are all the table holds: the import's end spends the sink, once the
        // rows handed over are decoded.
        bool made = false;
        try {
            if (m_filling && m_filling->rows > 0)
                handOver();
            stop();
            if (!m_failed.load()) {
                // The parts' walks write straight into the table's overview, each its own
                // columns' share, instead of an overview of each copied into it.
                std::vector<Vtl15CmstAggregatedPlotData::RowsOverview*> walks;
                for (const std::unique_ptr<Part>& part : m_parts) {
                    walks.push_back(part->walk.get());
                    for (const auto& model : part->models)
                        m_into->names.append(
                            Vtl15CmstRowOverviewFile::columnKey(model->valueTypeWithUnit()));
                }
                m_into->overview = Vtl15CmstAggregatedPlotData::RowsOverview::finishJoined(walks);
                made = m_into->overview.seriesCount() == m_into->names.size()
                    || m_into->overview.isEmpty();
            }
        } catch (...) {
        }
        if (!made) {
            m_into->failed = true;
            m_into->overview = Vtl15CmstRowOverview();
        }
        m_failed.store(true);
        stop();
    }

    void row(quint64 endTick, const uchar* bytes) override
    {
        if (m_failed.load(std::memory_order_relaxed))
            return;
        Batch& batch = *m_filling;
        std::memcpy(batch.bytes.data() + size_t(batch.rows) * size_t(m_rowBytes), bytes,
                    size_t(m_rowBytes));
        batch.times[size_t(batch.rows)] = endTick * kNanosecondsPerTick;
        if (++batch.rows < kBatchRows)
            return;
        // Nothing of a failure reaches the import: the table is given up and read back.
        try {
            handOver();
        } catch (...) {
            m_failed.store(true);
            m_changed.notify_all();
        }
    }

private:
    // The columns a decoding thread takes, about, and the threads of one table at most.
    static constexpr int kPartColumns = 32;
    static constexpr int kMostDecodingThreads = 6;
    // Rows handed to the decoding threads at a time, and batches on their way to each at most.
    static constexpr int kBatchRows = 512;
    static constexpr size_t kQueuedBatches = 4;
    // Rows decoded at a time, as many as the plot data reads from a reader in one run.
    static constexpr int kRunRows = 64;
    // The longest the import waits for a decoding thread to take a batch; past it the table is
    // given up here and read back after the import.
    static constexpr int kLongestWaitMs = 10000;

    // Rows as they were written, and their times in nanoseconds; shared by the parts, read only
    // once handed over.
    struct Batch
    {
        std::vector<uchar> bytes;
        std::vector<quint64> times;
        int rows = 0;
    };
    using Batches = std::deque<std::shared_ptr<const Batch>>;

    // Some of the table's columns, decoded on a thread of their own.
    struct Part
    {
        explicit Part(const Vtl15CmstAggregateColumnDescriptionRecord& record)
            : fields(record)
        {
        }

        // What the models are made of, on the part's thread: the columns of the rows, the
        // columns asked for and the row's pointers, and the rows' period.
        const Vtl15CmstAggregateColumnDescriptionRecord fields;
        QVector<Vtl15CmgValueTypeWithUnit> asked;
        AggregateColumnModels::Setup setup;
        qint64 period = 0;
        // The row the models read, as a row reader points them at it.
        const uchar* row = nullptr;
        const uchar* record = nullptr;
        AggregateColumnModels::Models models;
        std::unique_ptr<Vtl15CmstAggregatedPlotData::RowsOverview> walk;
        std::vector<const uchar*> pointers;
        std::vector<double> values;
        // Handed over, not decoded yet (under the sink's mutex).
        Batches queue;
        std::thread thread;
    };

    TableRowsSink(int rowBytes, TappedTable* into)
        : m_rowBytes(rowBytes)
        , m_into(into)
    {
    }

    std::shared_ptr<Batch> newBatch()
    {
        // A batch every part is done with is filled again.
        for (auto it = m_spare.begin(); it != m_spare.end(); ++it) {
            if (it->use_count() == 1) {
                std::shared_ptr<Batch> batch = std::move(*it);
                m_spare.erase(it);
                batch->rows = 0;
                return batch;
            }
        }
        auto batch = std::make_shared<Batch>();
        batch->bytes.resize(size_t(m_rowBytes) * size_t(kBatchRows));
        batch->times.resize(size_t(kBatchRows));
        return batch;
    }

    // Starts the decoding threads; false when they cannot be had.
    bool start()
    {
        try {
            m_filling = newBatch();
            for (const std::unique_ptr<Part>& part : m_parts) {
                Part* decoded = part.get();
                part->thread = std::thread([this, decoded] { decodeBatches(*decoded); });
            }
            return true;
        } catch (...) {
            m_failed.store(true);
            stop();
            return false;
        }
    }

    // Ends the decoding threads once they have decoded what was handed over.
    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_ended = true;
        }
        m_changed.notify_all();
        for (const std::unique_ptr<Part>& part : m_parts) {
            if (part->thread.joinable())
                part->thread.join();
        }
    }

    // The batch filled to every part, and another one to fill; the batch is dropped, and the
    // table given up, when a part takes none for too long.
    void handOver()
    {
        const std::shared_ptr<const Batch> filled = std::move(m_filling);
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            for (const std::unique_ptr<Part>& part : m_parts) {
                Part* waiting = part.get();
                const bool room =
                    m_changed.wait_for(lock, std::chrono::milliseconds(kLongestWaitMs), [&] {
                        return waiting->queue.size() < kQueuedBatches || m_failed.load();
                    });
                if (!room || m_failed.load()) {
                    m_failed.store(true);
                    break;
                }
                part->queue.push_back(filled);
            }
        }
        m_changed.notify_all();
        m_spare.push_back(std::const_pointer_cast<Batch>(filled));
        m_filling = newBatch();
    }

    // A decoding thread: batch after batch until the sink ends. Nothing of a failure leaves it:
    // the table is given up.
    void decodeBatches(Part& part)
    {
        try {
            if (!makeModels(part)) {
                m_failed.store(true);
                m_changed.notify_all();
            }
            for (;;) {
                std::shared_ptr<const Batch> batch;
                {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    m_changed.wait(lock, [&] { return !part.queue.empty() || m_ended; });
                    if (part.queue.empty())
                        break;
                    batch = std::move(part.queue.front());
                    part.queue.pop_front();
                }
                m_changed.notify_all();
                if (m_failed.load())
                    continue;
                for (int first = 0; first < batch->rows; first += kRunRows)
                    decode(part, *batch, first, std::min(kRunRows, batch->rows - first));
            }
        } catch (...) {
            m_failed.store(true);
            m_changed.notify_all();
        }
    }

    // The part's models and its walk; false where a column asked for has none.
    static bool makeModels(Part& part)
    {
        if (AggregateColumnModels::create(part.fields, part.asked, part.setup, part.models)
                != Status_Ok
            || int(part.models.size()) != part.asked.size())
            return false;
        for (const auto& model : part.models) {
            if (!model)
                return false;
        }
        part.walk = std::make_unique<Vtl15CmstAggregatedPlotData::RowsOverview>(
            part.period, int(part.models.size()));
        part.values.resize(size_t(kRunRows) * part.models.size());
        return true;
    }

    // Rows [first, first + rows) of the batch decoded into the part's walk, column after column,
    // as the table reader decodes a run: a model that reads runs reads them at once, the others
    // row by row.
    void decode(Part& part, const Batch& batch, int first, int rows) const
    {
        for (int i = 0; i < rows; ++i)
            part.pointers[size_t(i)] = batch.bytes.data() + size_t(first + i) * size_t(m_rowBytes);
        RowRun run;
        run.reset(rows);
        run.add(&part.row, part.pointers.data());
        run.add(&part.record, part.pointers.data());
        for (size_t c = 0; c < part.models.size(); ++c) {
            double* out = part.values.data() + c * size_t(kRunRows);
            const Vtl15ImstAggregateColumnModel& model = *part.models[c];
            if (model.readsRun(run)) {
                model.runValues(run, out);
                continue;
            }
            for (int i = 0; i < rows; ++i) {
                part.row = part.pointers[size_t(i)];
                part.record = part.row;
                out[i] = model.valueOrNaN();
            }
            part.row = nullptr;
            part.record = nullptr;
        }
        part.walk->addRows(batch.times.data() + first, part.values.data(), rows, kRunRows);
    }

    const int m_rowBytes;
    TappedTable* const m_into;
    std::vector<std::unique_ptr<Part>> m_parts;
    // The batch the import fills, and those handed over to be filled again (its thread only).
    std::shared_ptr<Batch> m_filling;
    std::vector<std::shared_ptr<Batch>> m_spare;
    // Between the threads.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ended = false;
    std::atomic<bool> m_failed{false};
};

// The watch of an import's rows: the tables of both points made as their rows are written.
class TableOverviewsWatch final : public Vtl15IeimWrittenRows
{
public:
    std::unique_ptr<Sink> rowsBegin(int setCode, quint8 storageAveraging,
                                    const QVector<Vtl15SmstColumnDescription>& columns,
                                    int rowBytes,
                                    const Vtl15IestA1SchemaSettings& settings) override
    {
        const int point = pointOf(setCode);
        if (point < 0 || storageAveraging != Averaging_10min)
            return nullptr;
        // A table written twice is not the one watched: it is read back.
        if (m_tables[point] || m_twice[point]) {
            m_tables[point].reset();
            m_twice[point] = true;
            return nullptr;
        }
        // Nothing of a failure reaches the import: the table is read back instead.
        try {
            auto table = std::make_unique<TappedTable>();
            std::unique_ptr<TableRowsSink> sink = TableRowsSink::make(
                setCode, storageAveraging, columns, rowBytes, settings, table.get());
            if (!sink)
                return nullptr;
            m_tables[point] = std::move(table);
            return sink;
        } catch (...) {
            return nullptr;
        }
    }

    // The table of the point (of kTablePoints) made from its rows as they were written; null
    // where it was not.
    const TappedTable* table(int index) const
    {
        const TappedTable* made = m_tables[index].get();
        return made && !made->failed ? made : nullptr;
    }

private:
    static int pointOf(int setCode)
    {
        for (int p = 0; p < int(std::size(kTablePoints)); ++p) {
            if (kTablePoints[p] == setCode)
                return p;
        }
        return -1;
    }

    std::unique_ptr<TappedTable> m_tables[std::size(kTablePoints)];
    bool m_twice[std::size(kTablePoints)] = {};
};

// The overview of one point's table; Status_Ok also where the point has none. The parts of the
// table are read on threads of their own, each over its own handle of the archive. With later,
// the overview is held in memory and handed there to be written afterwards, instead of written.
// Keeps the overview of a point's table in its file, or, with later, holds it in memory and
// hands it there to be written afterwards.
Status keepTableOverview(const QString& archivePath, int point, const ColumnAveraging& choice,
                         const Vtl15CmstRowOverview& overview, const QList<QByteArray>& names,
                         const QString& folder, HeldTable* later)
{
    const Vtl15CmstRowOverviewFile file(
        archivePath, Vtl15CmstRowOverviewFile::tableKey(point, Averaging_10min, choice.decorated()),
        folder);
    if (later) {
        if (!file.hold(overview, names))
            return Status_WriteError;
        later->file = file;
        later->overview = overview;
        later->names = names;
        return Status_Ok;
    }
    return file.store(overview, names) ? Status_Ok : Status_WriteError;
}

Status makeTableOverview(const QString& archivePath, const Vtl15CeaArchiverTRVAR20& archive,
                         int point, const QString& folder, const QByteArray& state,
                         const std::atomic<bool>* running, HeldTable* later)
{
    const Vtl15CestSchemaProvider schema(archive, point);
    if (!schema.a1Schema())
        return Status_Ok;
    const TableColumns table = tableColumns(schema);
    if (table.columns.isEmpty())
        return Status_Ok;
    const int threads = qBound(1, QThread::idealThreadCount(), kMostPartThreads);
    const int share = qMax(1, (table.columns.size() + threads - 1) / threads);
    std::vector<TablePart> parts = tableParts(table, share);
    std::atomic<int> next{0};
    {
        std::vector<std::thread> readers;
        const int started = qMin(threads, int(parts.size()));
        for (int t = 1; t < started; ++t) {
            readers.emplace_back([&] {
                // Nothing of a failure leaves the thread: its parts stay unread.
                try {
                    readTableParts(archivePath, point, table, parts, next, running);
                } catch (...) {
                }
            });
        }
        try {
            readTableParts(archivePath, point, table, parts, next, running);
        } catch (...) {
        }
        for (std::thread& reader : readers)
            reader.join();
    }
    if (!isRunning(running))
        return Status_Terminated;
    // Every part read, of the same rows: else the table's rows are not one for every choice of
    // its columns, and it gets no overview.
    for (const TablePart& part : parts) {
        if (!part.read || part.period != parts.front().period || part.times != parts.front().times)
            return Status_Ok;
    }
    if (parts.front().times.isEmpty())
        return Status_Ok;
    // The series in the order of the parts, each named: a plot finds its columns by their names.
    QVector<Vtl15CmstRowOverview> overviews;
    QList<QByteArray> names;
    for (const TablePart& part : parts) {
        overviews.append(part.overview);
        names += part.names;
    }
    const Vtl15CmstRowOverview overview = Vtl15CmstRowOverview::joined(overviews);
    if (overview.isEmpty() || overview.seriesCount() != names.size())
        return Status_Ok;
    // An archive written again meanwhile (another import into the same file) gets its own.
    if (archiveState(archive.fileName()) != state)
        return Status_Terminated;
    return keepTableOverview(archive.fileName(), point, table.choice, overview, names, folder,
                             later);
}

// The worker thread of the overviews and whether the program goes on; kept for the program's
// life. At its end an overview still being made is stopped and waited for.
struct OverviewWorker
{
    QThreadPool pool;
    std::atomic<bool> running{true};

    OverviewWorker() { pool.setMaxThreadCount(1); }
    ~OverviewWorker() { running.store(false); }
};

// One making of an archive's overviews: whether it is to go on, and its end.
struct Making
{
    std::atomic<bool> running{true};
    QSemaphore done;
};

// The longest an import's end waits for its overviews, and how often it looks whether the
// making is to stop.
constexpr int kLongestMakingMs = 60000;
constexpr int kStopPollMs = 20;

OverviewWorker& worker()
{
    static OverviewWorker kept;
    return kept;
}

} // namespace

namespace {

constexpr int kPoints = int(sizeof kTablePoints / sizeof kTablePoints[0]);

// The overviews of the archive's points' tables, made side by side, each over its own handle of
// the archive; with later (one per point), held in memory and handed there to be written
// afterwards.
Status makeOverviews(const QString& archivePath, const QString& folder,
                     const std::atomic<bool>* running, HeldTable* later,
                     const TableOverviewsWatch* watched = nullptr, int* fromRows = nullptr)
{
    if (fromRows)
        *fromRows = 0;
    std::atomic<int> tapped{0};
    const QByteArray state = archiveState(archivePath);
    Status made[kPoints];
    const auto makePoint = [&](int p) {
        made[p] = Status_OperationError;
        // Nothing of a failure leaves the thread.
        try {
            // A table made as its rows were written is not read back.
            if (const TappedTable* table = watched ? watched->table(p) : nullptr) {
                made[p] = table->overview.isEmpty()
                    ? Status_Ok
                    : keepTableOverview(archivePath, kTablePoints[p], table->choice,
                                        table->overview, table->names, folder,
                                        later ? &later[p] : nullptr);
                ++tapped;
                return;
            }
            Vtl15CeaArchiverTRVAR20 archive;
            made[p] =
                archive.open(archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) == Status_Ok
                ? makeTableOverview(archivePath, archive, kTablePoints[p], folder, state, running,
                                    later ? &later[p] : nullptr)
                : Status_OpenError;
        } catch (...) {
        }
    };
    {
        std::vector<std::thread> others;
        for (int p = 1; p < kPoints; ++p)
            others.emplace_back(makePoint, p);
        makePoint(0);
        for (std::thread& other : others)
            other.join();
    }
    if (fromRows)
        *fromRows = tapped.load();
    Status status = Status_Ok;
    for (const Status point : made) {
        if (point == Status_Terminated || point == Status_OpenError)
            return point;
        if (point != Status_Ok)
            status = point;
    }
    return status;
}

} // namespace

Status makeTableOverviews(const QString& archivePath, const QString& folder,
                          const std::atomic<bool>* running)
{
    return makeOverviews(archivePath, folder, running, nullptr);
}

std::shared_ptr<Vtl15IeimWrittenRows> watchTableRows()
{
    return std::make_shared<TableOverviewsWatch>();
}

Status makeTableOverviews(const QString& archivePath, const QString& folder,
                          const std::atomic<bool>* running, const Vtl15IeimWrittenRows* watched,
                          int* fromRows)
{
    return makeOverviews(archivePath, folder, running, nullptr,
                         dynamic_cast<const TableOverviewsWatch*>(watched), fromRows);
}

void installImportedArchiveOverviews()
{
    // The tables are made as the import writes their rows; those it could not watch are read
    // back once it wrote them.
    Vtl15CeimImporterQThread::setWrittenRowsWatch(watchTableRows);
    Vtl15CeimImporterQThread::setImportedArchiveStep([](const QString& archivePath,
                                                        const std::atomic_bool& stopAsked,
                                                        Vtl15IeimWrittenRows* rows) {
        const auto* watched = dynamic_cast<const TableOverviewsWatch*>(rows);
        // The folder is named while the application's names are sure to be set.
        const QString folder = Vtl15CmstRowOverviewFile::defaultFolder();
        OverviewWorker& overviews = worker();
        overviews.running.store(true);
        // The making's own flag: it stops at the import's stop, the program's end or when it
        // takes too long, whichever comes first, and ends soon after.
        const auto making = std::make_shared<Making>();
        overviews.pool.start([archivePath, folder, making, watched] {
            // The overviews only spare the first plots their reading: an archive is whole
            // without, and nothing of a failure leaves the thread. They are held in memory for
            // the first plots once made, which ends the import's wait, and then written.
            Status made = Status_OperationError;
            HeldTable later[kPoints];
            try {
                made = makeOverviews(archivePath, folder, &making->running, later, watched);
            } catch (...) {
            }
            making->done.release();
            bool written = true;
            for (const HeldTable& table : later) {
                try {
                    if (table.file && !table.file->store(table.overview, table.names))
                        written = false;
                } catch (...) {
                    written = false;
                }
            }
            if ((made != Status_Ok && made != Status_Terminated) || !written)
                qWarning() << "Cannot make the plot overviews of the archive" << archivePath;
        });
        const QDeadlineTimer deadline(kLongestMakingMs);
        while (!making->done.tryAcquire(1, kStopPollMs)) {
            if (stopAsked.load() || !overviews.running.load() || deadline.hasExpired())
                making->running.store(false);
        }
    });
}

bool waitForImportedArchiveOverviews(int timeoutMs)
{
    return worker().pool.waitForDone(timeoutMs);
}

void stopImportedArchiveOverviews(int timeoutMs)
{
    worker().running.store(false);
    worker().pool.waitForDone(timeoutMs);
}

} // namespace Vtl15
