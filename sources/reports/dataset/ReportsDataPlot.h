#pragma once

#include "ReportsDataGeneralInfo.h"
#include "ReportsDataUser.h"

#include <QtCore/QString>

namespace Reports {

// The header of a plot printout or export: the analyzer texts, the general information of the
// plotted recording and the location text of the measurement.
class ReportsDataPlot
{
public:
    ReportsDataPlot() = default;
    ReportsDataPlot(const ReportsDataPlot&) = default;
    ReportsDataPlot& operator=(const ReportsDataPlot&) = default;
    virtual ~ReportsDataPlot() = default;

    const ReportsDataUser& user() const { return m_user; }
    void setUser(const ReportsDataUser& user) { m_user = user; }
    const ReportsDataGeneralInfo& generalInfo() const { return m_generalInfo; }
    void setGeneralInfo(const ReportsDataGeneralInfo& info) { m_generalInfo = info; }
    QString locationText() const { return m_locationText; }
    void setLocationText(const QString& text) { m_locationText = text; }

private:
    ReportsDataUser m_user;
    ReportsDataGeneralInfo m_generalInfo;
    QString m_locationText;
};

} // namespace Reports
