#pragma once

#include "Vtl15MeasureChannel.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>

#include <array>

namespace Reports {

// The user's settings of a micro-installation report: the inverter, the power threshold that
// separates "P = 0" from consumption and generation, and which phase groups (L1, L2, L3, total)
// are evaluated in each power state. Row 3 (state excluded) is the OR of the other three rows.
class ReportsMicroinstallationSettings
{
public:
    static constexpr int kRows = 4;
    static constexpr int kGroups = 4;
    // Flags a channel list of setChannels holds: L1, L2, L3, total for each of the three states.
    static constexpr int kChannelListSize = 12;

    ReportsMicroinstallationSettings() = default;
    ReportsMicroinstallationSettings(const ReportsMicroinstallationSettings& other);
    ReportsMicroinstallationSettings& operator=(const ReportsMicroinstallationSettings& other);
    // Every value and flag the same; a value not given (NaN) is the same as another not given.
    bool operator==(const ReportsMicroinstallationSettings& other) const
    {
        const auto same = [](double a, double b) { return a == b || (a != a && b != b); };
        return same(m_inverterPower, other.m_inverterPower)
            && m_inverterPhaseMode == other.m_inverterPhaseMode
            && same(m_insensitivityThreshold, other.m_insensitivityThreshold)
            && same(m_reactivePowerLimit, other.m_reactivePowerLimit)
            && m_isSinglePhase == other.m_isSinglePhase && m_channelFlags == other.m_channelFlags
            && m_rowUsed == other.m_rowUsed;
    }

    void set(bool isSinglePhase, int phaseMode, double inverterPower, double insensitivityThreshold,
             double reactivePowerLimit, const QList<bool>& channels);
    // Ignores a list of other than twelve flags.
    void setChannels(const QList<bool>& channels);

    bool isChannelEnabled(int powerState, Vtl15::MeasureChannel channel) const;
    // Stores one flag; the excluded row and the rows' used flags follow it.
    void setChannelEnabled(bool enabled, int powerState, Vtl15::MeasureChannel channel);
    // Wire 1, 2, 4 are L1, L2, L3; 0 and 8 the total. Any other wire warns and reads the total.
    bool isWireEnabled(int powerState, int wire) const;
    bool isRowUsed(int powerState) const;

    double inverterPower() const { return m_inverterPower; }
    void setInverterPower(double value) { m_inverterPower = value; }
    double insensitivityThreshold() const { return m_insensitivityThreshold; }
    void setInsensitivityThreshold(double value) { m_insensitivityThreshold = value; }
    double reactivePowerLimit() const { return m_reactivePowerLimit; }
    void setReactivePowerLimit(double value) { m_reactivePowerLimit = value; }
    bool isSinglePhase() const { return m_isSinglePhase; }
    // The low byte of the power-unit choice: 0 is a three-phase inverter power.
    unsigned char phaseMode() const { return static_cast<unsigned char>(m_inverterPhaseMode); }

    // Row of a power state: 0, 1, 2 for the split states, 3 for excluded, 0 for anything else.
    static int rowIndex(int powerState);
    // Column of a measure channel's phase group: total 0, L1 1, L2 2, L3 3.
    static int groupColumn(Vtl15::MeasureChannel channel);

private:
    // Each row's used flag from its four flags.
    void settleRowsUsed();

    double m_inverterPower = 0.0;
    int m_inverterPhaseMode = 0;
    double m_insensitivityThreshold = 0.0;
    double m_reactivePowerLimit = 0.0;
    bool m_isSinglePhase = false;
    std::array<std::array<bool, kGroups>, kRows> m_channelFlags{};
    std::array<bool, kRows> m_rowUsed{};
};

} // namespace Reports
