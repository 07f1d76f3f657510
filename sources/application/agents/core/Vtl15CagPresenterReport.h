#pragma once

#include "ReportAdditionalData.h"
#include "ReportsData.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

namespace Vtl15 {

// Holds the report data object for the whole run: the current report data set (a default one
// until a norm-report generation hands over its set) and the report header data the user fills
// in, one record for the standard and energy-cost reports and one for the user report. GUI
// thread.
class Vtl15CagPresenterReport : public QObject, public Vtl15IagSingleton<Vtl15CagPresenterReport>
{
    Q_OBJECT

public:
    Vtl15CagPresenterReport();
    ~Vtl15CagPresenterReport() override = default;

    // Never null, the same object for the whole run.
    Reports::ReportsData* reportsData() { return &m_reportsData; }
    Reports::ReportAdditionalData* standardAdditionalData()
    {
        return m_reportsData.standardReportAdditionalDataPtr();
    }
    Reports::ReportAdditionalData* userAdditionalData()
    {
        return m_reportsData.userReportAdditionalDataPtr();
    }

private:
    Reports::ReportsData m_reportsData;
};

} // namespace Vtl15
