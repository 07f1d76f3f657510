#pragma once

#include "ReportAdditionalData.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

namespace Vtl15 {

// Holds the report header data the user fills in: one record for the standard and energy-cost
// reports and one for the user report, both empty at first. GUI thread.
class Vtl15CagPresenterReport : public QObject, public Vtl15IagSingleton<Vtl15CagPresenterReport>
{
    Q_OBJECT

public:
    Vtl15CagPresenterReport();
    ~Vtl15CagPresenterReport() override = default;

    Reports::ReportAdditionalData* standardAdditionalData() { return &m_standard; }
    Reports::ReportAdditionalData* userAdditionalData() { return &m_user; }

private:
    Reports::ReportAdditionalData m_standard;
    Reports::ReportAdditionalData m_user;
};

} // namespace Vtl15
