#pragma once

#include "Vtl15Ipg.h"

#include "ReportsModelSettingsCsv.h"

namespace Vtl15 {

// Export presentation model: holds the committed CSV export options read by the report writers
// and the plot windows' CSV export. Lives in the GUI thread.
class Vtl15Cpe : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15Cpe(QObject* parent = nullptr);
    ~Vtl15Cpe() override = default;

    Reports::ReportsModelSettingsCsv& reportSettings() { return m_reportSettings; }
    const Reports::ReportsModelSettingsCsv& reportSettings() const { return m_reportSettings; }

    // Replaces the CSV options by a copy of settings and emits signalConfigChanged(), because the
    // options record has no signal of its own to announce the change.
    void setReportSettings(const Reports::ReportsModelSettingsCsv& settings);

private:
    Reports::ReportsModelSettingsCsv m_reportSettings;
};

} // namespace Vtl15
