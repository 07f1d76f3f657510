#include "Vtl15Cpe.h"

namespace Vtl15 {

Vtl15Cpe::Vtl15Cpe(QObject* parent) : Vtl15Ipg(parent)
{
}

void Vtl15Cpe::setReportSettings(const Reports::ReportsModelSettingsCsv& settings)
{
    m_reportSettings = settings;
    emit signalConfigChanged();
}

} // namespace Vtl15
