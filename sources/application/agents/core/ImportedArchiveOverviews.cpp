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

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QThreadPool>

#include <memory>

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

// The time stamps of every row a reader gives.
QVector<quint64> rowTimes(Vtl15IestTableReader& reader)
{
    QVector<quint64> times;
    for (Vtl15CmtDateTime t = reader.seekFirstNotBefore(kEveryRow.begin()); t.isValid();
         t = reader.seekNext())
        times.append(t.nanoseconds());
    return times;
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

// The overview of one point's table; Status_Ok also where the point has none.
Status makeTableOverview(const Vtl15CeaArchiverTRVAR20& archive, int point, const QString& folder,
                         const QByteArray& state, const std::atomic<bool>* running)
{
    const Vtl15CestSchemaProvider schema(archive, point);
    if (!schema.a1Schema())
        return Status_Ok;
    const Vtl15CmstA1Files files(schema.a1Schema()->columns());
    QVector<Vtl15CmgValueTypeWithUnit> columns;
    // Per stored file of the rows, one of its columns.
    QMap<QString, Vtl15CmgValueTypeWithUnit> fileColumns;
    for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
        if (!isTableQuantity(file))
            continue;
        const Vtl15CmgValueType& type = file.column.valueType();
        const Vtl15CmgValueTypeWithUnit column(
            type, Averaging(file.column.averaging()),
            Vtl15CestMeasurementsColumns::shownUnit(type, kFirstHarmonicsDisplay, kFirstPltGost));
        if (columns.contains(column))
            continue;
        columns.append(column);
        const QString index = a1EndIndexEntryName(file.column.a1Kind(), file.rowAveraging);
        if (!fileColumns.contains(index))
            fileColumns.insert(index, column);
    }
    if (columns.isEmpty())
        return Status_Ok;
    const ColumnAveraging choice =
        columnAveraging(schema, columns, ColumnAveraging(Averaging_10min, false));
    const auto reader = [&](const QVector<Vtl15CmgValueTypeWithUnit>& asked) {
        return std::shared_ptr<Vtl15IestTableReader>(
            createTableReader(archive, schema, choice, files.files(), asked, kEveryRow, qQNaN(),
                              qQNaN(), QSharedPointer<RamSortingCache>()));
    };
    // A choice of the columns reads the rows of its first column's file: only where every file
    // holds the same rows are those the table's.
    QVector<quint64> times;
    for (auto it = fileColumns.cbegin(); it != fileColumns.cend(); ++it) {
        if (!isRunning(running))
            return Status_Terminated;
        const std::shared_ptr<Vtl15IestTableReader> one = reader({it.value()});
        if (!one)
            return Status_Ok;
        const QVector<quint64> own = rowTimes(*one);
        if (it == fileColumns.cbegin())
            times = own;
        else if (own != times)
            return Status_Ok;
    }
    if (times.isEmpty())
        return Status_Ok;
    const std::shared_ptr<Vtl15IestTableReader> table = reader(columns);
    if (!table || table->columnCount() != columns.size())
        return Status_Ok;
    Vtl15CmstAggregatedPlotData data(table, kEveryRow);
    data.calculate(running);
    if (!isRunning(running))
        return Status_Terminated;
    const Vtl15CmstPlotData& rows = data.plotData();
    if (rows.times().isEmpty())
        return Status_Ok;
    const Vtl15CmstRowOverview overview =
        Vtl15CmstRowOverview::fromRows(rows.period(), rows.times(), rows.series());
    QList<QByteArray> names;
    for (int c = 0; c < table->columnCount(); ++c)
        names.append(Vtl15CmstRowOverviewFile::columnKey(table->columnValueType(c)));
    const Vtl15CmstRowOverviewFile file(
        archive.fileName(),
        Vtl15CmstRowOverviewFile::tableKey(point, Averaging_10min, choice.decorated()), folder);
    // An archive written again meanwhile (another import into the same file) gets its own.
    if (archiveState(archive.fileName()) != state)
        return Status_Terminated;
    return file.store(overview, names) ? Status_Ok : Status_WriteError;
}

// The worker thread of the overviews and whether it is to go on; kept for the program's life.
// At its end an overview still being made is stopped and waited for.
struct OverviewWorker
{
    QThreadPool pool;
    std::atomic<bool> running{true};

    OverviewWorker() { pool.setMaxThreadCount(1); }
    ~OverviewWorker() { running.store(false); }
};

OverviewWorker& worker()
{
    static OverviewWorker kept;
    return kept;
}

} // namespace

Status makeTableOverviews(const QString& archivePath, const QString& folder,
                          const std::atomic<bool>* running)
{
    const QByteArray state = archiveState(archivePath);
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return Status_OpenError;
    Status status = Status_Ok;
    for (const int point : kTablePoints) {
        const Status made = makeTableOverview(archive, point, folder, state, running);
        if (made == Status_Terminated)
            return made;
        if (made != Status_Ok)
            status = made;
    }
    return status;
}

void installImportedArchiveOverviews()
{
    Vtl15CeimImporterQThread::setImportedArchiveStep([](const QString& archivePath) {
        // The folder is named while the application's names are sure to be set.
        const QString folder = Vtl15CmstRowOverviewFile::defaultFolder();
        OverviewWorker& overviews = worker();
        overviews.running.store(true);
        overviews.pool.start([archivePath, folder, &overviews] {
            // The overviews only spare the first plots their reading: an archive is whole
            // without, and nothing of a failure leaves the thread.
            Status made = Status_OperationError;
            try {
                made = makeTableOverviews(archivePath, folder, &overviews.running);
            } catch (...) {
            }
            if (made != Status_Ok && made != Status_Terminated)
                qWarning() << "Cannot make the plot overviews of the archive" << archivePath;
        });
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
