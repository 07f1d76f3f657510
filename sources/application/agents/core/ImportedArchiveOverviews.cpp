#include "ImportedArchiveOverviews.h"

#include "AggregateTableReaders.h"
#include "ArchiveEntryNames.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CestMeasurementsColumns.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmstAggregatedPlotData.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>

#include <memory>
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

TableColumns tableColumns(const Vtl15CestSchemaProvider& schema)
{
    TableColumns table;
    const Vtl15CmstA1Files files(schema.a1Schema()->columns());
    for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
        if (!isTableQuantity(file))
            continue;
        const Vtl15CmgValueType& type = file.column.valueType();
        const Vtl15CmgValueTypeWithUnit column(
            type, Averaging(file.column.averaging()),
            Vtl15CestMeasurementsColumns::shownUnit(type, kFirstHarmonicsDisplay, kFirstPltGost));
        if (table.columns.contains(column))
            continue;
        table.columns.append(column);
        table.files.append(a1EndIndexEntryName(file.column.a1Kind(), file.rowAveraging));
    }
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

// The overview of one point's table; Status_Ok also where the point has none. The parts of the
// table are read on threads of their own, each over its own handle of the archive. With later,
// the overview is held in memory and handed there to be written afterwards, instead of written.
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
    const Vtl15CmstRowOverviewFile file(
        archive.fileName(),
        Vtl15CmstRowOverviewFile::tableKey(point, Averaging_10min, table.choice.decorated()),
        folder);
    // An archive written again meanwhile (another import into the same file) gets its own.
    if (archiveState(archive.fileName()) != state)
        return Status_Terminated;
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
                     const std::atomic<bool>* running, HeldTable* later)
{
    const QByteArray state = archiveState(archivePath);
    Status made[kPoints];
    const auto makePoint = [&](int p) {
        made[p] = Status_OperationError;
        // Nothing of a failure leaves the thread.
        try {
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

void installImportedArchiveOverviews()
{
    Vtl15CeimImporterQThread::setImportedArchiveStep(
        [](const QString& archivePath, const std::atomic_bool& stopAsked) {
            // The folder is named while the application's names are sure to be set.
            const QString folder = Vtl15CmstRowOverviewFile::defaultFolder();
            OverviewWorker& overviews = worker();
            overviews.running.store(true);
            // The making's own flag: it stops at the import's stop, the program's end or when it
            // takes too long, whichever comes first, and ends soon after.
            const auto making = std::make_shared<Making>();
            overviews.pool.start([archivePath, folder, making] {
                // The overviews only spare the first plots their reading: an archive is whole
                // without, and nothing of a failure leaves the thread. They are held in memory for
                // the first plots once made, which ends the import's wait, and then written.
                Status made = Status_OperationError;
                HeldTable later[kPoints];
                try {
                    made = makeOverviews(archivePath, folder, &making->running, later);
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
