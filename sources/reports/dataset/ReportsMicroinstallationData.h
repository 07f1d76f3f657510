#pragma once

#include "ReportsMicroinstallationSettings.h"

#include <QtCore/QString>

#include <array>

namespace Reports {

// Settings and results of a micro-installation report: the user's settings and, per phase group
// (7 L1, 8 L2, 9 L3, 14 total) and check point (0 at 0.94, 1 at 1.06 times the nominal voltage),
// the Q(U) and cos phi characteristic results. Owned by the report data set.
class ReportsMicroinstallationData
{
public:
    static constexpr int kPoints = 2;

    // Settings with no phase enabled and every result NaN.
    ReportsMicroinstallationData();
    explicit ReportsMicroinstallationData(const ReportsMicroinstallationSettings& settings);

    const ReportsMicroinstallationSettings& settings() const { return m_settings; }

    // A group code outside {7, 8, 9, 14} or a point outside {0, 1} warns; the getters then
    // answer NaN and the setters store nothing.
    double characteristicPercent(int groupCode, int point) const;
    void setCharacteristicPercent(double value, int point, int groupCode);
    double characteristicValue(int groupCode, int point) const;
    void setCharacteristicValue(double value, int point, int groupCode);

    double inverterPower() const { return m_inverterPower; }
    double insensitivityThreshold() const { return m_insensitivityThreshold; }
    bool singlePhaseInverter() const { return m_singlePhaseInverter; }
    // "1-p" for a single-phase inverter power, else "3-p", translated.
    QString inverterPhaseText() const;

private:
    using Table =
        std::array<std::array<double, kPoints>, ReportsMicroinstallationSettings::kGroups>;

    void initialise();
    static bool slot(int groupCode, int point, int& column);

    ReportsMicroinstallationSettings m_settings;
    Table m_characteristicPercent{};
    Table m_characteristicValue{};
    double m_inverterPower = 0.0;
    double m_insensitivityThreshold = 0.0;
    bool m_singlePhaseInverter = false;
};

// The inverter power text of the micro-installation charts: "3-p" for a three-phase inverter,
// else "1-p", translated.
QString phaseModeText(bool threePhase);

} // namespace Reports
