#include "Vtl15CasR35Event.h"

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

constexpr int kMinMin = Vtl15CpsSingleEvent::EventThresholdType_MinMin;
constexpr int kMin = Vtl15CpsSingleEvent::EventThresholdType_Min;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kTime = Vtl15CpsSingleEvent::EventThresholdType_Time;
constexpr int kHysteresis = Vtl15CpsSingleEvent::EventThresholdType_Hysteresis;

constexpr int kPhaseVoltage = MeasureChannel_L1N;
constexpr int kNeutralVoltage = MeasureChannel_NPE;
constexpr int kPhaseCurrent = MeasureChannel_L1;
constexpr int kNeutralCurrent = MeasureChannel_N;
constexpr int kAnyChannel = MeasureChannel_Any;

// Threshold kinds of a parameter configuration; for harmonics the kind names the display unit.
constexpr int kAbsoluteThreshold = 0;
constexpr int kRelativeThreshold = 1;
constexpr int kFundamentalBase = 1;
constexpr int kKeepField = -1;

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

// A group with one lower and one upper limit. ieeeMeasure replaces measure under the IEEE 1459
// power method; a group that stops the conversion when missing is one it cannot go on without.
struct RangeRow {
    int group;
    int measure;
    int ieeeMeasure;
    int thresholdKind;
    bool stopsWhenMissing;
};

// A group with one maximum; measurementBase kKeepField leaves the configuration's base as it is.
struct MaximumRow {
    int group;
    int measure;
    int measurementBase;
};

// An energy group: one register flag and one maximum for each of two measures.
struct PairRow {
    int group;
    int first;
    int second;
};

// A harmonics or interharmonics group: one maximum per order.
struct OrderRow {
    int group;
    int measure;
};

// A group with one limit (or range) per entry of a measure list. The entries share the group's
// register flag, so on writing the last entry decides it.
struct ListRow {
    int group;
    int count;
    std::array<int, 4> measures;
};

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

template <typename Group>
Group* groupOf(OqtMeterRecordingConfiguration& record, int id)
{
    Group* group = dynamic_cast<Group*>(record.groups().group(id));
    if (!group)
        qWarning() << "null pointer" << id;
    return group;
}

// Register events, and the threshold kind and measurement base unless kKeepField.
void setEventConfig(Vtl15CmsR35GroupBase& group, bool registerEvents, int thresholdKind,
                    int measurementBase)
{
    Vtl15CmsR35ParameterConfig config = group.parameterConfig();
    config.setRegisterEvents(registerEvents);
    if (thresholdKind != kKeepField)
        config.setThresholdValue(quint8(thresholdKind));
    if (measurementBase != kKeepField)
        config.setMeasurementBase(quint8(measurementBase));
    group.setParameterConfig(config);
}

bool isControlSignalOn(const Vtl15CpsEventOverridable& section, const ControlSignalRow& row)
{
    const Vtl15CpsGeneral* general = section.general();
    return general && (static_cast<const Vtl15IpsGeneral*>(general)->*row.enabled)();
}

float threshold(const Vtl15CpsEventOverridable& section, int measure, int type, int channel)
{
    return float(section.eventThreshold(measure, type, channel));
}

Vtl15CmsR35ValueRange range(const Vtl15CpsEventOverridable& section, int measure, int channel)
{
    return Vtl15CmsR35ValueRange(threshold(section, measure, kMin, channel),
                                 threshold(section, measure, kMax, channel));
}

void setRange(Vtl15CpsEventOverridable& section, int measure, int channel,
              const Vtl15CmsR35ValueRange& range)
{
    section.setEventThreshold(measure, kMin, channel, range.minimum());
    section.setEventThreshold(measure, kMax, channel, range.maximum());
}

// The display unit chosen for a harmonic measure. The choice is stored as a plain index, so it
// is checked against the units the measure offers before it is used.
bool chosenScale(const Vtl15CpsEventOverridable& section, int measure, Vtl15CpsScaleOption& scale)
{
    const QList<Vtl15CpsScaleOption> options = section.unitChoice().unitOptions(quint8(measure));
    const int index = section.unitChoice().unitIndex(quint8(measure));
    if (index < 0 || index >= options.size()) {
        qWarning() << "Invalid index" << measure << index;
        return false;
    }
    scale = options.at(index);
    return true;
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

bool writeRange(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                const RangeRow& row, bool ieeePower)
{
    auto* group = groupOf<Vtl15CmsR35GroupMinMax>(record, row.group);
    if (!group)
        return false;
    const int measure = ieeePower ? row.ieeeMeasure : row.measure;
    setEventConfig(*group, section.isEventChecked(measure), row.thresholdKind, kKeepField);
    group->setRange(range(section, measure, kAnyChannel));
    return true;
}

void writeMaximum(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                  const MaximumRow& row)
{
    auto* group = groupOf<Vtl15CmsR35GroupMax>(record, row.group);
    if (!group)
        return;
    setEventConfig(*group, section.isEventChecked(row.measure), kAbsoluteThreshold,
                   row.measurementBase);
    group->setValue(threshold(section, row.measure, kMax, kAnyChannel));
}

void writeEnergy(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                 const PairRow& row)
{
    auto* group = groupOf<Vtl15CmsR35GroupEnergy>(record, row.group);
    if (!group)
        return;
    setEventConfig(*group, section.isEventChecked(row.first) && section.isEventChecked(row.second),
                   kAbsoluteThreshold, kKeepField);
    group->setThresholds(
        Vtl15CmsR35EnergyThresholds(threshold(section, row.first, kMax, kAnyChannel),
                                    threshold(section, row.second, kMax, kAnyChannel)));
}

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

void writeRangeList(OqtMeterRecordingConfiguration& record,
                    const Vtl15CpsEventOverridable& section, const ListRow& row)
{
    auto* group = groupOf<Vtl15CmsR35GroupMinMaxMultiple>(record, row.group);
    if (!group)
        return;
    for (int index = 0; index < row.count; ++index) {
        const int measure = row.measures[std::size_t(index)];
        setEventConfig(*group, section.isEventChecked(measure), kAbsoluteThreshold, kKeepField);
        group->setRange(index, range(section, measure, kAnyChannel));
    }
}

void writeMaximumList(OqtMeterRecordingConfiguration& record,
                      const Vtl15CpsEventOverridable& section, const ListRow& row)
{
    auto* group = groupOf<Vtl15CmsR35GroupMaxMultiple>(record, row.group);
    if (!group)
        return;
    for (int index = 0; index < row.count; ++index) {
        const int measure = row.measures[std::size_t(index)];
        setEventConfig(*group, section.isEventChecked(measure), kAbsoluteThreshold, kKeepField);
        group->setValue(index, threshold(section, measure, kMax, kAnyChannel));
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

bool readRange(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
               const RangeRow& row)
{
    const auto* group = groupOf<Vtl15CmsR35GroupMinMax>(record, row.group);
    if (!group)
        return false;
    section.setEventChecked(row.measure, group->parameterConfig().registerEvents());
    setRange(section, row.measure, kAnyChannel, group->range());
    return true;
}

void readMaximum(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                 const MaximumRow& row)
{
    const auto* group = groupOf<Vtl15CmsR35GroupMax>(record, row.group);
    if (!group)
        return;
    section.setEventChecked(row.measure, group->parameterConfig().registerEvents());
    section.setEventThreshold(row.measure, kMax, kAnyChannel, group->value());
}

template <std::size_t N>
void readMaxima(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                const MaximumRow (&rows)[N])
{
    for (const MaximumRow& row : rows)
        readMaximum(section, record, row);
}

void readEnergy(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                const PairRow& row)
{
    const auto* group = groupOf<Vtl15CmsR35GroupEnergy>(record, row.group);
    if (!group)
        return;
    const bool registerEvents = group->parameterConfig().registerEvents();
    section.setEventChecked(row.first, registerEvents);
    section.setEventChecked(row.second, registerEvents);
    section.setEventThreshold(row.first, kMax, kAnyChannel, group->thresholds().first());
    section.setEventThreshold(row.second, kMax, kAnyChannel, group->thresholds().second());
}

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

bool readRangeList(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                   const ListRow& row)
{
    const auto* group = groupOf<Vtl15CmsR35GroupMinMaxMultiple>(record, row.group);
    if (!group)
        return false;
    const bool registerEvents = group->parameterConfig().registerEvents();
    const int count = qMin(row.count, group->rangeCount());
    for (int index = 0; index < count; ++index) {
        const int measure = row.measures[std::size_t(index)];
        section.setEventChecked(measure, registerEvents);
        setRange(section, measure, kAnyChannel, group->range(index));
    }
    return true;
}

void readMaximumList(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                     const ListRow& row)
{
    const auto* group = groupOf<Vtl15CmsR35GroupMaxMultiple>(record, row.group);
    if (!group)
        return;
    const bool registerEvents = group->parameterConfig().registerEvents();
    const int count = qMin(row.count, group->valueCount());
    for (int index = 0; index < count; ++index) {
        const int measure = row.measures[std::size_t(index)];
        section.setEventChecked(measure, registerEvents);
        section.setEventThreshold(measure, kMax, kAnyChannel, group->value(index));
    }
}

// Older analyzers have no group of their own for a DC limit range: its maximum then comes from
// the DC maximum group, also when the record lacks the range group altogether.
void readDcFallback(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                    bool rangeRead, const MaximumRow& row)
{
    if (!rangeRead || std::isnan(section.eventThreshold(row.measure, kMax, kAnyChannel)))
        readMaximum(section, record, row);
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
