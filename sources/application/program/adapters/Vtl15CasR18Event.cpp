#include "Vtl15CasR18Event.h"

#include "Vtl15R35EventRows.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupInterharmonics.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsScaleOption.h"

#include <QtCore/QVector>

#include <type_traits>
#include <utility>

namespace Vtl15 {

namespace {

using namespace R35EventRows;

constexpr int kVoltageGroup = 0;
constexpr int kCurrentGroup = 1;
constexpr int kVoltageMeasure = 0;
constexpr int kCurrentMeasure = 1;

// The R18 measures harmonics up to this order; the document goes up to kHighestDocumentOrder.
constexpr int kHighestR18Order = 40;
constexpr int kHighestDocumentOrder = 50;

// A harmonics or interharmonics group with the lowest order of its list.
struct R18OrderRow {
    OrderRow row;
    int firstOrder;
};

constexpr R18OrderRow kHarmonicRows[] = {
    {{15, 15}, 2},
    {{16, 16}, 2},
};

constexpr R18OrderRow kInterharmonicRows[] = {
    {{31, 29}, 0},
    {{32, 30}, 0},
};

// The frequency comes first: without it nothing further is written.
constexpr RangeRow kFrequencyRange = {4, 4, 4, kRelativeThreshold, true};

constexpr MaximumRow kFundamentalMaximumRows[] = {
    {24, 22, kFundamentalBase},
    {25, 23, kFundamentalBase},
    {33, 31, kFundamentalBase},
    {34, 32, kFundamentalBase},
};

constexpr RangeRow kWriteRangeRows[] = {
    {2, 2, 2, kAbsoluteThreshold, false},    {3, 3, 3, kAbsoluteThreshold, false},
    {5, 5, 5, kAbsoluteThreshold, false},    {6, 6, 128, kAbsoluteThreshold, false},
    {7, 7, 7, kAbsoluteThreshold, false},    {8, 8, 129, kAbsoluteThreshold, false},
    {9, 9, 9, kAbsoluteThreshold, false},    {10, 10, 10, kAbsoluteThreshold, false},
    {11, 11, 11, kAbsoluteThreshold, false},
};

constexpr MaximumRow kWriteMaximumRows[] = {
    {14, 14, kKeepField},
    {20, 20, kKeepField},
    {21, 21, kKeepField},
};

constexpr RangeRow kDcCurrentRange = {23, 21, 21, kAbsoluteThreshold, false};

// Groups 27 and 28 carry one limit for a family of measures; the first of each is written.
constexpr MaximumRow kLateWriteMaximumRows[] = {
    {26, 24, kKeepField},  {27, 245, kKeepField}, {28, 249, kKeepField},
    {29, 27, kKeepField},  {30, 28, kKeepField},
};

constexpr RangeRow kReadRangeRows[] = {
    {2, 2, 2, kKeepField, false},     {3, 3, 3, kKeepField, false},
    {4, 4, 4, kKeepField, false},     {5, 5, 5, kKeepField, false},
    {6, 6, 6, kKeepField, false},     {6, 128, 128, kKeepField, false},
    {7, 7, 7, kKeepField, false},     {8, 8, 8, kKeepField, false},
    {8, 129, 129, kKeepField, false}, {9, 9, 9, kKeepField, false},
    {10, 10, 10, kKeepField, false},  {11, 11, 11, kKeepField, false},
};

constexpr MaximumRow kReadEarlyMaximumRows[] = {
    {14, 14, kKeepField},
};

constexpr MaximumRow kReadMaximumRows[] = {
    {24, 22, kKeepField},  {25, 23, kKeepField},  {26, 24, kKeepField},  {27, 245, kKeepField},
    {27, 246, kKeepField}, {27, 247, kKeepField}, {27, 25, kKeepField},  {27, 248, kKeepField},
    {28, 249, kKeepField}, {28, 250, kKeepField}, {28, 251, kKeepField}, {28, 26, kKeepField},
    {28, 252, kKeepField}, {29, 27, kKeepField},  {30, 28, kKeepField},  {33, 31, kKeepField},
    {34, 32, kKeepField},
};

// Older analyzers keep the DC limits only in these maximum groups.
constexpr MaximumRow kDcVoltageMaximum = {20, 20, kKeepField};
constexpr MaximumRow kDcCurrentMaximum = {21, 21, kKeepField};

constexpr PairRow kEnergyRows[] = {
    {12, 12, 240},
    {13, 13, 241},
};

constexpr ListRow kDcVoltageRangeList = {22, 1, {20, 0, 0, 0}};
constexpr ListRow kTanPhiRangeList = {46, 4, {45, 203, 204, 205}};
constexpr ListRow kReactiveEnergyMaximumList = {47, 4, {46, 206, 207, 208}};

// The list's values: the orders the R18 measures, then zeros up to the list's length.
template <typename Group, std::size_t N>
void writeOrders(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                 const R18OrderRow (&rows)[N])
{
    using Thresholds = std::decay_t<decltype(std::declval<const Group&>().thresholds())>;
    for (const R18OrderRow& entry : rows) {
        const OrderRow& row = entry.row;
        auto* group = groupOf<Group>(record, row.group);
        if (!group)
            continue;
        const bool relative = section.isHarmonicThresholdRelative(row.measure);
        setEventConfig(*group, section.isEventChecked(row.measure),
                       relative ? kRelativeThreshold : kAbsoluteThreshold, kFundamentalBase);
        Vtl15CpsScaleOption scale;
        if (!chosenScale(section, row.measure, scale))
            continue;
        QVector<float> values(Thresholds::kDefaultCount, 0.0f);
        const int measured = kHighestR18Order - entry.firstOrder + 1;
        for (int index = 0; index < measured && index < values.size(); ++index)
            values[index] = float(scale.toDisplay(section.eventThresholdValue(
                row.measure, kMax, kAnyChannel, entry.firstOrder + index)));
        group->setThresholds(Thresholds(values));
    }
}

// A shorter list leaves the orders it lacks as they are; the orders above the R18's are 0.
template <typename Group, std::size_t N>
void readOrders(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                const R18OrderRow (&rows)[N])
{
    for (const R18OrderRow& entry : rows) {
        const OrderRow& row = entry.row;
        const auto* group = groupOf<Group>(record, row.group);
        if (!group)
            continue;
        const Vtl15CmsR35ParameterConfig& config = group->parameterConfig();
        section.setEventChecked(row.measure, config.registerEvents());
        section.setHarmonicThresholdRelative(row.measure, config.thresholdValue() != 0);
        Vtl15CpsScaleOption scale;
        if (chosenScale(section, row.measure, scale)) {
            const QVector<float>& values = group->thresholds().values();
            const int count = qMin(values.size(), kHighestR18Order - entry.firstOrder + 1);
            for (int index = 0; index < count; ++index)
                section.setEventThresholdValue(row.measure, kMax, kAnyChannel,
                                               entry.firstOrder + index,
                                               scale.fromDisplay(values.at(index)));
        }
        for (int order = kHighestR18Order + 1; order <= kHighestDocumentOrder; ++order)
            section.setEventThresholdValue(row.measure, kMax, kAnyChannel, order, 0.0);
    }
}

template <std::size_t N>
void writeMaxima(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                 const MaximumRow (&rows)[N])
{
    for (const MaximumRow& row : rows)
        writeMaximum(record, section, row);
}

} // namespace

Status Vtl15CasR18Event::write(OqtMeterRecordingConfiguration& record,
                               const Vtl15CpsEventOverridable& section) const
{
    auto* voltage = groupOf<Vtl15CmsR35GroupVoltage>(record, kVoltageGroup);
    if (!voltage)
        return Status_NotFound;
    setEventConfig(*voltage, section.isEventChecked(kVoltageMeasure), kRelativeThreshold,
                   kKeepField);
    // The N-PE limit is not the R18's: the record's stays as it was.
    voltage->setThresholds(Vtl15CmsR35VoltageThresholds(
        threshold(section, kVoltageMeasure, kMax, kPhaseVoltage),
        threshold(section, kVoltageMeasure, kMin, kPhaseVoltage),
        threshold(section, kVoltageMeasure, kMinMin, kPhaseVoltage)));

    auto* current = groupOf<Vtl15CmsR35GroupCurrent>(record, kCurrentGroup);
    if (!current)
        return Status_NotFound;
    setEventConfig(*current, section.isEventChecked(kCurrentMeasure), kAbsoluteThreshold,
                   kKeepField);
    current->setRange(range(section, kCurrentMeasure, kPhaseCurrent));
    current->setSecondRange(range(section, kCurrentMeasure, kNeutralCurrent));

    if (!writeRange(record, section, kFrequencyRange, false))
        return Status_NotFound;

    writeOrders<Vtl15CmsR35GroupHarmonics>(record, section, kHarmonicRows);
    writeOrders<Vtl15CmsR35GroupInterharmonics>(record, section, kInterharmonicRows);
    writeMaxima(record, section, kFundamentalMaximumRows);
    const bool ieeePower = record.configurationFlags().methodPower() != 0;
    for (const RangeRow& row : kWriteRangeRows)
        writeRange(record, section, row, ieeePower);
    for (const PairRow& row : kEnergyRows)
        writeEnergy(record, section, row);
    writeMaxima(record, section, kWriteMaximumRows);
    writeRangeList(record, section, kDcVoltageRangeList);
    writeRange(record, section, kDcCurrentRange, ieeePower);
    writeMaxima(record, section, kLateWriteMaximumRows);
    writeRangeList(record, section, kTanPhiRangeList);
    writeMaximumList(record, section, kReactiveEnergyMaximumList);
    return Status_Ok;
}

Status Vtl15CasR18Event::read(Vtl15CpsEventOverridable& section,
                              OqtMeterRecordingConfiguration& record) const
{
    const auto* voltage = groupOf<Vtl15CmsR35GroupVoltage>(record, kVoltageGroup);
    if (!voltage)
        return Status_NotFound;
    section.setEventChecked(kVoltageMeasure, voltage->parameterConfig().registerEvents());
    section.setEventThreshold(kVoltageMeasure, kMinMin, kPhaseVoltage,
                              voltage->thresholds().threshold2());
    section.setEventThreshold(kVoltageMeasure, kMin, kPhaseVoltage,
                              voltage->thresholds().threshold1());
    section.setEventThreshold(kVoltageMeasure, kMax, kPhaseVoltage,
                              voltage->thresholds().threshold0());

    const auto* current = groupOf<Vtl15CmsR35GroupCurrent>(record, kCurrentGroup);
    if (!current)
        return Status_NotFound;
    section.setEventChecked(kCurrentMeasure, current->parameterConfig().registerEvents());
    setRange(section, kCurrentMeasure, kPhaseCurrent, current->range());
    setRange(section, kCurrentMeasure, kNeutralCurrent, current->secondRange());

    readOrders<Vtl15CmsR35GroupHarmonics>(section, record, kHarmonicRows);
    readOrders<Vtl15CmsR35GroupInterharmonics>(section, record, kInterharmonicRows);
    for (const RangeRow& row : kReadRangeRows)
        readRange(section, record, row);
    for (const PairRow& row : kEnergyRows)
        readEnergy(section, record, row);
    readMaxima(section, record, kReadEarlyMaximumRows);
    readDcFallback(section, record, readRangeList(section, record, kDcVoltageRangeList),
                   kDcVoltageMaximum);
    readDcFallback(section, record, readRange(section, record, kDcCurrentRange),
                   kDcCurrentMaximum);
    readMaxima(section, record, kReadMaximumRows);
    readRangeList(section, record, kTanPhiRangeList);
    readMaximumList(section, record, kReactiveEnergyMaximumList);
    return Status_Ok;
}

} // namespace Vtl15
