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
#include <QtCore/QMap>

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

// The overview of one point's table; Status_Ok also where the point has none.
Status makeTableOverview(const Vtl15CeaArchiverTRVAR20& archive, int point, const QString& folder)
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
    data.calculate(nullptr);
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
    return file.store(overview, names) ? Status_Ok : Status_WriteError;
}

} // namespace

Status makeTableOverviews(const QString& archivePath, const QString& folder)
{
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return Status_OpenError;
    Status status = Status_Ok;
    for (const int point : kTablePoints) {
        const Status made = makeTableOverview(archive, point, folder);
        if (made != Status_Ok)
            status = made;
    }
    return status;
}

void installImportedArchiveOverviews()
{
    Vtl15CeimImporterQThread::setImportedArchiveStep([](const QString& archivePath) {
        // The overviews only spare the first plots their reading: an import is whole without.
        if (makeTableOverviews(archivePath) != Status_Ok)
            qWarning() << "Cannot make the plot overviews of the archive" << archivePath;
    });
}

} // namespace Vtl15
