/*
 * Holds the inverter settings and a table of channel flags with one row per power state and one
 * column per phase group. A fourth row, for the excluded state, sums up the other three, and
 * m_rowUsed tells for each row whether it has a flag set. Setting the channel list or a single
 * channel updates the flags first and then calls settleRowsUsed. Queries turn a power state,
 * channel or wire into a row and column through static lookup tables.
 */
#include "ReportsMicroinstallationSettings.h"

#include "ReportsValueKeys.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QtGlobal>

namespace Reports {
namespace {

constexpr int kTotalColumn = 0;
// Also serves as the number of state rows: loops that stop before it visit rows 0 to 2, so the
// excluded row must stay last.
constexpr int kExcludedRow = 3;

// Power state -> row of the flag table.
const Vtl15::Vtl15CmgMap<int, int>& rowTable()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(int(powerOverZero), 0) << qMakePair(int(powerEqualsZero), 1)
        << qMakePair(int(powerUnderZero), 2) << qMakePair(int(excluded), kExcludedRow);
    return table;
}

// Measure channel -> column of its phase group (L1 1, L2 2, L3 3; every other channel the total).
const Vtl15::Vtl15CmgMap<int, int>& channelColumnTable()
{
    using namespace Vtl15;
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(MeasureChannel_L1N), 1) << qMakePair(int(MeasureChannel_L1L2), 1)
        << qMakePair(int(MeasureChannel_L1), 1) << qMakePair(int(MeasureChannel_L1PE), 1)
        << qMakePair(int(MeasureChannel_L2N), 2) << qMakePair(int(MeasureChannel_L2L3), 2)
        << qMakePair(int(MeasureChannel_L2), 2) << qMakePair(int(MeasureChannel_L2PE), 2)
        << qMakePair(int(MeasureChannel_L3N), 3) << qMakePair(int(MeasureChannel_L3L1), 3)
        << qMakePair(int(MeasureChannel_L3), 3) << qMakePair(int(MeasureChannel_L3PE), 3);
    return table;
}

// Wire -> column (0 and N stand for the total).
const Vtl15::Vtl15CmgMap<int, int>& wireColumnTable()
{
    using namespace Vtl15;
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(Wire_L1), 1) << qMakePair(int(Wire_L2), 2) << qMakePair(int(Wire_L3), 3)
        << qMakePair(int(Wire_None), kTotalColumn) << qMakePair(int(Wire_N), kTotalColumn);
    return table;
}

} // namespace

// Delegates to the assignment so that the rule for the excluded row is written once; a new member
// must be added there to be copied at all.
ReportsMicroinstallationSettings::ReportsMicroinstallationSettings(
    const ReportsMicroinstallationSettings& other)
{
    *this = other;
}

ReportsMicroinstallationSettings&
ReportsMicroinstallationSettings::operator=(const ReportsMicroinstallationSettings& other)
{
    m_inverterPower = other.m_inverterPower;
    m_inverterPhaseMode = other.m_inverterPhaseMode;
    m_insensitivityThreshold = other.m_insensitivityThreshold;
    m_reactivePowerLimit = other.m_reactivePowerLimit;
    m_isSinglePhase = other.m_isSinglePhase;
    // The excluded row is rebuilt as the OR of the source's three state rows.
    for (int column = 0; column < kGroups; ++column) {
        // Starts again for each column, because the OR is taken down the rows of one phase group.
        bool any = false;
        for (int row = 0; row < kExcludedRow; ++row) {
            m_channelFlags[row][column] = other.m_channelFlags[row][column];
            any = any || other.m_channelFlags[row][column];
        }
        m_channelFlags[kExcludedRow][column] = any;
    }
    m_rowUsed = other.m_rowUsed;
    return *this;
}

// The single figures are stored even when setChannels then ignores the list for its length, in
// which case the earlier flags stay.
void ReportsMicroinstallationSettings::set(bool isSinglePhase, int phaseMode, double inverterPower,
                                           double insensitivityThreshold, double reactivePowerLimit,
                                           const QList<bool>& channels)
{
    m_isSinglePhase = isSinglePhase;
    m_inverterPhaseMode = phaseMode;
    m_inverterPower = inverterPower;
    m_insensitivityThreshold = insensitivityThreshold;
    m_reactivePowerLimit = reactivePowerLimit;
    setChannels(channels);
}

void ReportsMicroinstallationSettings::setChannels(const QList<bool>& channels)
{
    // A list of the wrong length changes nothing; this also keeps the at() calls below within
    // range.
    if (channels.size() != kChannelListSize)
        return;
    // Each state's four entries are L1, L2, L3 and total; the columns put the total first.
    static constexpr int kEntryColumn[kGroups] = {1, 2, 3, kTotalColumn};
    // Cleared first because the loop only ever sets flags in this row; without it, flags from an
    // earlier list would remain.
    m_channelFlags[kExcludedRow].fill(false);
    for (int row = 0; row < kExcludedRow; ++row) {
        for (int entry = 0; entry < kGroups; ++entry) {
            // The list runs state by state. Entry 5 is row 1, entry 1, thus L2 for power equal to
            // zero, and lands in column 2.
            const bool flag = channels.at(row * kGroups + entry);
            m_channelFlags[row][kEntryColumn[entry]] = flag;
            if (flag)
                m_channelFlags[kExcludedRow][kEntryColumn[entry]] = true;
        }
    }
    // Comes after the loop, since it reads the finished table, the excluded row included.
    settleRowsUsed();
}

// Channels of the same phase share one flag, so L1N, L1L2, L1 and L1PE give the same answer.
bool ReportsMicroinstallationSettings::isChannelEnabled(int powerState,
                                                        Vtl15::MeasureChannel channel) const
{
    return m_channelFlags[rowIndex(powerState)][groupColumn(channel)];
}

void ReportsMicroinstallationSettings::setChannelEnabled(bool enabled, int powerState,
                                                         Vtl15::MeasureChannel channel)
{
    const int row = rowIndex(powerState);
    const int column = groupColumn(channel);
    // Changes the flag for the whole phase group, not just for the given channel. With the
    // excluded state only that row is written and the three state rows keep their flags.
    m_channelFlags[row][column] = enabled;
    // The excluded row stays the OR of the three state rows, and every row's used flag the OR
    // of its flags, as when the whole table is set.
    if (row != kExcludedRow) {
        // Read again from all states, because clearing one flag must not clear the sum while
        // another state still has it. With L1 set for over and under zero, clearing it for over
        // zero leaves the excluded L1 flag true.
        bool any = false;
        for (int state = 0; state < kExcludedRow; ++state)
            any = any || m_channelFlags[state][column];
        m_channelFlags[kExcludedRow][column] = any;
    }
    settleRowsUsed();
}

// m_rowUsed is derived from the flags, so this has to follow every direct change to them;
// isRowUsed reads only the stored result.
void ReportsMicroinstallationSettings::settleRowsUsed()
{
    for (int row = 0; row < kRows; ++row) {
        const auto& flags = m_channelFlags[row];
        m_rowUsed[row] = flags[0] || flags[1] || flags[2] || flags[3];
    }
}

// Takes a wire instead of a measure channel. An unlisted wire warns and answers with the total's
// flag, whereas an unlisted channel falls to the total without a warning.
bool ReportsMicroinstallationSettings::isWireEnabled(int powerState, int wire) const
{
    const auto column = wireColumnTable().constFind(wire);
    if (column == wireColumnTable().constEnd()) {
        qWarning("wire out of range");
        return m_channelFlags[rowIndex(powerState)][kTotalColumn];
    }
    return m_channelFlags[rowIndex(powerState)][column.value()];
}

bool ReportsMicroinstallationSettings::isRowUsed(int powerState) const
{
    return m_rowUsed[rowIndex(powerState)];
}

// An unlisted power state is treated as powerOverZero, row 0, so the result can always be used as
// an index.
int ReportsMicroinstallationSettings::rowIndex(int powerState)
{
    return rowTable().value(powerState, 0);
}

// The default column makes channels without a phase of their own count as the total.
int ReportsMicroinstallationSettings::groupColumn(Vtl15::MeasureChannel channel)
{
    return channelColumnTable().value(int(channel), kTotalColumn);
}

} // namespace Reports
