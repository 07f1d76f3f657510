#include "Vtl15CasR35Event.h"

#include "Vtl15R35EventRows.h"

#include "GroupMaxTime.h"
#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupEnergy.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupInterharmonics.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupMaxMultiple.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsScaleOption.h"
#include "Vtl15MeasureChannel.h"

#include <QtCore/QDebug>
#include <QtCore/QVector>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <utility>

namespace Vtl15 {

namespace {

using namespace R35EventRows;

constexpr int kVoltageGroup = 0;
constexpr int kCurrentGroup = 1;
constexpr int kVoltageMeasure = 0;
constexpr int kCurrentMeasure = 1;
constexpr int kRvcGroup = 39;
constexpr int kRvcMeasure = 37;
constexpr int kWaveshapeGroup = 49;
constexpr int kWaveshapeMeasure = 49;

constexpr int kFirstHarmonicOrder = 2;
constexpr int kFirstInterharmonicOrder = 0;

// A control-signal group and the signal switch of the general section that enables it.
struct ControlSignalRow {
    int group;
    int measure;
    bool (Vtl15IpsGeneral::*enabled)() const;
};

// The frequency comes first: without it nothing further is written.
constexpr RangeRow kWriteRangeRows[] = {
    {4, 4, 4, kRelativeThreshold, true},
    {2, 2, 2, kAbsoluteThreshold, false},
    {3, 3, 3, kAbsoluteThreshold, false},
    {5, 5, 5, kAbsoluteThreshold, false},
    {6, 6, 128, kAbsoluteThreshold, false},
    {7, 7, 7, kAbsoluteThreshold, false},
    {8, 8, 129, kAbsoluteThreshold, false},
    {9, 9, 9, kAbsoluteThreshold, false},
    {10, 10, 10, kAbsoluteThreshold, false},
    {11, 11, 11, kAbsoluteThreshold, false},
    {23, 21, 21, kAbsoluteThreshold, false},
};

constexpr RangeRow kReadRangeRows[] = {
    {2, 2, 2, kKeepField, false},     {3, 3, 3, kKeepField, false},
    {4, 4, 4, kKeepField, false},     {5, 5, 5, kKeepField, false},
    {6, 6, 6, kKeepField, false},     {6, 128, 128, kKeepField, false},
    {7, 7, 7, kKeepField, false},     {8, 8, 8, kKeepField, false},
    {8, 129, 129, kKeepField, false}, {9, 9, 9, kKeepField, false},
    {10, 10, 10, kKeepField, false},  {11, 11, 11, kKeepField, false},
};

constexpr RangeRow kDcCurrentRange = {23, 21, 21, kKeepField, false};

constexpr MaximumRow kWriteMaximumRows[] = {
    {24, 22, kFundamentalBase}, {25, 23, kFundamentalBase}, {33, 31, kFundamentalBase},
    {34, 32, kFundamentalBase}, {14, 14, kKeepField},       {20, 20, kKeepField},
    {21, 21, kKeepField},       {26, 24, kKeepField},       {27, 245, kKeepField},
    {28, 249, kKeepField},      {29, 27, kKeepField},       {30, 28, kKeepField},
    {50, 50, kKeepField},
};

constexpr MaximumRow kReadMaximumRows[] = {
    {14, 14, kKeepField},  {24, 22, kKeepField},  {25, 23, kKeepField},  {26, 24, kKeepField},
    {27, 245, kKeepField}, {27, 246, kKeepField}, {27, 247, kKeepField}, {27, 25, kKeepField},
    {27, 248, kKeepField}, {28, 249, kKeepField}, {28, 250, kKeepField}, {28, 251, kKeepField},
    {28, 26, kKeepField},  {28, 252, kKeepField}, {29, 27, kKeepField},  {30, 28, kKeepField},
    {33, 31, kKeepField},  {34, 32, kKeepField},
};

// Read after the control signals and the RVC group.
constexpr MaximumRow kLateReadMaximumRows[] = {
    {50, 50, kKeepField},
};

// Older analyzers keep the DC limits only in these maximum groups.
constexpr MaximumRow kDcVoltageMaximum = {20, 20, kKeepField};
constexpr MaximumRow kDcCurrentMaximum = {21, 21, kKeepField};

constexpr PairRow kEnergyRows[] = {
    {12, 12, 240},
    {13, 13, 241},
};

constexpr OrderRow kHarmonicRows[] = {
    {15, 15},
    {16, 16},
};

constexpr OrderRow kInterharmonicRows[] = {
    {31, 29},
    {32, 30},
};

constexpr ListRow kDcVoltageRangeList = {22, 1, {20, 0, 0, 0}};
constexpr ListRow kTanPhiRangeList = {46, 4, {45, 203, 204, 205}};
constexpr ListRow kReactiveEnergyMaximumList = {47, 4, {46, 206, 207, 208}};

constexpr ControlSignalRow kControlSignalRows[] = {
    {35, 33, &Vtl15IpsGeneral::isControlSignalUR1Enabled},
    {36, 34, &Vtl15IpsGeneral::isControlSignalUR2Enabled},
};

bool isControlSignalOn(const Vtl15CpsEventOverridable& section, const ControlSignalRow& row)
{
    const Vtl15CpsGeneral* general = section.general();
    return general && (static_cast<const Vtl15IpsGeneral*>(general)->*row.enabled)();
}

// Whole seconds of a waveshape duration; false for a value that is no number or does not fit.
bool durationOf(double seconds, qint32& duration)
{
    if (!std::isfinite(seconds) || seconds < double(std::numeric_limits<qint32>::min())
        || seconds > double(std::numeric_limits<qint32>::max()))
        return false;
    duration = qint32(seconds);
    return true;
}

// ---- writing ----

template <typename Group, std::size_t N>
void writeOrders(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                 const OrderRow (&rows)[N], int firstOrder)
{
    using Thresholds = std::decay_t<decltype(std::declval<const Group&>().thresholds())>;
    for (const OrderRow& row : rows) {
        auto* group = groupOf<Group>(record, row.group);
        if (!group)
            continue;
        const bool relative = section.isHarmonicThresholdRelative(row.measure);
        setEventConfig(*group, section.isEventChecked(row.measure),
                       relative ? kRelativeThreshold : kAbsoluteThreshold, kFundamentalBase);
        Vtl15CpsScaleOption scale;
        if (!chosenScale(section, row.measure, scale))
            continue;
        QVector<float> values;
        values.reserve(Thresholds::kDefaultCount);
        for (int index = 0; index < Thresholds::kDefaultCount; ++index)
            values.append(float(scale.toDisplay(
                section.eventThresholdValue(row.measure, kMax, kAnyChannel, firstOrder + index))));
        group->setThresholds(Thresholds(values));
    }
}

void writeWaveshape(OqtMeterRecordingConfiguration& record,
                    const Vtl15CpsEventOverridable& section)
{
    auto* group = groupOf<Vtl::GroupMaxTime>(record, kWaveshapeGroup);
    if (!group)
        return;
    // An unset duration leaves the record's as it is rather than storing an arbitrary integer.
    qint32 duration = 0;
    const double seconds = section.eventThreshold(kWaveshapeMeasure, kTime, kAnyChannel);
    if (durationOf(seconds, duration))
        group->setTime(duration);
    else
        qWarning() << "invalid waveshape duration" << seconds;
    setEventConfig(*group, section.isEventChecked(kWaveshapeMeasure), kAbsoluteThreshold,
                   kKeepField);
    group->setValue(threshold(section, kWaveshapeMeasure, kMax, kAnyChannel));
}

// ---- reading ----

template <typename Group, std::size_t N>
void readOrders(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                const OrderRow (&rows)[N], int firstOrder)
{
    using Thresholds = std::decay_t<decltype(std::declval<const Group&>().thresholds())>;
    for (const OrderRow& row : rows) {
        const auto* group = groupOf<Group>(record, row.group);
        if (!group)
            continue;
        const Vtl15CmsR35ParameterConfig& config = group->parameterConfig();
        section.setEventChecked(row.measure, config.registerEvents());
        section.setHarmonicThresholdRelative(row.measure, config.thresholdValue() != 0);
        Vtl15CpsScaleOption scale;
        if (!chosenScale(section, row.measure, scale))
            continue;
        // A shorter list leaves the higher orders as they are; orders beyond the last are cut.
        const QVector<float>& values = group->thresholds().values();
        const int count = qMin(values.size(), int(Thresholds::kDefaultCount));
        for (int index = 0; index < count; ++index)
            section.setEventThresholdValue(row.measure, kMax, kAnyChannel, firstOrder + index,
                                           scale.fromDisplay(values.at(index)));
    }
}

} // namespace

Status Vtl15CasR35Event::write(OqtMeterRecordingConfiguration& record,
                               const Vtl15CpsEventOverridable& section) const
{
    auto* voltage = groupOf<Vtl15CmsR35GroupVoltage>(record, kVoltageGroup);
    if (!voltage)
        return Status_NotFound;
    setEventConfig(*voltage, section.isEventChecked(kVoltageMeasure), kRelativeThreshold,
                   kKeepField);
    voltage->setThresholds(Vtl15CmsR35VoltageThresholds(
        threshold(section, kVoltageMeasure, kMax, kPhaseVoltage),
        threshold(section, kVoltageMeasure, kMin, kPhaseVoltage),
        threshold(section, kVoltageMeasure, kMinMin, kPhaseVoltage)));
    voltage->setExtraThreshold(threshold(section, kVoltageMeasure, kMax, kNeutralVoltage));

    auto* current = groupOf<Vtl15CmsR35GroupCurrent>(record, kCurrentGroup);
    if (!current)
        return Status_NotFound;
    setEventConfig(*current, section.isEventChecked(kCurrentMeasure), kAbsoluteThreshold,
                   kKeepField);
    current->setRange(range(section, kCurrentMeasure, kPhaseCurrent));
    current->setSecondRange(range(section, kCurrentMeasure, kNeutralCurrent));

    const bool ieeePower = record.configurationFlags().methodPower() != 0;
    for (const RangeRow& row : kWriteRangeRows) {
        if (!writeRange(record, section, row, ieeePower) && row.stopsWhenMissing)
            return Status_NotFound;
    }

    writeOrders<Vtl15CmsR35GroupHarmonics>(record, section, kHarmonicRows, kFirstHarmonicOrder);
    writeOrders<Vtl15CmsR35GroupInterharmonics>(record, section, kInterharmonicRows,
                                                kFirstInterharmonicOrder);
    for (const MaximumRow& row : kWriteMaximumRows)
        writeMaximum(record, section, row);
    for (const PairRow& row : kEnergyRows)
        writeEnergy(record, section, row);
    writeRangeList(record, section, kDcVoltageRangeList);
    writeRangeList(record, section, kTanPhiRangeList);
    writeMaximumList(record, section, kReactiveEnergyMaximumList);
    writeWaveshape(record, section);

    // The threshold is written even for a signal that is off; only its events are not recorded.
    for (const ControlSignalRow& row : kControlSignalRows) {
        auto* group = groupOf<Vtl15CmsR35GroupControlSignal>(record, row.group);
        if (!group)
            return Status_NotFound;
        group->setThreshold(threshold(section, row.measure, kMax, kAnyChannel));
        setEventConfig(*group, isControlSignalOn(section, row) && section.isEventChecked(row.measure),
                       kRelativeThreshold, kKeepField);
    }

    auto* rvc = groupOf<Vtl15CmsR35GroupRVC>(record, kRvcGroup);
    if (!rvc)
        return Status_NotFound;
    setEventConfig(*rvc, section.isEventChecked(kRvcMeasure), kKeepField, kKeepField);
    rvc->setFirstValue(threshold(section, kRvcMeasure, kMax, kAnyChannel));
    rvc->setSecondValue(threshold(section, kRvcMeasure, kHysteresis, kAnyChannel));
    return Status_Ok;
}

Status Vtl15CasR35Event::read(Vtl15CpsEventOverridable& section,
                              OqtMeterRecordingConfiguration& record) const
{
    const auto* voltage = groupOf<Vtl15CmsR35GroupVoltage>(record, kVoltageGroup);
    if (!voltage)
        return Status_NotFound;
    section.setEventChecked(kVoltageMeasure, voltage->parameterConfig().registerEvents());
    section.setEventThreshold(kVoltageMeasure, kMax, kPhaseVoltage,
                              voltage->thresholds().threshold0());
    section.setEventThreshold(kVoltageMeasure, kMin, kPhaseVoltage,
                              voltage->thresholds().threshold1());
    section.setEventThreshold(kVoltageMeasure, kMinMin, kPhaseVoltage,
                              voltage->thresholds().threshold2());
    section.setEventThreshold(kVoltageMeasure, kMax, kNeutralVoltage, voltage->extraThreshold());

    const auto* current = groupOf<Vtl15CmsR35GroupCurrent>(record, kCurrentGroup);
    if (!current)
        return Status_NotFound;
    section.setEventChecked(kCurrentMeasure, current->parameterConfig().registerEvents());
    setRange(section, kCurrentMeasure, kPhaseCurrent, current->range());
    setRange(section, kCurrentMeasure, kNeutralCurrent, current->secondRange());

    readOrders<Vtl15CmsR35GroupHarmonics>(section, record, kHarmonicRows, kFirstHarmonicOrder);
    readOrders<Vtl15CmsR35GroupInterharmonics>(section, record, kInterharmonicRows,
                                               kFirstInterharmonicOrder);
    for (const RangeRow& row : kReadRangeRows)
        readRange(section, record, row);
    for (const PairRow& row : kEnergyRows)
        readEnergy(section, record, row);
    readMaxima(section, record, kReadMaximumRows);
    readDcFallback(section, record, readRangeList(section, record, kDcVoltageRangeList),
                   kDcVoltageMaximum);
    readDcFallback(section, record, readRange(section, record, kDcCurrentRange),
                   kDcCurrentMaximum);
    readRangeList(section, record, kTanPhiRangeList);
    readMaximumList(section, record, kReactiveEnergyMaximumList);

    for (const ControlSignalRow& row : kControlSignalRows) {
        if (!isControlSignalOn(section, row))
            continue;
        const auto* group = groupOf<Vtl15CmsR35GroupControlSignal>(record, row.group);
        if (!group)
            return Status_NotFound;
        section.setEventThreshold(row.measure, kMax, kAnyChannel, group->threshold());
        section.setEventChecked(row.measure, group->parameterConfig().registerEvents());
    }

    // The analyzer's RVC settings are kept even where the section does not offer RVC events, so
    // that they go back unchanged. The section's threshold setter makes no availability test.
    const auto* rvc = groupOf<Vtl15CmsR35GroupRVC>(record, kRvcGroup);
    if (!rvc)
        return Status_NotFound;
    section.setEventThreshold(kRvcMeasure, kMax, kAnyChannel, rvc->firstValue());
    section.setEventThreshold(kRvcMeasure, kHysteresis, kAnyChannel, rvc->secondValue());
    section.setEventCheckedStored(kRvcMeasure, rvc->parameterConfig().registerEvents());

    if (const auto* waveshape = groupOf<Vtl::GroupMaxTime>(record, kWaveshapeGroup)) {
        section.setEventChecked(kWaveshapeMeasure, waveshape->parameterConfig().registerEvents());
        section.setEventThreshold(kWaveshapeMeasure, kMax, kAnyChannel, waveshape->value());
        section.setEventThreshold(kWaveshapeMeasure, kTime, kAnyChannel, waveshape->time());
    }
    readMaxima(section, record, kLateReadMaximumRows);
    return Status_Ok;
}

} // namespace Vtl15
