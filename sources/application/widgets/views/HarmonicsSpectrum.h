#pragma once

#include "Vtl15CmgValueType.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstAnalysisHarmonicsPlotModel.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IestTableReader.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <functional>
#include <memory>

class QTableView;

namespace Vtl15 {

// The harmonic bars of the columns selected in the measurements table: the root-mean-square
// of every harmonic (or interharmonic) order of the selected quantities over the analysed range,
// optionally in percent, as one bar series per quantity. Synchronous, GUI thread (it reads the
// table view); the record sources are read on the caller's thread.

// A selected quantity: its value type and the averaging of its column.
using HarmonicsSpectrumQuantity = QPair<Vtl15CmgValueType, quint8>;
using HarmonicsSpectrumQuantities = QList<HarmonicsSpectrumQuantity>;
// One bar series per quantity, bar x = order.
using HarmonicsSpectrumSeries = QSharedPointer<Vtl15CmstAnalysisHarmonicsPlotModel>;

// At most this many quantities are taken from a selection.
constexpr int kHarmonicsQuantityLimit = 24;

// An order range of the recording analyzer, both ends included.
struct HarmonicsSpectrumOrders
{
    int first = 0;
    int last = -1;
    int count() const { return last >= first ? last - first + 1 : 0; }
};

// What the harmonic bars need of the recording: the two order ranges of its analyzer model.
struct HarmonicsSpectrumRecording
{
    HarmonicsSpectrumOrders harmonics;
    HarmonicsSpectrumOrders interharmonics;
};

// A source of the records of the columns (one averaging) over a range; null when there is none.
using HarmonicsSpectrumSourceFactory = std::function<std::unique_ptr<Vtl15IestTableReader>(
    quint8 averaging, const QVector<Vtl15CmgValueTypeWithUnit>& columns,
    const Vtl15CmtDateTimeRange& range)>;
// The averaging codes the archive holds for the columns.
using HarmonicsSpectrumAveragings =
    std::function<QVector<quint8>(const QVector<Vtl15CmgValueTypeWithUnit>& columns)>;
// The normalisation mode of a list of quantities: 1 and 2 percent of the fundamental or of the
// RMS in harmonics mode, 3 and 4 the same in interharmonics mode, any other value none.
using HarmonicsSpectrumModeClassifier =
    std::function<int(const HarmonicsSpectrumQuantities& quantities)>;
// The unit the bars of a quantity are shown in; 0 when not given.
using HarmonicsSpectrumUnit = std::function<qint32(const Vtl15CmgValueType& valueType)>;

struct HarmonicsSpectrumInputs
{
    QList<quint8> harmonicCodes;
    QList<quint8> interharmonicCodes;
    bool harmonics = true;
    Vtl15CmtDateTimeRange range;
    HarmonicsSpectrumRecording recording;
    HarmonicsSpectrumAveragings averagings;
    HarmonicsSpectrumSourceFactory sources;
    HarmonicsSpectrumModeClassifier classifier;
    HarmonicsSpectrumUnit unit;
};

// The quantities of the selected columns (in column order, duplicates once) whose measure type
// is one of the codes; at most kHarmonicsQuantityLimit.
HarmonicsSpectrumQuantities
selectedHarmonicsQuantitiesOf(const HarmonicsSpectrumQuantities& selectedColumns,
                              const QList<quint8>& codes);
// The harmonic quantity that normalises each interharmonic one: measure type 29 becomes 15, 30
// becomes 16, any other the undefined 255; channel, value and averaging carry over.
HarmonicsSpectrumQuantities
harmonicsOfInterharmonics(const HarmonicsSpectrumQuantities& interharmonics);
// Every quantity over the orders (the order in the value type's harmonic order byte), each
// column once.
QVector<Vtl15CmgValueTypeWithUnit>
expandedSpectrumColumns(const HarmonicsSpectrumQuantities& quantities,
                        const HarmonicsSpectrumOrders& orders, const HarmonicsSpectrumUnit& unit);
// The root-mean-square of every column over all records of the reader: NaN for a reader
// without records.
QVector<double> harmonicsRootMeanSquares(Vtl15IestTableReader& reader, int columns);
// Turns the bar values of groups of count elements into percent by the mode (see the classifier).
// The interharmonic modes take the fundamental or the RMS from the harmonic group of the same
// quantity (harmonicCount elements each).
void normaliseSpectrum(QVector<double>& values, int count, const QVector<double>& harmonicValues,
                       int harmonicCount, bool harmonics, int mode);

// The series of the selected quantities of the inputs' mode; empty when none is selected.
QList<HarmonicsSpectrumSeries> harmonicsSpectrum(const HarmonicsSpectrumQuantities& selectedColumns,
                                                 const HarmonicsSpectrumInputs& inputs);

// The quantities of the columns from 1 on that hold a selection, in column order, when the view
// shows the measurements table model with its column selection; empty otherwise.
HarmonicsSpectrumQuantities selectedSpectrumColumns(const QTableView& view);

class Vtl15IeaArchiver;
class RamSortingCache;

// The order ranges of the model that made the archive's recording (empty ranges for a model
// the catalogue does not know).
HarmonicsSpectrumRecording harmonicsRecordingOf(const Vtl15IeaArchiver& archive);
// The averagings the archive's A1 schema of the point kind stores for columns.
HarmonicsSpectrumAveragings archiveSpectrumAveragings(const Vtl15IeaArchiver& archive,
                                                      int pointIndex);
// Plain table readers over the archive's A1 files of the point kind. The archive must outlive
// the factory.
HarmonicsSpectrumSourceFactory archiveSpectrumSources(const Vtl15IeaArchiver& archive,
                                                      int pointIndex,
                                                      const QSharedPointer<RamSortingCache>& cache);

// The harmonic bars of the columns selected in the view, over the archive: the archive's order ranges,
// stored averagings and table readers of the point kind, the caller's classifier and units.
QList<HarmonicsSpectrumSeries> harmonicsSpectrumBuilder(
    const QList<quint8>& harmonicCodes, const QList<quint8>& interharmonicCodes, bool harmonics,
    const Vtl15IeaArchiver& archive, int pointIndex, const QTableView& view,
    const Vtl15CmtDateTimeRange& range, const QSharedPointer<RamSortingCache>& cache,
    const HarmonicsSpectrumModeClassifier& classifier, const HarmonicsSpectrumUnit& unit);

} // namespace Vtl15
