/*
 * Combines a copy of the user's settings with two result tables indexed by phase-group column and
 * check point. Both constructors end in initialise, which empties the tables and takes the
 * inverter figures from the settings. The result getters and setters share slot() to check and
 * translate their key, so they refuse the same keys.
 */
#include "ReportsMicroinstallationData.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QtGlobal>

#include <libintl.h>

#include <limits>

namespace Reports {
namespace {

// Report texts are translated through gettext, like the norm texts.
constexpr char kTextDomain[] = "vantrel";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// dgettext hands back the given text when no translation exists, so the English text is the
// fallback.
QString translated(const char* text)
{
    return QString::fromUtf8(dgettext(kTextDomain, text));
}

// Phase-group code -> column of the result tables.
const Vtl15::Vtl15CmgMap<int, int>& groupColumnTable()
{
    // The total comes first: code 14 is column 0, and 7, 8 and 9 follow as 1 to 3.
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(14, 0) << qMakePair(7, 1) << qMakePair(8, 2) << qMakePair(9, 3);
    return table;
}

} // namespace

ReportsMicroinstallationData::ReportsMicroinstallationData()
{
    // The list needs exactly this length, because the settings ignore channel lists of another
    // size.
    QList<bool> noChannels;
    for (int i = 0; i < ReportsMicroinstallationSettings::kChannelListSize; ++i)
        noChannels << false;
    m_settings.set(false, 0, 0.0, 0.0, 0.0, noChannels);
    initialise();
}

ReportsMicroinstallationData::ReportsMicroinstallationData(
    const ReportsMicroinstallationSettings& settings)
    : m_settings(settings)
{
    initialise();
}

// Must run after m_settings is filled, since it copies figures from it.
void ReportsMicroinstallationData::initialise()
{
    for (auto& column : m_characteristicPercent)
        column.fill(kNaN);
    for (auto& column : m_characteristicValue)
        column.fill(kNaN);
    m_inverterPower = m_settings.inverterPower();
    m_insensitivityThreshold = m_settings.insensitivityThreshold();
    // Any phase mode other than 0 counts as single-phase.
    m_singlePhaseInverter = m_settings.phaseMode() != 0;
}

// column is written only on success. Group 8 with point 1 gives column 2; group 1 is refused
// before the point is looked at.
bool ReportsMicroinstallationData::slot(int groupCode, int point, int& column)
{
    const auto found = groupColumnTable().constFind(groupCode);
    if (found == groupColumnTable().constEnd()) {
        qWarning("channel index out of range");
        return false;
    }
    if (point < 0 || point >= kPoints) {
        qWarning("point index out of range");
        return false;
    }
    column = found.value();
    return true;
}

double ReportsMicroinstallationData::characteristicPercent(int groupCode, int point) const
{
    int column = 0;
    return slot(groupCode, point, column) ? m_characteristicPercent[column][point] : kNaN;
}

// Point comes before group here, the reverse of the getter; both are int, so swapped arguments
// still compile.
void ReportsMicroinstallationData::setCharacteristicPercent(double value, int point, int groupCode)
{
    int column = 0;
    if (slot(groupCode, point, column))
        m_characteristicPercent[column][point] = value;
}

double ReportsMicroinstallationData::characteristicValue(int groupCode, int point) const
{
    int column = 0;
    return slot(groupCode, point, column) ? m_characteristicValue[column][point] : kNaN;
}

void ReportsMicroinstallationData::setCharacteristicValue(double value, int point, int groupCode)
{
    int column = 0;
    if (slot(groupCode, point, column))
        m_characteristicValue[column][point] = value;
}

QString ReportsMicroinstallationData::inverterPhaseText() const
{
    return m_singlePhaseInverter ? translated("1-p") : translated("3-p");
}

// The flag has the opposite sense to m_singlePhaseInverter: true gives "3-p".
QString phaseModeText(bool threePhase)
{
    return threePhase ? translated("3-p") : translated("1-p");
}

} // namespace Reports
