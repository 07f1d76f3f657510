/*
 * Converts the event settings in a fixed series of table-driven steps, where a row ties a group to
 * the measure or measures that belong to it and the R35EventRows helpers do the transfer. Both
 * directions begin with the groups they can't do without and give up at the first that fails. The
 * results of the later writes are not looked at, while reading uses the results of the two DC
 * range reads to steer a fallback to the DC maxima.
 */
#include "Vtl15CasR18Event.h"

#include "Vtl15R35EventRows.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupInterharmonics.h"
#include "Vtl15CpsEventOverridable.h"

namespace Vtl15 {

namespace {

using namespace R35EventRows;

// The R18 measures harmonics up to this order; the document's higher orders are 0 for it.
constexpr int kHighestR18Order = 40;

// The frequency comes first: without it nothing further is written.
constexpr RangeRow kFrequencyRange = {4, 4, 4, kRelativeThreshold, true};

// Group and measure are paired as in the aggregation tables, for example 24 with 22. These rows
// pass kFundamentalBase, where the other two maximum tables pass kKeepField.
constexpr MaximumRow kFundamentalMaximumRows[] = {
    {24, 22, kFundamentalBase},
    {25, 23, kFundamentalBase},
    {33, 31, kFundamentalBase},
    {34, 32, kFundamentalBase},
};

// The third number is the measure used under the IEEE power method and differs from the second
// only for groups 6 and 8. Group 4 is absent because write has already handled it as a required
// step.
constexpr RangeRow kWriteRangeRows[] = {
    {2, 2, 2, kAbsoluteThreshold, false},    {3, 3, 3, kAbsoluteThreshold, false},
    {5, 5, 5, kAbsoluteThreshold, false},    {6, 6, 128, kAbsoluteThreshold, false},
    {7, 7, 7, kAbsoluteThreshold, false},    {8, 8, 129, kAbsoluteThreshold, false},
    {9, 9, 9, kAbsoluteThreshold, false},    {10, 10, 10, kAbsoluteThreshold, false},
    {11, 11, 11, kAbsoluteThreshold, false},
};

// Groups 20 and 21 are the DC groups that older analyzers use, so the DC limits go out here as
// well as through the DC ranges written after them.
constexpr MaximumRow kWriteMaximumRows[] = {
    {14, 14, kKeepField},
    {20, 20, kKeepField},
    {21, 21, kKeepField},
};

// Groups 27 and 28 carry one limit for a family of measures; the first of each is written.
constexpr MaximumRow kLateWriteMaximumRows[] = {
    {26, 24, kKeepField}, {27, 245, kKeepField}, {28, 249, kKeepField},
    {29, 27, kKeepField}, {30, 28, kKeepField},
};

} // namespace

Status Vtl15CasR18Event::write(OqtMeterRecordingConfiguration& record,
                               const Vtl15CpsEventOverridable& section) const
{
    // The chain stops at the first failure: without a current group the voltage has already been
    // written and the frequency isn't tried. The frequency row names measure 4 twice, so it needs
    // no power method and passes false.
    if (!writeVoltage(record, section, false) || !writeCurrent(record, section)
        || !writeRange(record, section, kFrequencyRange, false))
        return Status_NotFound;

    writeOrders<Vtl15CmsR35GroupHarmonics>(record, section, kHarmonicRows, kFirstHarmonicOrder,
                                           kHighestR18Order);
    writeOrders<Vtl15CmsR35GroupInterharmonics>(record, section, kInterharmonicRows,
                                                kFirstInterharmonicOrder, kHighestR18Order);
    writeMaxima(record, section, kFundamentalMaximumRows);
    // Any nonzero method selects a row's third number: group 6 then takes measure 128 instead of
    // 6, and group 8 takes 129 instead of 8.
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
    if (!readVoltage(section, record, false) || !readCurrent(section, record))
        return Status_NotFound;

    readOrders<Vtl15CmsR35GroupHarmonics>(section, record, kHarmonicRows, kFirstHarmonicOrder,
                                          kHighestR18Order);
    readOrders<Vtl15CmsR35GroupInterharmonics>(section, record, kInterharmonicRows,
                                               kFirstInterharmonicOrder, kHighestR18Order);
    for (const RangeRow& row : kReadRangeRows)
        readRange(section, record, row);
    for (const PairRow& row : kEnergyRows)
        readEnergy(section, record, row);
    readMaxima(section, record, kReadEarlyMaximumRows);
    // The range list is read first, as an argument, and its result goes to readDcFallback along
    // with the maximum row to fall back on.
    readDcFallback(section, record, readRangeList(section, record, kDcVoltageRangeList),
                   kDcVoltageMaximum);
    readDcFallback(section, record, readRange(section, record, kDcCurrentRange), kDcCurrentMaximum);
    readMaxima(section, record, kReadMaximumRows);
    readRangeList(section, record, kTanPhiRangeList);
    readMaximumList(section, record, kReactiveEnergyMaximumList);
    return Status_Ok;
}

} // namespace Vtl15
