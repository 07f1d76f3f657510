/*
 * Translates between the section's check marks, addressed by measure and source, and the four
 * average flags of each recording group in the record. Two constant tables drive the work, one per
 * direction, and they differ because one group can feed several measures but is filled from just
 * one. The phase-to-phase voltage stands outside the tables, as the record has a single flag for
 * it. Writing depends on the power mode already in the record, reading does not.
 */
#include "Vtl15CasR26Aggregate.h"

#include "R26PointMembers.h"

#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15IpsAggregate.h"

namespace Vtl15 {

namespace {

using namespace R26Members;
using Point = Vtl15CmsR26MeasurementPoint;

// Source numbers under which the section keeps the four check marks of a measure. They share the
// value 128 and 129 with two measure numbers, so the order of the arguments measure and source
// matters.
constexpr int kSourceMinimum = 128;
constexpr int kSourceMaximum = 129;
constexpr int kSourceAverage = 130;
constexpr int kSourceInstantaneous = 131;
// Measure number without a table row, handled by hand at the end of both directions.
constexpr quint8 kPhaseToPhaseVoltage = 234;

// One member read into one measure; a member read into several measures has several rows.
struct ReadRow
{
    // Names the group inside the record; r26Group resolves it to the group's current value.
    R26MemberRef ref;
    quint8 measure;
};

// One member written from one measure; ieeeMeasure replaces it under the IEEE 1459 method.
struct WriteRow
{
    R26MemberRef ref;
    quint8 measure;
    quint8 ieeeMeasure;
};

// Each measure stands here once, so no row overwrites what another row has set. Members repeat
// instead: the voltage unbalance feeds 25 and 245 to 248, the current unbalance 26 and 249 to 252.
// A new measure fed by a known member needs just one more row.
constexpr ReadRow kReadRows[] = {
    {kVoltage, 0},
    {kCurrent, 1},
    {kVoltageCrest, 2},
    {kCurrentCrest, 3},
    {kFrequency, 4},
    {power(Point::PowerType_P), 5},
    {power(Point::PowerType_Q), 6},
    {power(Point::PowerType_Q), 128},
    {power(Point::PowerType_S), 7},
    {power(Point::PowerType_D), 8},
    {power(Point::PowerType_D), 129},
    {parameter(Point::ParameterType_DisplacementPowerFactor), 9},
    {parameter(Point::ParameterType_PowerFactor), 10},
    {parameter(Point::ParameterType_TanPhi), 11},
    {energy(Point::EnergyType_Active), 12},
    {energy(Point::EnergyType_Active), 240},
    {energy(Point::EnergyType_Reactive), 13},
    {energy(Point::EnergyType_Reactive), 241},
    {energy(Point::EnergyType_Apparent), 14},
    {kVoltageHarmonics, 15},
    {kCurrentHarmonics, 16},
    {harmonicsGroup(Point::HarmonicsGroup_Angles), 17},
    {harmonicsGroup(Point::HarmonicsGroup_ActivePower), 18},
    {harmonicsGroup(Point::HarmonicsGroup_ReactivePower), 19},
    {parameter(Point::ParameterType_VoltageDc), 20},
    {parameter(Point::ParameterType_CurrentDc), 21},
    {parameter(Point::ParameterType_VoltageThd), 22},
    {parameter(Point::ParameterType_CurrentThd), 23},
    {parameter(Point::ParameterType_CurrentKFactor), 24},
    {parameter(Point::ParameterType_VoltageUnbalance), 245},
    {parameter(Point::ParameterType_VoltageUnbalance), 246},
    {parameter(Point::ParameterType_VoltageUnbalance), 247},
    {parameter(Point::ParameterType_VoltageUnbalance), 25},
    {parameter(Point::ParameterType_VoltageUnbalance), 248},
    {parameter(Point::ParameterType_CurrentUnbalance), 249},
    {parameter(Point::ParameterType_CurrentUnbalance), 250},
    {parameter(Point::ParameterType_CurrentUnbalance), 251},
    {parameter(Point::ParameterType_CurrentUnbalance), 26},
    {parameter(Point::ParameterType_CurrentUnbalance), 252},
    {parameter(Point::ParameterType_FlickerPst), 27},
    {parameter(Point::ParameterType_FlickerPlt), 28},
};

// Each member stands here once; a second row for it would overwrite the flags of the first. The
// two measure columns differ only for Q (6 or 128) and D (8 or 129). The further measures that
// reading fills, 240, 241 and 245 to 252, have no row: their groups are written from 12, 13, 25
// and 26.
constexpr WriteRow kWriteRows[] = {
    {kVoltage, 0, 0},
    {kCurrent, 1, 1},
    {kVoltageCrest, 2, 2},
    {kCurrentCrest, 3, 3},
    {kFrequency, 4, 4},
    {power(Point::PowerType_P), 5, 5},
    {power(Point::PowerType_Q), 6, 128},
    {power(Point::PowerType_S), 7, 7},
    {power(Point::PowerType_D), 8, 129},
    {parameter(Point::ParameterType_DisplacementPowerFactor), 9, 9},
    {parameter(Point::ParameterType_PowerFactor), 10, 10},
    {parameter(Point::ParameterType_TanPhi), 11, 11},
    {energy(Point::EnergyType_Active), 12, 12},
    {energy(Point::EnergyType_Reactive), 13, 13},
    {energy(Point::EnergyType_Apparent), 14, 14},
    {kVoltageHarmonics, 15, 15},
    {kCurrentHarmonics, 16, 16},
    {harmonicsGroup(Point::HarmonicsGroup_Angles), 17, 17},
    {harmonicsGroup(Point::HarmonicsGroup_ActivePower), 18, 18},
    {harmonicsGroup(Point::HarmonicsGroup_ReactivePower), 19, 19},
    {parameter(Point::ParameterType_VoltageDc), 20, 20},
    {parameter(Point::ParameterType_CurrentDc), 21, 21},
    {parameter(Point::ParameterType_VoltageThd), 22, 22},
    {parameter(Point::ParameterType_CurrentThd), 23, 23},
    {parameter(Point::ParameterType_CurrentKFactor), 24, 24},
    {parameter(Point::ParameterType_VoltageUnbalance), 25, 25},
    {parameter(Point::ParameterType_CurrentUnbalance), 26, 26},
    {parameter(Point::ParameterType_FlickerPst), 27, 27},
    {parameter(Point::ParameterType_FlickerPlt), 28, 28},
};

} // namespace

void Vtl15CasR26Aggregate::write(Vtl15CmsR26MeasurementPoint& record,
                                 const Vtl15IpsAggregate& section) const
{
    // Any mode other than 0 selects the IEEE column. The mode is taken from the record, so a stale
    // one there would pick the wrong measure of the Q and D pairs.
    const bool ieee = record.passivePowerCalculationMode() != 0;
    for (const WriteRow& row : kWriteRows) {
        // With mode 0 the Q row reads measure 6, with mode 1 it reads measure 128; the voltage row
        // reads 0 either way.
        const MeasureType measure = MeasureType(ieee ? row.ieeeMeasure : row.measure);
        // The group is fetched, changed and put back, so its parts other than the averages keep
        // their values.
        Vtl15CmsR26Group group = r26Group(record, row.ref);
        group.setAverages(
            Vtl15CmsR26Averages(section.isCheckedForSource(measure, kSourceMinimum),
                                section.isCheckedForSource(measure, kSourceMaximum),
                                section.isCheckedForSource(measure, kSourceAverage),
                                section.isCheckedForSource(measure, kSourceInstantaneous)));
        setR26Group(record, row.ref, group);
    }
    // Only the average mark reaches the record, which has no place for the other three.
    record.setVoltageInterphaseAgregation(
        section.isCheckedForSource(MeasureType(kPhaseToPhaseVoltage), kSourceAverage));
}

void Vtl15CasR26Aggregate::read(Vtl15IpsAggregate& section,
                                const Vtl15CmsR26MeasurementPoint& record) const
{
    // One member feeds both measures of a power pair (6 and 128, 8 and 129), of which the power
    // method offers one: setChecked reports the choice where the measure is offered now, and the
    // stored choice keeps the analyzer's flags for both, so that a switch of the method before
    // the next send finds them.
    const auto store = [&section](MeasureType measure, int source, bool checked) {
        section.setChecked(measure, source, checked);
        section.setStoredChecked(measure, source, checked);
    };
    // A Q group with minimum and average set, for example, checks sources 128 and 130 and clears
    // 129 and 131, first for measure 6 and then for measure 128.
    for (const ReadRow& row : kReadRows) {
        const MeasureType measure = MeasureType(row.measure);
        // Taken by value for each row, so a member with several rows is simply fetched again and
        // gives the same flags.
        const Vtl15CmsR26Averages averages = r26Group(record, row.ref).averages();
        store(measure, kSourceMinimum, averages.minimum());
        store(measure, kSourceMaximum, averages.maximum());
        store(measure, kSourceAverage, averages.average());
        store(measure, kSourceInstantaneous, averages.current());
    }
    const MeasureType phaseToPhase = MeasureType(kPhaseToPhaseVoltage);
    // The three sources the record knows nothing of are cleared, so marks from before the read
    // don't stay next to the analyzer's average flag.
    section.setChecked(phaseToPhase, kSourceMinimum, false);
    section.setChecked(phaseToPhase, kSourceMaximum, false);
    section.setChecked(phaseToPhase, kSourceAverage, record.voltageInterphaseAgregation());
    section.setChecked(phaseToPhase, kSourceInstantaneous, false);
}

} // namespace Vtl15
