#pragma once

#include "Vtl15Averaging.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstAggregateColumnDescriptionRecord.h"

#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QVector>

namespace Vtl15 {

class Vtl15CestMeasurementsPoint;

// The display unit of a measurements column (0 as stored, 1 relative to h01, 2 relative to RMS,
// 3 and 4 the same for interharmonics, 5 the GOST 51317.4.15-99 Plt scale, 7 none).
using MeasureShownUnit = qint32;

// The column and averaging rules of the measurements page at one point: which stored columns a
// choice of tree items and options shows and in which unit, the time-flags and flicker-flags
// columns in front of them, the one averaging a reader of them takes, and the columns of the user
// report and of the quick summary. Plain values, usable on any thread.
class Vtl15CestMeasurementsColumns
{
public:
    using Columns = QVector<Vtl15CmgValueTypeWithUnit>;
    // (measure type, averaging) of checked tree items.
    using CheckedItems = QVector<QPair<quint8, quint8>>;

    // Point indexes: the user data, the norm data and the norm data of norms with
    // micro-installation or IEEE 519 parameters.
    static constexpr int kPointUser = 0;
    static constexpr int kPointStandard = 1;
    static constexpr int kPointStandardExtended = 3;

    // The choices of the harmonics display (the index of the page's harmonics combo box).
    static constexpr int kHarmonicsAbsolute = 0;
    static constexpr int kHarmonicsRelativeH01 = 1;
    static constexpr int kHarmonicsRelativeRms = 2;

    // What the page's option controls choose.
    struct Options
    {
        // The chosen channels and value kinds (128 minimum, 129 maximum, 130 average,
        // 131 instantaneous).
        QSet<quint8> channels;
        QVector<qint32> kinds;
        // The harmonics display choice.
        int harmonics = kHarmonicsAbsolute;
        // Plt is shown on the GOST 51317.4.15-99 scale.
        bool pltGost = false;
    };

    // The rules over the point's A1 columns (in schema order), its main and additional averaging
    // and the nominal frequency code the averaging lengths are taken at.
    Vtl15CestMeasurementsColumns(const Vtl15CmstAggregateColumnDescriptionRecord& schema,
                                 Averaging main, Averaging additional, int pointIndex,
                                 quint8 frequencyCode);
    explicit Vtl15CestMeasurementsColumns(const Vtl15CestMeasurementsPoint& point);

    // The display unit of a column of the type under the harmonics choice and the Plt scale.
    static MeasureShownUnit shownUnit(const Vtl15CmgValueType& valueType, int harmonics,
                                      bool pltGost);

    // The table's columns: every stored column of a checked item on a chosen channel and of a
    // chosen value kind (no harmonic or interharmonic minimum and maximum unless the harmonics are
    // absolute), with the status columns the checked items need in front.
    Columns tableColumns(const CheckedItems& checked, const Options& options) const;
    // The columns with the flicker-flags column (when the schema has one) and the time-flags
    // columns of the main and the additional averaging that the checked items need in front.
    Columns withStatusColumns(Columns columns, const CheckedItems& checked) const;
    // The averaging of a reader over the checked items: the smallest code when every other code's
    // length is a whole multiple of its length and, at point 3, the additional averaging is not
    // mixed with others; Averaging_All for none or a mix.
    Averaging readerAveraging(const CheckedItems& checked) const;
    static Averaging readerAveraging(const CheckedItems& checked, Averaging additional,
                                     int pointIndex, quint8 frequencyCode);
    // The selected columns of a user report (waveform markers left out) with the time-flags
    // columns of their averagings in front.
    Columns reportColumns(const Columns& selected) const;
    // The voltage, current and (when asked) power factor averages of the schema, at point 3 only
    // those of 10 minutes.
    Columns summaryColumns(bool powerFactors, const Options& options) const;

    Averaging main() const { return m_main; }
    Averaging additional() const { return m_additional; }
    int pointIndex() const { return m_pointIndex; }

private:
    // A time-flags or flicker-flags column as the schema stores it, flagged as norm data outside
    // the user point.
    Vtl15CmgValueTypeWithUnit statusColumn(quint8 type, Averaging averaging) const;

    Vtl15CmstAggregateColumnDescriptionRecord m_schema;
    Averaging m_main;
    Averaging m_additional;
    int m_pointIndex;
    quint8 m_frequencyCode;
};

} // namespace Vtl15
