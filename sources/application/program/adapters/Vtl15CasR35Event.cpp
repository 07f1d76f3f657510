/*
 * Copies the event switches and thresholds of one section to and from the groups of one record,
 * mostly by feeding table rows to shared helpers. Both directions begin with voltage and current,
 * go on through ranges, harmonics, maxima and energies, and treat the control signals and the RVC
 * group near the end. Groups and section are changed in place as the steps run, so an early
 * Status_NotFound keeps the changes already made. The power method in the record's flags and the
 * control-signal switches of the general section steer the work and must be set beforehand.
 */
#include "Vtl15CasR35Event.h"

#include "Vtl15R35EventRows.h"

#include "GroupMaxTime.h"
#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupInterharmonics.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QDebug>

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

using namespace R35EventRows;

// Group numbers address the record and measure numbers address the section. They differ here (39
// against 37) and merely coincide for the waveshape (49), so one must not be used in place of the
// other.
constexpr int kRvcGroup = 39;
constexpr int kRvcMeasure = 37;
constexpr int kWaveshapeGroup = 49;
constexpr int kWaveshapeMeasure = 49;

// A control-signal group and the signal switch of the general section that enables it.
struct ControlSignalRow
{
    // Number looked up in the record; the section is asked with the measure number instead, for
    // example group 35 with measure 33.
    int group;
    int measure;
    // A member pointer lets one loop serve both signals, each row bringing its own switch.
    bool (Vtl15IpsGeneral::*enabled)() const;
};

// The frequency comes first: without it nothing further is written.
constexpr RangeRow kWriteRangeRows[] = {
    {4, 4, 4, kRelativeThreshold, true},     {2, 2, 2, kAbsoluteThreshold, false},
    {3, 3, 3, kAbsoluteThreshold, false},    {5, 5, 5, kAbsoluteThreshold, false},
    {6, 6, 128, kAbsoluteThreshold, false},  {7, 7, 7, kAbsoluteThreshold, false},
    {8, 8, 129, kAbsoluteThreshold, false},  {9, 9, 9, kAbsoluteThreshold, false},
    {10, 10, 10, kAbsoluteThreshold, false}, {11, 11, 11, kAbsoluteThreshold, false},
    {23, 21, 21, kAbsoluteThreshold, false},
};

// Used for writing only. The row for 50 has a twin in kLateReadMaximumRows, so a change to it has
// to be made in both tables.
constexpr MaximumRow kWriteMaximumRows[] = {
    {24, 22, kFundamentalBase}, {25, 23, kFundamentalBase}, {33, 31, kFundamentalBase},
    {34, 32, kFundamentalBase}, {14, 14, kKeepField},       {20, 20, kKeepField},
    {21, 21, kKeepField},       {26, 24, kKeepField},       {27, 245, kKeepField},
    {28, 249, kKeepField},      {29, 27, kKeepField},       {30, 28, kKeepField},
    {50, 50, kKeepField},
};

// Read after the control signals and the RVC group.
constexpr MaximumRow kLateReadMaximumRows[] = {
    {50, 50, kKeepField},
};

// The order counts: both directions stop at the first group they need and do not find, so when
// group 35 is missing on writing, group 36 is left untouched as well.
constexpr ControlSignalRow kControlSignalRows[] = {
    {35, 33, &Vtl15IpsGeneral::isControlSignalUR1Enabled},
    {36, 34, &Vtl15IpsGeneral::isControlSignalUR2Enabled},
};

bool isControlSignalOn(const Vtl15CpsEventOverridable& section, const ControlSignalRow& row)
{
    // A section without a general section counts as having the signal off. The cast gives the type
    // to which the member pointers in the table belong.
    const Vtl15CpsGeneral* general = section.general();
    return general && (static_cast<const Vtl15IpsGeneral*>(general)->*row.enabled)();
}

// Whole seconds of a waveshape duration; false for a value that is no number or does not fit.
bool durationOf(double seconds, qint32& duration)
{
    // The finite test has to be there: a NaN makes both range comparisons false and would reach
    // the cast, which is undefined for values outside qint32. The limits are exact as doubles, so
    // 2147483647.5 is rejected.
    if (!std::isfinite(seconds) || seconds < double(std::numeric_limits<qint32>::min())
        || seconds > double(std::numeric_limits<qint32>::max()))
        return false;
    // The cast drops the fraction towards zero, so 2.9 becomes 2 and -0.5 becomes 0. The output is
    // assigned only on success; a caller must test the result before using it.
    duration = qint32(seconds);
    return true;
}

// ---- writing ----

void writeWaveshape(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section)
{
    auto* group = groupOf<Vtl::GroupMaxTime>(record, kWaveshapeGroup);
    if (!group)
        return;
    // An unset duration leaves the record's as it is rather than storing an arbitrary integer.
    qint32 duration = 0;
    // The waveshape has two thresholds: kTime is its duration in seconds, and kMax is the value
    // stored in the last step.
    const double seconds = section.eventThreshold(kWaveshapeMeasure, kTime, kAnyChannel);
    if (durationOf(seconds, duration))
        group->setTime(duration);
    else
        qWarning() << "invalid waveshape duration" << seconds;
    // Reached also after a rejected duration, so the event switch and the value are still updated
    // then.
    setEventConfig(*group, section.isEventChecked(kWaveshapeMeasure), kAbsoluteThreshold,
                   kKeepField);
    group->setValue(threshold(section, kWaveshapeMeasure, kMax, kAnyChannel));
}

} // namespace

// The control signals and the RVC group come last, so a record lacking one of them has already
// received its ranges, orders, maxima and energies when Status_NotFound is returned.
Status Vtl15CasR35Event::write(OqtMeterRecordingConfiguration& record,
                               const Vtl15CpsEventOverridable& section) const
{
    // The second call is made only if the first succeeds: without a voltage group the current is
    // not written either.
    if (!writeVoltage(record, section, true) || !writeCurrent(record, section))
        return Status_NotFound;

    // Taken from the record, not from the section, so the general converter must have stored the
    // flag first. In the table, only the rows for 6 and 8 have a third number (128 and 129) that
    // differs from the second.
    const bool ieeePower = record.configurationFlags().methodPower() != 0;
    for (const RangeRow& row : kWriteRangeRows) {
        // Only the first row, for 4, has stopsWhenMissing set. If that one fails, nothing further
        // is written; if the row for 2 fails, the loop goes on to 3.
        if (!writeRange(record, section, row, ieeePower) && row.stopsWhenMissing)
            return Status_NotFound;
    }

    writeOrders<Vtl15CmsR35GroupHarmonics>(record, section, kHarmonicRows, kFirstHarmonicOrder,
                                           kEveryOrder);
    writeOrders<Vtl15CmsR35GroupInterharmonics>(record, section, kInterharmonicRows,
                                                kFirstInterharmonicOrder, kEveryOrder);
    writeMaxima(record, section, kWriteMaximumRows);
    for (const PairRow& row : kEnergyRows)
        writeEnergy(record, section, row);
    writeRangeList(record, section, kDcVoltageRangeList);
    writeRangeList(record, section, kTanPhiRangeList);
    writeMaximumList(record, section, kReactiveEnergyMaximumList);
    writeWaveshape(record, section);

    // The threshold is written even for a signal that is off; only its events are not recorded.
    for (const ControlSignalRow& row : kControlSignalRows) {
        // The group is required even for a signal that is off, unlike in read, where such a signal
        // is skipped before the lookup.
        auto* group = groupOf<Vtl15CmsR35GroupControlSignal>(record, row.group);
        if (!group)
            return Status_NotFound;
        group->setThreshold(threshold(section, row.measure, kMax, kAnyChannel));
        // Both conditions must hold: an event checked for measure 33 while UR1 is off is written
        // as not registered.
        setEventConfig(*group,
                       isControlSignalOn(section, row) && section.isEventChecked(row.measure),
                       kRelativeThreshold, kKeepField);
    }

    auto* rvc = groupOf<Vtl15CmsR35GroupRVC>(record, kRvcGroup);
    if (!rvc)
        return Status_NotFound;
    setEventConfig(*rvc, section.isEventChecked(kRvcMeasure), kKeepField, kKeepField);
    // The first value carries the maximum and the second the hysteresis; read relies on the same
    // pairing.
    rvc->setFirstValue(threshold(section, kRvcMeasure, kMax, kAnyChannel));
    rvc->setSecondValue(threshold(section, kRvcMeasure, kHysteresis, kAnyChannel));
    return Status_Ok;
}

// The write tables of this file are not used here. Reading goes by its own range and maximum
// tables, so a row added for writing is not read back until its reading counterpart exists.
Status Vtl15CasR35Event::read(Vtl15CpsEventOverridable& section,
                              OqtMeterRecordingConfiguration& record) const
{
    if (!readVoltage(section, record, true) || !readCurrent(section, record))
        return Status_NotFound;

    readOrders<Vtl15CmsR35GroupHarmonics>(section, record, kHarmonicRows, kFirstHarmonicOrder,
                                          kEveryOrder);
    readOrders<Vtl15CmsR35GroupInterharmonics>(section, record, kInterharmonicRows,
                                               kFirstInterharmonicOrder, kEveryOrder);
    for (const RangeRow& row : kReadRangeRows)
        readRange(section, record, row);
    for (const PairRow& row : kEnergyRows)
        readEnergy(section, record, row);
    readMaxima(section, record, kReadEarlyMaximumRows);
    readMaxima(section, record, kReadMaximumRows);
    // The range list is read while the arguments are evaluated, so its outcome is known when
    // readDcFallback is given the maximum row. The DC current below works the same way with a
    // single range.
    readDcFallback(section, record, readRangeList(section, record, kDcVoltageRangeList),
                   kDcVoltageMaximum);
    readDcFallback(section, record, readRange(section, record, kDcCurrentRange), kDcCurrentMaximum);
    readRangeList(section, record, kTanPhiRangeList);
    readMaximumList(section, record, kReactiveEnergyMaximumList);

    for (const ControlSignalRow& row : kControlSignalRows) {
        // A signal that is off needs no group and keeps its stored threshold and switch: with UR1
        // off, a record without group 35 still has UR2 read.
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
    // Returning here also leaves the waveshape and the late maximum row unread.
    if (!rvc)
        return Status_NotFound;
    section.setEventThreshold(kRvcMeasure, kMax, kAnyChannel, rvc->firstValue());
    section.setEventThreshold(kRvcMeasure, kHysteresis, kAnyChannel, rvc->secondValue());
    section.setEventCheckedStored(kRvcMeasure, rvc->parameterConfig().registerEvents());

    // This group is optional: without it the late maxima are still read and the result is
    // Status_Ok.
    if (const auto* waveshape = groupOf<Vtl::GroupMaxTime>(record, kWaveshapeGroup)) {
        section.setEventChecked(kWaveshapeMeasure, waveshape->parameterConfig().registerEvents());
        section.setEventThreshold(kWaveshapeMeasure, kMax, kAnyChannel, waveshape->value());
        section.setEventThreshold(kWaveshapeMeasure, kTime, kAnyChannel, waveshape->time());
    }
    readMaxima(section, record, kLateReadMaximumRows);
    return Status_Ok;
}

} // namespace Vtl15
