/*
 * Converts event switches and thresholds in both directions between the event section and an R26
 * point record. Voltage and current have their own code because their thresholds are split into
 * phase and neutral; the other members go through two tables, whose rows pair a record member with
 * its measure numbers and a kind that selects the conversion. The tables differ because one record
 * member can stand for several measures of the section. Writing takes each group from the record,
 * changes it and stores it back, so flags that are not set here survive.
 */
#include "Vtl15CasR26Event.h"

#include "R26PointMembers.h"
#include "Vtl15EventThresholds.h"

#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsScaleOption.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

using namespace EventThresholds;
using namespace R26Members;
using Point = Vtl15CmsR26MeasurementPoint;

// Measures 0 and 1 are absent from both tables: they are handled wire by wire with phase and
// neutral channels, which a Row cannot express.
constexpr int kVoltageMeasure = 0;
constexpr int kCurrentMeasure = 1;
// The record holds harmonic thresholds as a plain list, so the position implies the order: index 0
// is order 2, index 1 is order 3 and index 48 is order 50. Both directions must use this offset,
// or thresholds would move to a neighbouring order.
constexpr int kFirstHarmonicOrder = 2;
constexpr int kHarmonicThresholdCount = Vtl15CmsR26Harmonics::kThresholdCount;

// The section keeps one set of limits for the three phases. Writing copies it to each of these
// wires and reading takes it back from L1 alone, so differing values on L2 or L3 do not reach the
// section.
constexpr std::array<Wire, 3> kPhaseWires = {{Wire_L1, Wire_L2, Wire_L3}};

// How a member's thresholds reach the section.
enum class Kind {
    MinMax,             // (m, Min) and (m, Max)
    MinMaxRelative,     // as MinMax, thresholds relative to the nominal value
    MaxOnly,            // (m, Max) only; the range minimum is written as 0
    MaxOnlyFundamental, // as MaxOnly, referred to the fundamental
    Energy,             // (m, Max) in the range minimum, (other, Max) in its maximum
    Harmonics,          // 49 thresholds, orders 2 to 50
};

// One member and the measure it is converted with. other is the IEEE 1459 measure of a
// min-max row written under that method, or the second measure of an energy row.
struct Row
{
    Kind kind;
    R26MemberRef ref;
    int measure;
    // Repeats measure where a row has no second one, so choosing other under IEEE 1459 leaves such
    // a row unchanged.
    int other;
};

// Each record member appears once, so no row overwrites what another wrote. Where the section has
// several measures for one member, a single one is the source: voltage unbalance comes from 245
// and current unbalance from 249, while their sibling measures in the read table are not
// consulted. A new member needs a row in both tables to survive a round trip.
constexpr Row kWriteRows[] = {
    {Kind::MinMaxRelative, kFrequency, 4, 4},
    {Kind::Harmonics, kVoltageHarmonics, 15, 15},
    {Kind::Harmonics, kCurrentHarmonics, 16, 16},
    {Kind::MaxOnly, parameter(Point::ParameterType_VoltageDc), 20, 20},
    {Kind::MaxOnly, parameter(Point::ParameterType_CurrentDc), 21, 21},
    {Kind::MaxOnlyFundamental, parameter(Point::ParameterType_VoltageThd), 22, 22},
    {Kind::MaxOnlyFundamental, parameter(Point::ParameterType_CurrentThd), 23, 23},
    {Kind::MinMax, kVoltageCrest, 2, 2},
    {Kind::MinMax, kCurrentCrest, 3, 3},
    {Kind::MinMax, power(Point::PowerType_P), 5, 5},
    {Kind::MinMax, power(Point::PowerType_Q), 6, 128},
    {Kind::MinMax, power(Point::PowerType_S), 7, 7},
    {Kind::MinMax, power(Point::PowerType_D), 8, 129},
    {Kind::MinMax, parameter(Point::ParameterType_DisplacementPowerFactor), 9, 9},
    {Kind::MinMax, parameter(Point::ParameterType_PowerFactor), 10, 10},
    {Kind::MinMax, parameter(Point::ParameterType_TanPhi), 11, 11},
    {Kind::Energy, energy(Point::EnergyType_Active), 12, 240},
    {Kind::Energy, energy(Point::EnergyType_Reactive), 13, 241},
    {Kind::MaxOnly, energy(Point::EnergyType_Apparent), 14, 14},
    {Kind::MaxOnly, parameter(Point::ParameterType_CurrentKFactor), 24, 24},
    {Kind::MaxOnly, parameter(Point::ParameterType_VoltageUnbalance), 245, 245},
    {Kind::MaxOnly, parameter(Point::ParameterType_CurrentUnbalance), 249, 249},
    {Kind::MaxOnly, parameter(Point::ParameterType_FlickerPst), 27, 27},
    {Kind::MaxOnly, parameter(Point::ParameterType_FlickerPlt), 28, 28},
};

// Reading knows no relative or fundamental kinds: the thresholds come back as they are.
constexpr Row kReadRows[] = {
    {Kind::Harmonics, kVoltageHarmonics, 15, 15},
    {Kind::Harmonics, kCurrentHarmonics, 16, 16},
    {Kind::MinMax, kVoltageCrest, 2, 2},
    {Kind::MinMax, kCurrentCrest, 3, 3},
    {Kind::MinMax, kFrequency, 4, 4},
    {Kind::MinMax, power(Point::PowerType_P), 5, 5},
    {Kind::MinMax, power(Point::PowerType_Q), 6, 6},
    {Kind::MinMax, power(Point::PowerType_Q), 128, 128},
    {Kind::MinMax, power(Point::PowerType_S), 7, 7},
    {Kind::MinMax, power(Point::PowerType_D), 8, 8},
    {Kind::MinMax, power(Point::PowerType_D), 129, 129},
    {Kind::MinMax, parameter(Point::ParameterType_DisplacementPowerFactor), 9, 9},
    {Kind::MinMax, parameter(Point::ParameterType_PowerFactor), 10, 10},
    {Kind::MinMax, parameter(Point::ParameterType_TanPhi), 11, 11},
    {Kind::Energy, energy(Point::EnergyType_Active), 12, 240},
    {Kind::Energy, energy(Point::EnergyType_Reactive), 13, 241},
    {Kind::MaxOnly, energy(Point::EnergyType_Apparent), 14, 14},
    {Kind::MaxOnly, parameter(Point::ParameterType_VoltageDc), 20, 20},
    {Kind::MaxOnly, parameter(Point::ParameterType_CurrentDc), 21, 21},
    {Kind::MaxOnly, parameter(Point::ParameterType_VoltageThd), 22, 22},
    {Kind::MaxOnly, parameter(Point::ParameterType_CurrentThd), 23, 23},
    {Kind::MaxOnly, parameter(Point::ParameterType_CurrentKFactor), 24, 24},
    {Kind::MaxOnly, parameter(Point::ParameterType_VoltageUnbalance), 245, 245},
    {Kind::MaxOnly, parameter(Point::ParameterType_VoltageUnbalance), 246, 246},
    {Kind::MaxOnly, parameter(Point::ParameterType_VoltageUnbalance), 247, 247},
    {Kind::MaxOnly, parameter(Point::ParameterType_VoltageUnbalance), 25, 25},
    {Kind::MaxOnly, parameter(Point::ParameterType_VoltageUnbalance), 248, 248},
    {Kind::MaxOnly, parameter(Point::ParameterType_CurrentUnbalance), 249, 249},
    {Kind::MaxOnly, parameter(Point::ParameterType_CurrentUnbalance), 250, 250},
    {Kind::MaxOnly, parameter(Point::ParameterType_CurrentUnbalance), 251, 251},
    {Kind::MaxOnly, parameter(Point::ParameterType_CurrentUnbalance), 26, 26},
    {Kind::MaxOnly, parameter(Point::ParameterType_CurrentUnbalance), 252, 252},
    {Kind::MaxOnly, parameter(Point::ParameterType_FlickerPst), 27, 27},
    {Kind::MaxOnly, parameter(Point::ParameterType_FlickerPlt), 28, 28},
};

// Meant for rows of kind Harmonics. A reference other than the voltage harmonics yields the
// current harmonics, so a call for another member would deliver the wrong data without notice. The
// result is a copy, and changes to it reach the record only through storeHarmonics.
Vtl15CmsR26Harmonics harmonicsOf(const Point& record, R26MemberRef ref)
{
    return ref.member == R26Member::VoltageHarmonics ? record.voltageHarmonics()
                                                     : record.currentHarmonics();
}

// Has to test the member the same way as harmonicsOf, otherwise edited voltage harmonics would be
// stored over the current harmonics.
void storeHarmonics(Point& record, R26MemberRef ref, const Vtl15CmsR26Harmonics& harmonics)
{
    if (ref.member == R26Member::VoltageHarmonics)
        record.setVoltageHarmonics(harmonics);
    else
        record.setCurrentHarmonics(harmonics);
}

// The default channel suits the table measures, which have no phase and neutral split; voltage and
// current name their channel explicitly.
double threshold(const Vtl15CpsEventOverridable& section, int measure, int type,
                 int channel = kAnyChannel)
{
    return section.eventThreshold(measure, type, channel);
}

// Stores the logging flag, harmonics base and value type in every case, but new thresholds only
// when a scale is found.
void writeHarmonics(Point& record, const Vtl15CpsEventOverridable& section, const Row& row)
{
    Vtl15CmsR26Harmonics harmonics = harmonicsOf(record, row.ref);
    Vtl15CmsR26Group group = harmonics.group();
    group.setLoggingEnabled(section.isEventChecked(row.measure));
    group.setHarmonicsBase(OqtCommunication::HarmonicsBase_H01);
    group.setValueType(section.isHarmonicThresholdRelative(row.measure));
    harmonics.setGroup(group);

    Vtl15CpsScaleOption scale;
    // Without a scale the list stays untouched, because unconverted values would put numbers of
    // another unit into the record.
    if (chosenScale(section, row.measure, scale)) {
        QVector<float> thresholds;
        thresholds.reserve(kHarmonicThresholdCount);
        // Runs from 2 up to, but not including, 2 + 49 = 51, so 49 values are appended and
        // readHarmonics finds the list complete.
        for (int order = kFirstHarmonicOrder; order < kFirstHarmonicOrder + kHarmonicThresholdCount;
             ++order)
            thresholds.append(float(scale.toDisplay(
                section.eventThresholdValue(row.measure, kMax, kAnyChannel, order))));
        harmonics.setThresholds(thresholds);
    }
    storeHarmonics(record, row.ref, harmonics);
}

void writeRow(Point& record, const Vtl15CpsEventOverridable& section, const Row& row, bool ieee)
{
    if (row.kind == Kind::Harmonics) {
        writeHarmonics(record, section, row);
        return;
    }
    // With ieee set, the Q row takes measure 128 instead of 6 and the D row 129 instead of 8; the
    // P row has 5 in both places and stays the same.
    const int measure = (row.kind == Kind::MinMax && ieee) ? row.other : row.measure;
    Vtl15CmsR26Group group = r26Group(record, row.ref);
    // Assigned for every kind, not only when true, so that a flag left in the record by earlier
    // settings is cleared and an absolute threshold is not taken for a relative one.
    group.setValueType(row.kind == Kind::MinMaxRelative);
    Vtl15CmsR26ValueRange range;
    switch (row.kind) {
    case Kind::MinMax:
    case Kind::MinMaxRelative:
        group.setLoggingEnabled(section.isEventChecked(measure));
        range = Vtl15CmsR26ValueRange(float(threshold(section, measure, kMin)),
                                      float(threshold(section, measure, kMax)));
        break;
    // Sets the base, then shares the MaxOnly steps. A plain MaxOnly row leaves the base already in
    // the group alone.
    case Kind::MaxOnlyFundamental:
        group.setHarmonicsBase(OqtCommunication::HarmonicsBase_H01);
        Q_FALLTHROUGH();
    case Kind::MaxOnly:
        group.setLoggingEnabled(section.isEventChecked(measure));
        range.setMaximum(float(threshold(section, measure, kMax)));
        break;
    // One logging flag serves two measures, so it is set only if both are checked: with 12 checked
    // and 240 unchecked it becomes false, and reading that record unchecks both. The range is used
    // as two independent slots: maxima of 50 for 12 and 20 for 240 give minimum 50 and maximum 20,
    // so the minimum may exceed the maximum here.
    case Kind::Energy:
        group.setLoggingEnabled(section.isEventChecked(row.measure)
                                && section.isEventChecked(row.other));
        range = Vtl15CmsR26ValueRange(float(threshold(section, row.measure, kMax)),
                                      float(threshold(section, row.other, kMax)));
        break;
    // Dealt with before the switch; listed so that the switch names every kind.
    case Kind::Harmonics: break;
    }
    setR26MinMax(record, row.ref, group, range);
}

void readHarmonics(Vtl15CpsEventOverridable& section, const Point& record, const Row& row)
{
    const Vtl15CmsR26Harmonics harmonics = harmonicsOf(record, row.ref);
    const Vtl15CmsR26Group group = harmonics.group();
    // Both flags are set before the list is checked, so they reach the section even when the
    // thresholds are rejected below.
    section.setEventChecked(row.measure, group.loggingEnabled());
    section.setHarmonicThresholdRelative(row.measure, group.valueType());

    const QVector<float> thresholds = harmonics.thresholds();
    // Protects the at() calls below, which need indexes up to 48. A longer list passes and its
    // surplus entries are ignored.
    if (thresholds.size() < kHarmonicThresholdCount) {
        qWarning() << "Invalid size:" << thresholds.size() << "expected" << kHarmonicThresholdCount;
        return;
    }
    Vtl15CpsScaleOption scale;
    if (!chosenScale(section, row.measure, scale))
        return;
    // Reverses writeHarmonics with the inverse conversion. The values only match the written ones
    // if the section has the same unit chosen as it had then.
    for (int index = 0; index < kHarmonicThresholdCount; ++index)
        section.setEventThresholdValue(row.measure, kMax, kAnyChannel, index + kFirstHarmonicOrder,
                                       scale.fromDisplay(thresholds.at(index)));
}

// Fills the measures a row names without looking at the power method. The Q range therefore lands
// in measure 6 through one row and in 128 through the next, and both hold the same limits
// afterwards.
void readRow(Vtl15CpsEventOverridable& section, const Point& record, const Row& row)
{
    if (row.kind == Kind::Harmonics) {
        readHarmonics(section, record, row);
        return;
    }
    const bool logging = r26Group(record, row.ref).loggingEnabled();
    const Vtl15CmsR26ValueRange range = r26Range(record, row.ref);
    section.setEventChecked(row.measure, logging);
    switch (row.kind) {
    case Kind::MinMax:
    case Kind::MinMaxRelative:
        section.setEventThreshold(row.measure, kMin, kAnyChannel, range.minimum());
        section.setEventThreshold(row.measure, kMax, kAnyChannel, range.maximum());
        break;
    case Kind::MaxOnly:
    case Kind::MaxOnlyFundamental:
        section.setEventThreshold(row.measure, kMax, kAnyChannel, range.maximum());
        break;
    // Unpacks what writeRow packed: the minimum belongs to row.measure and the maximum to
    // row.other. Swapping them would exchange the two energy limits.
    case Kind::Energy:
        section.setEventChecked(row.other, logging);
        section.setEventThreshold(row.measure, kMax, kAnyChannel, range.minimum());
        section.setEventThreshold(row.other, kMax, kAnyChannel, range.maximum());
        break;
    case Kind::Harmonics: break;
    }
}

void writeVoltage(Point& record, const Vtl15CpsEventOverridable& section)
{
    Vtl15CmsR26Voltage voltage = record.voltage();
    Vtl15CmsR26Group group = voltage.group();
    group.setLoggingEnabled(section.isEventChecked(kVoltageMeasure));
    // Voltage thresholds are always marked relative, and writeCurrent marks current ones absolute,
    // whatever the record held before.
    group.setValueType(true);
    voltage.setGroup(group);

    Vtl15CmsR26VoltageThreshold phase;
    phase.setSupertension(float(threshold(section, kVoltageMeasure, kMax, kPhaseVoltage)));
    phase.setFall(float(threshold(section, kVoltageMeasure, kMin, kPhaseVoltage)));
    phase.setPowerFailure(float(threshold(section, kVoltageMeasure, kMinMin, kPhaseVoltage)));
    for (const Wire wire : kPhaseWires)
        voltage.setThreshold(wire, phase);
    // The section supplies only a maximum for the neutral. Fall and power failure keep the values
    // of a new threshold object, which replace those the record had for this wire.
    Vtl15CmsR26VoltageThreshold neutral;
    neutral.setSupertension(float(threshold(section, kVoltageMeasure, kMax, kNeutralVoltage)));
    voltage.setThreshold(Wire_N, neutral);
    record.setVoltage(voltage);
}

void writeCurrent(Point& record, const Vtl15CpsEventOverridable& section)
{
    // Works on a copy, so nothing set here reaches the record before the closing setCurrent.
    Vtl15CmsR26Current current = record.current();
    Vtl15CmsR26Group group = current.group();
    group.setLoggingEnabled(section.isEventChecked(kCurrentMeasure));
    group.setValueType(false);
    current.setGroup(group);

    const Vtl15CmsR26ValueRange phase(
        float(threshold(section, kCurrentMeasure, kMin, kPhaseCurrent)),
        float(threshold(section, kCurrentMeasure, kMax, kPhaseCurrent)));
    for (const Wire wire : kPhaseWires)
        current.setRange(wire, phase);
    current.setRange(
        Wire_N,
        Vtl15CmsR26ValueRange(float(threshold(section, kCurrentMeasure, kMin, kNeutralCurrent)),
                              float(threshold(section, kCurrentMeasure, kMax, kNeutralCurrent))));
    record.setCurrent(current);
}

} // namespace

void Vtl15CasR26Event::write(Vtl15CmsR26MeasurementPoint& record,
                             const Vtl15CpsEventOverridable& section) const
{
    writeVoltage(record, section);
    writeCurrent(record, section);
    // Any mode other than 0 counts as IEEE 1459. It is taken from the record, so running this
    // before the general fields are filled would pick the Q and D measures by an outdated mode.
    const bool ieee = record.passivePowerCalculationMode() != 0;
    for (const Row& row : kWriteRows)
        writeRow(record, section, row, ieee);
}

void Vtl15CasR26Event::read(Vtl15CpsEventOverridable& section,
                            const Vtl15CmsR26MeasurementPoint& record) const
{
    if (record.en50160Enabled()) {
        // The analyzer evaluates the norm itself: the voltage event is its EN 50160 limits.
        const Vtl15CmsR26En50160 en50160 = record.en50160();
        // Checked regardless of the logging flag in the record's voltage group, which this branch
        // does not look at.
        section.setEventChecked(kVoltageMeasure, true);
        section.setEventThreshold(kVoltageMeasure, kMinMin, kPhaseVoltage,
                                  en50160.powerFailureTolerance());
        section.setEventThreshold(kVoltageMeasure, kMin, kPhaseVoltage, en50160.fallTolerance());
        section.setEventThreshold(kVoltageMeasure, kMax, kPhaseVoltage,
                                  en50160.supertensionTolerance());
        // The neutral voltage threshold, the current event and the table measures keep what the
        // section held before.
        return;
    }

    const Vtl15CmsR26Voltage voltage = record.voltage();
    section.setEventChecked(kVoltageMeasure, voltage.group().loggingEnabled());
    // L1 stands for all three phases, matching writeVoltage, which gives them equal thresholds.
    const Vtl15CmsR26VoltageThreshold phase = voltage.threshold(Wire_L1);
    section.setEventThreshold(kVoltageMeasure, kMinMin, kPhaseVoltage, phase.powerFailure());
    section.setEventThreshold(kVoltageMeasure, kMin, kPhaseVoltage, phase.fall());
    section.setEventThreshold(kVoltageMeasure, kMax, kPhaseVoltage, phase.supertension());
    section.setEventThreshold(kVoltageMeasure, kMax, kNeutralVoltage,
                              voltage.threshold(Wire_N).supertension());

    const Vtl15CmsR26Current current = record.current();
    section.setEventChecked(kCurrentMeasure, current.group().loggingEnabled());
    const Vtl15CmsR26ValueRange phaseRange = current.range(Wire_L1);
    section.setEventThreshold(kCurrentMeasure, kMin, kPhaseCurrent, phaseRange.minimum());
    section.setEventThreshold(kCurrentMeasure, kMax, kPhaseCurrent, phaseRange.maximum());
    const Vtl15CmsR26ValueRange neutralRange = current.range(Wire_N);
    section.setEventThreshold(kCurrentMeasure, kMin, kNeutralCurrent, neutralRange.minimum());
    section.setEventThreshold(kCurrentMeasure, kMax, kNeutralCurrent, neutralRange.maximum());

    // Rows sharing a member, such as the five for voltage unbalance, give each of their measures
    // the same switch and maximum.
    for (const Row& row : kReadRows)
        readRow(section, record, row);
}

} // namespace Vtl15
