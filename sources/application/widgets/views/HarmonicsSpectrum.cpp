/*
 * Computes the bars of a harmonics or interharmonics spectrum from the table columns selected in a
 * view. harmonicsSpectrumBuilder collects the selection, the recording's order ranges and two
 * callbacks on the archive. harmonicsSpectrum then expands each quantity into one column per
 * order, reads root-mean-squares one averaging at a time, normalises them and cuts them into
 * series. Values lie in flat vectors where quantity k owns the count places from k * count on, and
 * the steps rely on that layout. An interharmonic spectrum also reads the matching harmonics as
 * the reference for its percentages.
 */
#include "HarmonicsSpectrum.h"

#include "AggregateTableReaders.h"
#include "SchemaQueries.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmaMeasurementsItemSelectionModel.h"
#include "Vtl15CmgAnalyzerFeatures.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QSet>
#include <QtWidgets/QTableView>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr double kPercent = 100.0;

// Modes 1 and 2 take effect only in a harmonic spectrum, 3 and 4 only in an interharmonic one. Any
// other number, such as the 0 used without a classifier, leaves the values as they were read.
enum Mode {
    Mode_HarmonicsOfFundamental = 1,
    Mode_HarmonicsOfRms = 2,
    Mode_InterharmonicsOfFundamental = 3,
    Mode_InterharmonicsOfRms = 4,
};

Vtl15CmgValueTypeWithUnit columnOf(const HarmonicsSpectrumQuantity& quantity, int order,
                                   const HarmonicsSpectrumUnit& unit)
{
    Vtl15CmgValueType valueType = quantity.first;
    valueType.setHarmonicOrder(order);
    // The unit is asked for with the quantity as selected, before an order is set, so the question
    // is the same for each order of a quantity.
    const qint32 code = unit ? unit(quantity.first) : Vtl15CmgValueTypeWithUnit::kDefaultUnit;
    return Vtl15CmgValueTypeWithUnit(valueType, Averaging(quantity.second), code);
}

// The root-mean-squares of the columns of one averaging, written at their places in values.
void readAveraging(quint8 averaging, const QVector<Vtl15CmgValueTypeWithUnit>& expanded,
                   const HarmonicsSpectrumInputs& inputs, QVector<double>& values)
{
    QVector<Vtl15CmgValueTypeWithUnit> columns;
    QVector<int> positions;
    // The reader gets only the columns of this averaging, packed together, and positions records
    // where each came from. If the first and third of three columns match, positions is 0, 2 and
    // the reader's second result goes to values[2].
    for (int i = 0; i < expanded.size(); ++i) {
        if (quint8(expanded.at(i).averaging()) == averaging) {
            columns.append(expanded.at(i));
            positions.append(i);
        }
    }
    // Without columns, a factory or a reader, the values keep the 0.0 that harmonicsSpectrum
    // filled in; a reader that has no records writes NaN instead.
    if (columns.isEmpty() || !inputs.sources)
        return;
    std::unique_ptr<Vtl15IestTableReader> reader = inputs.sources(averaging, columns, inputs.range);
    if (!reader)
        return;
    const QVector<double> rms = harmonicsRootMeanSquares(*reader, columns.size());
    for (int i = 0; i < positions.size(); ++i)
        values[positions.at(i)] = rms.at(i);
}

// The expanded columns in quantity order, one group of orders.count() per quantity; the
// duplicates of an earlier quantity keep their own group so that positions stay those of the
// quantity list.
QVector<Vtl15CmgValueTypeWithUnit> groupsOf(const HarmonicsSpectrumQuantities& quantities,
                                            const HarmonicsSpectrumOrders& orders,
                                            const HarmonicsSpectrumUnit& unit)
{
    QVector<Vtl15CmgValueTypeWithUnit> columns;
    columns.reserve(quantities.size() * orders.count());
    // With two quantities and orders 1 to 50, places 0 to 49 belong to the first quantity and 50
    // to 99 to the second.
    for (const HarmonicsSpectrumQuantity& quantity : quantities) {
        for (int order = orders.first; order <= orders.last; ++order)
            columns.append(columnOf(quantity, order, unit));
    }
    return columns;
}

// The sum starts at 1, so the result is at least 1 and can serve as a divisor even when all values
// are 0. The values 3 and 4 give the root of 26, about 5.1. A NaN among the values makes the
// result NaN, and a group reaching past the end adds only the values that exist.
double rootSumOfSquaresPlusOne(const QVector<double>& values, int from, int count)
{
    double sum = 1.0;
    for (int j = from; j < from + count && j < values.size(); ++j)
        sum += values.at(j) * values.at(j);
    return std::sqrt(sum);
}

} // namespace

HarmonicsSpectrumQuantities
selectedHarmonicsQuantitiesOf(const HarmonicsSpectrumQuantities& selectedColumns,
                              const QList<quint8>& codes)
{
    HarmonicsSpectrumQuantities quantities;
    for (const HarmonicsSpectrumQuantity& column : selectedColumns) {
        // Only accepted columns count towards the limit, not repeated ones or those of other
        // measure types. The comparison includes the averaging, so one value type under two
        // averagings makes two quantities.
        if (quantities.size() >= kHarmonicsQuantityLimit)
            break;
        if (codes.contains(quint8(column.first.measureType())) && !quantities.contains(column))
            quantities.append(column);
    }
    return quantities;
}

// Yields exactly one harmonic quantity for each interharmonic one, in the same order, because
// normaliseSpectrum pairs the groups by index. A type that is neither voltage nor current
// therefore becomes MTUnknown instead of being left out, which would shift the groups after it.
HarmonicsSpectrumQuantities
harmonicsOfInterharmonics(const HarmonicsSpectrumQuantities& interharmonics)
{
    HarmonicsSpectrumQuantities harmonics;
    for (HarmonicsSpectrumQuantity quantity : interharmonics) {
        const quint8 type = quint8(quantity.first.measureType());
        quantity.first.setMeasureType(type == MTVoltageInterharmonics       ? MTVoltageHarmonics
                                          : type == MTCurrentInterharmonics ? MTCurrentHarmonics
                                                                            : MTUnknown);
        harmonics.append(quantity);
    }
    return harmonics;
}

// Serves the question of which averagings to read, where one mention of a column is enough. The
// values themselves are placed by groupsOf, which keeps duplicates, so the positions in this list
// must not be used to index them.
QVector<Vtl15CmgValueTypeWithUnit>
expandedSpectrumColumns(const HarmonicsSpectrumQuantities& quantities,
                        const HarmonicsSpectrumOrders& orders, const HarmonicsSpectrumUnit& unit)
{
    QVector<Vtl15CmgValueTypeWithUnit> columns;
    QSet<Vtl15CmgValueTypeWithUnit> seen;
    for (const Vtl15CmgValueTypeWithUnit& column : groupsOf(quantities, orders, unit)) {
        if (seen.contains(column))
            continue;
        seen.insert(column);
        columns.append(column);
    }
    return columns;
}

// Squares are summed over all records and divided by the one record count: 3 and 4 in two records
// give the root of 12.5, about 3.54. A single NaN in a column makes the result of that column NaN.
// The reader needs at least as many columns as asked for.
QVector<double> harmonicsRootMeanSquares(Vtl15IestTableReader& reader, int columns)
{
    QVector<double> sums(columns, 0.0);
    int records = 0;
    for (Vtl15CmtDateTime t = reader.seekToIndex(0); t.isValid(); t = reader.seekNext()) {
        for (int c = 0; c < columns; ++c) {
            const double value = reader.value(c);
            sums[c] += value * value;
        }
        ++records;
    }
    // No record: 0 / 0, the "no value" of the bars.
    for (double& sum : sums)
        sum = std::sqrt(sum / double(records));
    return sums;
}

// Turns the values into percentages in place, group by group. A mode that does not fit the kind of
// spectrum, or a count of 0 or less, leaves them untouched; the count check also keeps the group
// loop from running forever.
void normaliseSpectrum(QVector<double>& values, int count, const QVector<double>& harmonicValues,
                       int harmonicCount, bool harmonics, int mode)
{
    if (count <= 0)
        return;
    const bool ofHarmonics =
        harmonics && (mode == Mode_HarmonicsOfFundamental || mode == Mode_HarmonicsOfRms);
    const bool ofInterharmonics = !harmonics
        && (mode == Mode_InterharmonicsOfFundamental || mode == Mode_InterharmonicsOfRms);
    if (!ofHarmonics && !ofInterharmonics)
        return;
    const QVector<double>& reference = ofHarmonics ? values : harmonicValues;
    const int referenceCount = ofHarmonics ? count : harmonicCount;
    // The loop overwrites values, which in a harmonic spectrum is also what reference refers to,
    // so dividends and harmonic divisors are taken from this copy.
    const QVector<double> source = values;
    for (int group = 0; group * count < source.size(); ++group) {
        const int from = group * count;
        const int referenceFrom = group * referenceCount;
        // Remains NaN when the reference has no value for this group, so its bars turn into "no
        // value" instead of passing unscaled values off as percentages.
        double divisor = std::nan("");
        if (mode == Mode_HarmonicsOfFundamental || mode == Mode_InterharmonicsOfFundamental) {
            // The first place of the reference group serves as the fundamental: a harmonic group
            // of 230 and 11.5 becomes 100 and 5 percent.
            if (referenceFrom < reference.size())
                divisor = ofHarmonics ? source.at(from) : reference.at(referenceFrom);
        } else {
            // Takes in the whole reference group, its first order included, and for interharmonics
            // that is the harmonic group of the same index.
            divisor = rootSumOfSquaresPlusOne(ofHarmonics ? source : reference, referenceFrom,
                                              referenceCount);
        }
        for (int j = from; j < from + count && j < values.size(); ++j)
            values[j] = source.at(j) / divisor * kPercent;
    }
}

QList<HarmonicsSpectrumSeries> harmonicsSpectrum(const HarmonicsSpectrumQuantities& selectedColumns,
                                                 const HarmonicsSpectrumInputs& inputs)
{
    HarmonicsSpectrumQuantities interharmonics =
        selectedHarmonicsQuantitiesOf(selectedColumns, inputs.interharmonicCodes);
    const HarmonicsSpectrumQuantities harmonics = inputs.harmonics
        ? selectedHarmonicsQuantitiesOf(selectedColumns, inputs.harmonicCodes)
        : harmonicsOfInterharmonics(interharmonics);
    const HarmonicsSpectrumQuantities& own = inputs.harmonics ? harmonics : interharmonics;
    if (own.isEmpty())
        return {};

    const HarmonicsSpectrumOrders& hOrders = inputs.recording.harmonics;
    const HarmonicsSpectrumOrders& iOrders = inputs.recording.interharmonics;
    const QVector<Vtl15CmgValueTypeWithUnit> hColumns = groupsOf(harmonics, hOrders, inputs.unit);
    const QVector<Vtl15CmgValueTypeWithUnit> iColumns = inputs.harmonics
        ? QVector<Vtl15CmgValueTypeWithUnit>()
        : groupsOf(interharmonics, iOrders, inputs.unit);
    // Columns that no averaging pass fills stay at 0.0.
    QVector<double> hValues(hColumns.size(), 0.0);
    QVector<double> iValues(iColumns.size(), 0.0);

    // The harmonic columns decide which averagings are read, in an interharmonic spectrum too.
    // Each column is filled only in the pass of its own averaging, so distinct averagings may come
    // in any order.
    const QVector<quint8> averagings = inputs.averagings
        ? inputs.averagings(expandedSpectrumColumns(harmonics, hOrders, inputs.unit))
        : QVector<quint8>();
    for (quint8 averaging : averagings) {
        readAveraging(averaging, hColumns, inputs, hValues);
        if (!inputs.harmonics)
            readAveraging(averaging, iColumns, inputs, iValues);
    }

    const int mode = inputs.classifier ? inputs.classifier(own) : 0;
    QVector<double>& values = inputs.harmonics ? hValues : iValues;
    const HarmonicsSpectrumOrders& orders = inputs.harmonics ? hOrders : iOrders;
    // In a harmonic spectrum values and hValues are the same vector; normaliseSpectrum does not
    // use its harmonicValues argument then.
    normaliseSpectrum(values, orders.count(), hValues, hOrders.count(), inputs.harmonics, mode);

    QList<HarmonicsSpectrumSeries> series;
    for (int k = 0; k < own.size(); ++k) {
        QVector<Vtl15SmgrDot> bars;
        bars.reserve(orders.count());
        // Bar j stands at order first + j: with orders 1 to 50, the third bar of the second
        // quantity is order 3 and reads place 52.
        for (int j = 0; j < orders.count(); ++j)
            bars.append(Vtl15SmgrDot{qint64(orders.first + j), values.at(k * orders.count() + j)});
        series.append(
            HarmonicsSpectrumSeries::create(columnOf(own.at(k), orders.first, inputs.unit), bars));
    }
    return series;
}

HarmonicsSpectrumQuantities selectedSpectrumColumns(const QTableView& view)
{
    // qobject_cast gives null for a missing object as well as for one of another class, so a view
    // that is not set up with both models yields no quantities.
    auto* model = qobject_cast<Vtl15CmstAggregateQTableModel*>(view.model());
    auto* selection = qobject_cast<Vtl15CmaMeasurementsItemSelectionModel*>(view.selectionModel());
    if (!model || !selection)
        return {};
    HarmonicsSpectrumQuantities columns;
    // Starts at 1, so column 0 never becomes a quantity.
    for (int column = 1; column < model->columnCount(); ++column) {
        if (!selection->columnSelection(column).isEmpty())
            columns.append(model->valueTypeOfColumn(column));
    }
    return columns;
}

HarmonicsSpectrumRecording harmonicsRecordingOf(const Vtl15IeaArchiver& archive)
{
    const Vtl15CestGeneralPresentationProvider provider(archive);
    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    const Vtl15CmgModelDescription* description =
        catalogue.description(catalogue.moduleName(provider.general().analyzer()));
    HarmonicsSpectrumRecording recording;
    // Without a description or its features, the recording goes back with its order ranges as
    // constructed.
    if (!description || !description->features())
        return recording;
    const Vtl15CmgAnalyzerFeatures& features = *description->features();
    const QPair<int, int> h = features.harmonicsOrderRange(provider.general().harmonicsOrder());
    const QPair<int, int> i = features.interharmonicsOrderRange();
    recording.harmonics = HarmonicsSpectrumOrders{h.first, h.second};
    recording.interharmonics = HarmonicsSpectrumOrders{i.first, i.second};
    return recording;
}

// The returned function holds the archive by reference and must not outlive it. It reads the
// schema anew at each call, and without an A1 schema it names no averaging, so nothing is read.
HarmonicsSpectrumAveragings archiveSpectrumAveragings(const Vtl15IeaArchiver& archive,
                                                      int pointIndex)
{
    return [&archive, pointIndex](const QVector<Vtl15CmgValueTypeWithUnit>& columns) {
        const Vtl15CestSchemaProvider schema(archive, pointIndex);
        if (!schema.a1Schema() || columns.isEmpty())
            return QVector<quint8>();
        return averagingsOfValueTypes(*schema.a1Schema(), columns);
    };
}

// The archive is held by reference and must outlive the returned function, while the cache is
// captured as a shared pointer and stays alive with it. Without an A1 schema the function returns
// a null reader, which readAveraging accepts.
HarmonicsSpectrumSourceFactory archiveSpectrumSources(const Vtl15IeaArchiver& archive,
                                                      int pointIndex,
                                                      const QSharedPointer<RamSortingCache>& cache)
{
    return [&archive, pointIndex, cache](quint8 averaging,
                                         const QVector<Vtl15CmgValueTypeWithUnit>& columns,
                                         const Vtl15CmtDateTimeRange& range) {
        const Vtl15CestSchemaProvider schema(archive, pointIndex);
        if (!schema.a1Schema())
            return std::unique_ptr<Vtl15IestTableReader>();
        const Vtl15CmstA1Files files(schema.a1Schema()->columns());
        // The reference currents matter only to TDD columns, which the harmonic bars never ask for.
        constexpr double kNoReferenceCurrent = 1.0;
        return createTableReader(
            archive, schema,
            columnAveraging(schema, columns, ColumnAveraging(Averaging(averaging), false)),
            files.files(), columns, range, kNoReferenceCurrent, kNoReferenceCurrent, cache);
    };
}

QList<HarmonicsSpectrumSeries> harmonicsSpectrumBuilder(
    const QList<quint8>& harmonicCodes, const QList<quint8>& interharmonicCodes, bool harmonics,
    const Vtl15IeaArchiver& archive, int pointIndex, const QTableView& view,
    const Vtl15CmtDateTimeRange& range, const QSharedPointer<RamSortingCache>& cache,
    const HarmonicsSpectrumModeClassifier& classifier, const HarmonicsSpectrumUnit& unit)
{
    const HarmonicsSpectrumQuantities selected = selectedSpectrumColumns(view);
    HarmonicsSpectrumInputs inputs;
    inputs.harmonicCodes = harmonicCodes;
    inputs.interharmonicCodes = interharmonicCodes;
    inputs.harmonics = harmonics;
    inputs.range = range;
    inputs.classifier = classifier;
    inputs.unit = unit;
    // Tested before the archive is used, so a selection without a matching quantity costs no
    // schema or catalogue lookup.
    if (selectedHarmonicsQuantitiesOf(selected, harmonics ? harmonicCodes : interharmonicCodes)
            .isEmpty())
        return {};
    inputs.recording = harmonicsRecordingOf(archive);
    // These callbacks refer to the archive, but harmonicsSpectrum has finished with them when it
    // returns, so the archive need only live as long as this call.
    inputs.averagings = archiveSpectrumAveragings(archive, pointIndex);
    inputs.sources = archiveSpectrumSources(archive, pointIndex, cache);
    return harmonicsSpectrum(selected, inputs);
}

} // namespace Vtl15
