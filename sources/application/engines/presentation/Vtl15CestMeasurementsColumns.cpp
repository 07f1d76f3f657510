/*
 * Chooses the columns of the measurements table, the report and the quick summary, and the
 * averaging to read them with. Table and summary columns are schema columns that pass filters, in
 * schema order; report columns are the caller's selection without oscillograms. Table and report
 * lists may then get status columns in front, the summary does not. The point index steers much of
 * this: at kPointStandardExtended the main and additional averagings count as separate data, each
 * with its own time flags.
 */
#include "Vtl15CestMeasurementsColumns.h"

#include "Vtl15AveragingSpan.h"
#include "Vtl15CestMeasurementsPoint.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <algorithm>

namespace Vtl15 {

namespace {

// Display units.
constexpr MeasureShownUnit kUnitStored = 0;
constexpr MeasureShownUnit kUnitNone = 7;
constexpr MeasureShownUnit kUnitInterharmonicsRelativeH01 = 3;
constexpr MeasureShownUnit kUnitInterharmonicsRelativeRms = 4;
constexpr MeasureShownUnit kUnitPltGost = 5;

// The quantities of the quick summary with their channels.
struct SummaryQuantity
{
    quint8 measureType;
    QVector<quint8> channels;
    // Marks a quantity that is left out unless summaryColumns() is called with powerFactors set.
    bool powerFactor;
};

bool isInterharmonicType(quint8 type)
{
    return type == MTVoltageInterharmonics || type == MTCurrentInterharmonics;
}

bool isExtreme(qint32 kind)
{
    return kind == Vtl15CmgValueType::kValueMinimum || kind == Vtl15CmgValueType::kValueMaximum;
}

// The 10-second frequency counts as main data at every point.
bool isTenSecondFrequency(quint8 measureType, quint8 averaging)
{
    return measureType == MTVoltageFreq10Sec && averaging == quint8(Averaging_10s);
}

// Some checked item other than the 10-second frequency has the additional averaging: at point 3
// these are the additional data, read and flagged apart from the main ones.
bool additionalChecked(const Vtl15CestMeasurementsColumns::CheckedItems& checked,
                       Averaging additional)
{
    return std::any_of(checked.cbegin(), checked.cend(),
                       [additional](const QPair<quint8, quint8>& i) {
                           return i.second == quint8(additional) && i.first != MTVoltageFreq10Sec;
                       });
}

bool frequencyChecked(const Vtl15CestMeasurementsColumns::CheckedItems& checked)
{
    return checked.contains(qMakePair(quint8(MTVoltageFreq10Sec), quint8(Averaging_10s)));
}

} // namespace

Vtl15CestMeasurementsColumns::Vtl15CestMeasurementsColumns(
    const Vtl15CmstAggregateColumnDescriptionRecord& schema, Averaging main, Averaging additional,
    int pointIndex, quint8 frequencyCode)
    : m_schema(schema)
    , m_main(main)
    , m_additional(additional)
    , m_pointIndex(pointIndex)
    , m_frequencyCode(frequencyCode)
{
}

Vtl15CestMeasurementsColumns::Vtl15CestMeasurementsColumns(const Vtl15CestMeasurementsPoint& point)
    : Vtl15CestMeasurementsColumns(point.columns(), point.main(), point.additional(),
                                   point.pointIndex(), point.frequencyCode())
{
}

MeasureShownUnit Vtl15CestMeasurementsColumns::shownUnit(const Vtl15CmgValueType& valueType,
                                                         int harmonics, bool pltGost)
{
    const quint8 type = quint8(valueType.measureType());
    // For harmonics the option number is used directly as the unit code, so options up to
    // kHarmonicsRelativeRms must keep the numbers of their units. Interharmonics have codes of
    // their own, 3 and 4 for the relative forms, and therefore need the switch below.
    if (type == MTVoltageHarmonics || type == MTCurrentHarmonics)
        return harmonics > kHarmonicsRelativeRms ? kUnitNone : MeasureShownUnit(harmonics);
    if (isInterharmonicType(type)) {
        switch (harmonics) {
        case kHarmonicsAbsolute: return kUnitStored;
        case kHarmonicsRelativeH01: return kUnitInterharmonicsRelativeH01;
        case kHarmonicsRelativeRms: return kUnitInterharmonicsRelativeRms;
        default: return kUnitNone;
        }
    }
    if (type == MTVoltagePlt)
        return pltGost ? kUnitPltGost : kUnitStored;
    return kUnitStored;
}

Vtl15CestMeasurementsColumns::Columns
Vtl15CestMeasurementsColumns::tableColumns(const CheckedItems& checked,
                                           const Options& options) const
{
    Columns columns;
    const bool absolute = options.harmonics == kHarmonicsAbsolute;
    for (const Vtl15SmstColumnDescription& column : m_schema.columns()) {
        const Vtl15CmgValueType& type = column.valueType();
        const quint8 measure = quint8(type.measureType());
        // Measure type and averaging are matched as a pair: a measure checked at 10 minutes does
        // not bring in its column of another averaging.
        if (!checked.contains(qMakePair(measure, column.averaging())))
            continue;
        if (!options.channels.contains(quint8(type.channel()))
            || !options.kinds.contains(type.value()))
            continue;
        // Relative harmonics have no minimum and maximum of their own.
        if (!absolute && isExtreme(type.value())
            && (measure == MTVoltageHarmonics || measure == MTCurrentHarmonics
                || isInterharmonicType(measure)))
            continue;
        columns.append(
            Vtl15CmgValueTypeWithUnit(type, Averaging(column.averaging()),
                                      shownUnit(type, options.harmonics, options.pltGost)));
    }
    return withStatusColumns(columns, checked);
}

Vtl15CestMeasurementsColumns::Columns
Vtl15CestMeasurementsColumns::withStatusColumns(Columns columns, const CheckedItems& checked) const
{
    // Status columns are put in front one after another, so the last one added ends up first: main
    // time flags, additional time flags, flicker flags, then the data. Flicker flags appear only
    // when the schema has them, while time flags do not depend on the schema.
    const bool flickerFlags =
        std::any_of(m_schema.columns().cbegin(), m_schema.columns().cend(),
                    [](const Vtl15SmstColumnDescription& c) {
                        return quint8(c.valueType().measureType()) == MTFlickerFlags;
                    });
    if (flickerFlags)
        columns.prepend(statusColumn(MTFlickerFlags, m_main));
    const bool additional =
        m_pointIndex == kPointStandardExtended && additionalChecked(checked, m_additional);
    const bool otherThanAdditional =
        std::any_of(checked.cbegin(), checked.cend(), [this](const QPair<quint8, quint8>& i) {
            return i.second != quint8(m_additional);
        });
    // This makes a difference only when the additional averaging is itself 10 s; with any other
    // one the frequency item already makes otherThanAdditional true.
    const bool frequencyItem = frequencyChecked(checked);
    if (additional)
        columns.prepend(statusColumn(MTTimeFlags, m_additional));
    // At point 3 the main time flags go with main data only; a list of nothing but flags keeps
    // them elsewhere too.
    if (!(m_pointIndex == kPointStandardExtended && !columns.isEmpty() && !otherThanAdditional
          && !frequencyItem))
        columns.prepend(statusColumn(MTTimeFlags, m_main));
    return columns;
}

Averaging Vtl15CestMeasurementsColumns::readerAveraging(const CheckedItems& checked) const
{
    return readerAveraging(checked, m_additional, m_pointIndex, m_frequencyCode);
}

// Looks for one averaging that can serve as the common step of all checked items: the shortest, if
// every other span is a whole multiple of it. Spans of 10 s and 10 min give 10 s, as 600 / 10
// leaves no remainder; 10 and 15 min leave 300 s and give Averaging_All, which is also the answer
// for an empty list.
Averaging Vtl15CestMeasurementsColumns::readerAveraging(const CheckedItems& checked,
                                                        Averaging additional, int pointIndex,
                                                        quint8 frequencyCode)
{
    QVector<quint8> codes;
    for (const QPair<quint8, quint8>& item : checked) {
        if (!codes.contains(item.second))
            codes.append(item.second);
    }
    if (codes.isEmpty())
        return Averaging_All;
    // The lowest code is taken as the shortest span. Should a later code have a shorter one, the
    // remainder test fails, for example 10 s against 600 s, and the result is Averaging_All, not a
    // wrong step.
    std::sort(codes.begin(), codes.end());
    const qint64 smallest = averagingSpan(frequencyCode, Averaging(codes.first())).nanoseconds();
    // The loop includes the first code, so a single item without a fixed length gives
    // Averaging_All as well.
    for (quint8 code : codes) {
        const qint64 span = averagingSpan(frequencyCode, Averaging(code)).nanoseconds();
        // A code without a fixed length cannot be merged with another one.
        if (smallest <= 0 || span <= 0 || span % smallest != 0)
            return Averaging_All;
    }
    // Spans that divide evenly are not enough at this point, because additional data are read
    // apart from main data. With a 2 h additional and a 10 min main averaging, 7200 / 600 = 12
    // passes the test above, yet checking both gives Averaging_All; checking additional items
    // alone keeps their averaging.
    if (pointIndex == kPointStandardExtended) {
        const bool otherAveraging =
            std::any_of(codes.cbegin(), codes.cend(),
                        [additional](quint8 code) { return code != quint8(additional); });
        const bool frequencyItem = frequencyChecked(checked);
        if (additionalChecked(checked, additional) && (otherAveraging || frequencyItem))
            return Averaging_All;
    }
    return Averaging(codes.first());
}

Vtl15CestMeasurementsColumns::Columns
Vtl15CestMeasurementsColumns::reportColumns(const Columns& selected) const
{
    Columns columns;
    bool additional = false;
    bool main = false;
    for (const Vtl15CmgValueTypeWithUnit& column : selected) {
        const quint8 measure = quint8(column.valueType().measureType());
        // Oscillograms are skipped before the flags below are updated, so a selection of nothing
        // else leaves the list empty and the report gets the main time flags alone.
        if (measure == MTOscillogram)
            continue;
        const quint8 averaging = quint8(column.averaging());
        additional = additional || averaging == quint8(m_additional);
        main = main || averaging == quint8(m_main) || isTenSecondFrequency(measure, averaging);
        columns.append(column);
    }
    // The additional flags go in before the main ones so that the main ones stand first, as in the
    // table.
    if (additional && m_pointIndex == kPointStandardExtended)
        columns.prepend(statusColumn(MTTimeFlags, m_additional));
    if (main || columns.isEmpty() || m_pointIndex != kPointStandardExtended)
        columns.prepend(statusColumn(MTTimeFlags, m_main));
    return columns;
}

Vtl15CestMeasurementsColumns::Columns
Vtl15CestMeasurementsColumns::summaryColumns(bool powerFactors, const Options& options) const
{
    static const SummaryQuantity kQuantities[] = {
        {MTVoltage,
         {MeasureChannel_L1N, MeasureChannel_L2N, MeasureChannel_L3N, MeasureChannel_L1L2,
          MeasureChannel_L2L3, MeasureChannel_L3L1},
         false},
        {MTCurrent, {MeasureChannel_L1, MeasureChannel_L2, MeasureChannel_L3}, false},
        {MTPowerPF,
         {MeasureChannel_L1, MeasureChannel_L2, MeasureChannel_L3, MeasureChannel_Total},
         true},
    };
    Columns columns;
    for (const Vtl15SmstColumnDescription& column : m_schema.columns()) {
        const Vtl15CmgValueType& type = column.valueType();
        const quint8 measure = quint8(type.measureType());
        // The extended point is narrowed to 10 min so that a quantity held at several averagings
        // is not shown once for each; at other points the averaging is not tested.
        if (type.value() != Vtl15CmgValueType::kValueAverage
            || (m_pointIndex == kPointStandardExtended && column.averaging() != Averaging_10min))
            continue;
        const bool taken = std::any_of(
            std::begin(kQuantities), std::end(kQuantities), [&](const SummaryQuantity& q) {
                return q.measureType == measure && (powerFactors || !q.powerFactor)
                    && q.channels.contains(quint8(type.channel()));
            });
        if (!taken)
            continue;
        columns.append(
            Vtl15CmgValueTypeWithUnit(type, Averaging(column.averaging()),
                                      shownUnit(type, options.harmonics, options.pltGost)));
    }
    return columns;
}

// Takes the value type of the first schema column of this measure type, or a generic one for any
// channel and value when the schema has none, so a caller always gets a column. The averaging is
// the caller's, even if the schema column has another.
Vtl15CmgValueTypeWithUnit Vtl15CestMeasurementsColumns::statusColumn(quint8 type,
                                                                     Averaging averaging) const
{
    Vtl15CmgValueType valueType(type, MeasureChannel_Any, Vtl15CmgValueType::kValueAny, 0);
    for (const Vtl15SmstColumnDescription& column : m_schema.columns()) {
        if (quint8(column.valueType().measureType()) == type) {
            valueType = column.valueType();
            break;
        }
    }
    // Set after the search, so it replaces whatever mark the schema's value type carried.
    valueType.setAlternate(m_pointIndex != kPointUser);
    return Vtl15CmgValueTypeWithUnit(valueType, averaging, kUnitStored);
}

} // namespace Vtl15
