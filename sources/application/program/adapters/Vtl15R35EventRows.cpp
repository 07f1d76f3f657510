/*
 * Copies event settings between the document's event section, addressed by measure, threshold type
 * and channel, and the groups of a recording record, addressed by group number. Write and read
 * functions come in pairs by the shape of the group, and take their numbers from a row the caller
 * passes; voltage and current use fixed ones. The writes update the group's configuration through
 * setEventConfig and then store the thresholds, while the reads set the measure's check first.
 * When groupOf gives null, nothing is changed and the functions that return bool answer false. The
 * DC fallback has to follow a range read, since it depends on the outcome.
 */
#include "Vtl15R35EventRows.h"

#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupEnergy.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupMaxMultiple.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35GroupVoltage.h"

#include <cmath>

namespace Vtl15 {

namespace R35EventRows {

// Updates only the event-related fields of a group's configuration. The configuration also holds
// the group's statistics flags, so it is copied, edited and set back whole; building a fresh one
// here would lose those flags.
void setEventConfig(Vtl15CmsR35GroupBase& group, bool registerEvents, int thresholdKind,
                    int measurementBase)
{
    Vtl15CmsR35ParameterConfig config = group.parameterConfig();
    config.setRegisterEvents(registerEvents);
    // kKeepField is compared as an int before the narrowing to quint8, so it never reaches the
    // record; the field then keeps what the group already had.
    if (thresholdKind != kKeepField)
        config.setThresholdValue(quint8(thresholdKind));
    if (measurementBase != kKeepField)
        config.setMeasurementBase(quint8(measurementBase));
    group.setParameterConfig(config);
}

// The section's threshold is narrowed to the record's float. A NaN stays NaN through the
// conversion, so it is passed on and not replaced by a number.
float threshold(const Vtl15CpsEventOverridable& section, int measure, int type, int channel)
{
    return float(section.eventThreshold(measure, type, channel));
}

Vtl15CmsR35ValueRange range(const Vtl15CpsEventOverridable& section, int measure, int channel)
{
    return Vtl15CmsR35ValueRange(threshold(section, measure, kMin, channel),
                                 threshold(section, measure, kMax, channel));
}

// Stores both limits under one channel, the counterpart of range(); a caller with separate phase
// and neutral limits calls it once for each channel.
void setRange(Vtl15CpsEventOverridable& section, int measure, int channel,
              const Vtl15CmsR35ValueRange& range)
{
    section.setEventThreshold(measure, kMin, channel, range.minimum());
    section.setEventThreshold(measure, kMax, channel, range.maximum());
}

bool writeRange(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                const RangeRow& row, bool ieeePower)
{
    auto* group = groupOf<Vtl15CmsR35GroupMinMax>(record, row.group);
    if (!group)
        return false;
    // The row carries two measures for the same group, and the power method picks one. The check
    // and both limits must come from that same measure, otherwise the group would mix the settings
    // of two.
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
    // The threshold kind is always absolute here, while the measurement base comes from the row; a
    // row holding kKeepField leaves the group's base as it was.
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
    // The group has a single event flag for two measures, so it is set only when both are checked.
    // With the first checked and the second not, the flag is off, and readEnergy then unchecks
    // both.
    setEventConfig(*group, section.isEventChecked(row.first) && section.isEventChecked(row.second),
                   kAbsoluteThreshold, kKeepField);
    group->setThresholds(
        Vtl15CmsR35EnergyThresholds(threshold(section, row.first, kMax, kAnyChannel),
                                    threshold(section, row.second, kMax, kAnyChannel)));
}

void writeRangeList(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                    const ListRow& row)
{
    auto* group = groupOf<Vtl15CmsR35GroupMinMaxMultiple>(record, row.group);
    if (!group)
        return;
    for (int index = 0; index < row.count; ++index) {
        const int measure = row.measures[std::size_t(index)];
        setEventConfig(*group, section.isEventChecked(measure), kAbsoluteThreshold, kKeepField);
        // The position in the row's list is also the position in the group. readRangeList uses the
        // same pairing, so reordering a row's measures changes which stored range belongs to which
        // measure.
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
    // Only the maximum is set; a minimum the section already holds for this measure stays.
    section.setEventThreshold(row.measure, kMax, kAnyChannel, group->value());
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

// Returns whether the group was found, not whether a range was read: a group without ranges still
// gives true and leaves the section unchanged.
bool readRangeList(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                   const ListRow& row)
{
    const auto* group = groupOf<Vtl15CmsR35GroupMinMaxMultiple>(record, row.group);
    if (!group)
        return false;
    const bool registerEvents = group->parameterConfig().registerEvents();
    // The shorter of the row and the group's list sets the limit. With four measures in the row
    // and three ranges in the group, three are read and the fourth keeps its earlier check and
    // limits.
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
    // Bounded by the values the group really holds, so value() is not asked for an index past its
    // end; measures beyond that keep what the section had.
    const int count = qMin(row.count, group->valueCount());
    for (int index = 0; index < count; ++index) {
        const int measure = row.measures[std::size_t(index)];
        section.setEventChecked(measure, registerEvents);
        section.setEventThreshold(measure, kMax, kAnyChannel, group->value(index));
    }
}

// Takes a DC measure from its maximum group when the range group could not supply it. Call it
// after the range read of the same measure, passing that call's result, because the test below
// looks at the maximum that read left in the section.
void readDcFallback(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                    bool rangeRead, const MaximumRow& row)
{
    // A range group can exist and still carry NaN as its maximum, so success alone is not enough.
    // The fallback replaces the check as well as the maximum, but a minimum already read stays; if
    // the maximum group is absent too, the section is left as it is.
    if (!rangeRead || std::isnan(section.eventThreshold(row.measure, kMax, kAnyChannel)))
        readMaximum(section, record, row);
}

bool writeVoltage(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                  bool neutralLimit)
{
    auto* voltage = groupOf<Vtl15CmsR35GroupVoltage>(record, kVoltageGroup);
    if (!voltage)
        return false;
    setEventConfig(*voltage, section.isEventChecked(kVoltageMeasure), kRelativeThreshold,
                   kKeepField);
    // The order is maximum, minimum, then kMinMin. readVoltage takes threshold0, threshold1 and
    // threshold2 back in the same order, so the two functions must be changed together.
    voltage->setThresholds(
        Vtl15CmsR35VoltageThresholds(threshold(section, kVoltageMeasure, kMax, kPhaseVoltage),
                                     threshold(section, kVoltageMeasure, kMin, kPhaseVoltage),
                                     threshold(section, kVoltageMeasure, kMinMin, kPhaseVoltage)));
    // Without a neutral limit, the extra threshold already in the record is left untouched, not
    // cleared.
    if (neutralLimit)
        voltage->setExtraThreshold(threshold(section, kVoltageMeasure, kMax, kNeutralVoltage));
    return true;
}

bool writeCurrent(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section)
{
    auto* current = groupOf<Vtl15CmsR35GroupCurrent>(record, kCurrentGroup);
    if (!current)
        return false;
    setEventConfig(*current, section.isEventChecked(kCurrentMeasure), kAbsoluteThreshold,
                   kKeepField);
    // Phase and neutral limits are two ranges of one group under a single event flag, so they can
    // differ in value but are switched on and off together.
    current->setRange(range(section, kCurrentMeasure, kPhaseCurrent));
    current->setSecondRange(range(section, kCurrentMeasure, kNeutralCurrent));
    return true;
}

bool readVoltage(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                 bool neutralLimit)
{
    const auto* voltage = groupOf<Vtl15CmsR35GroupVoltage>(record, kVoltageGroup);
    if (!voltage)
        return false;
    section.setEventChecked(kVoltageMeasure, voltage->parameterConfig().registerEvents());
    section.setEventThreshold(kVoltageMeasure, kMax, kPhaseVoltage,
                              voltage->thresholds().threshold0());
    section.setEventThreshold(kVoltageMeasure, kMin, kPhaseVoltage,
                              voltage->thresholds().threshold1());
    section.setEventThreshold(kVoltageMeasure, kMinMin, kPhaseVoltage,
                              voltage->thresholds().threshold2());
    // The flag should match the one used for writing; when it is false, the section's neutral
    // limit keeps its present value.
    if (neutralLimit)
        section.setEventThreshold(kVoltageMeasure, kMax, kNeutralVoltage,
                                  voltage->extraThreshold());
    return true;
}

bool readCurrent(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record)
{
    const auto* current = groupOf<Vtl15CmsR35GroupCurrent>(record, kCurrentGroup);
    if (!current)
        return false;
    section.setEventChecked(kCurrentMeasure, current->parameterConfig().registerEvents());
    // The first range belongs to the phase channel and the second to the neutral, as writeCurrent
    // stores them; swapping them on one side would exchange the limits on every round trip.
    setRange(section, kCurrentMeasure, kPhaseCurrent, current->range());
    setRange(section, kCurrentMeasure, kNeutralCurrent, current->secondRange());
    return true;
}

} // namespace R35EventRows

} // namespace Vtl15
