#pragma once

#include "Vtl15Ipg.h"

#include "ReportsModelSettingsCsv.h"

namespace Vtl15 {

// Export presentation model: holds the committed CSV export options read by the report writers
// and the plot windows' CSV export. Lives in the GUI thread (its in-place change check is queued
// to that thread's event loop).
//
// signalConfigChanged() is emitted exactly when the options differ from those last announced,
// whichever path changed them: setReportSettings announces at once, edits made in place through
// the writable reportSettings() (the configuration-file reader's path) are announced once, from
// the event loop, after the caller has finished its edits.
class Vtl15Cpe : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15Cpe(QObject* parent = nullptr);
    ~Vtl15Cpe() override = default;

    // The writable options; the options record has no signal of its own, so handing them out
    // queues a comparison with the options last announced.
    Reports::ReportsModelSettingsCsv& reportSettings();
    const Reports::ReportsModelSettingsCsv& reportSettings() const { return m_reportSettings; }

    // Replaces the CSV options by a copy of settings; emits signalConfigChanged() when they differ
    // from the options last announced (an in-place edit not yet announced included).
    void setReportSettings(const Reports::ReportsModelSettingsCsv& settings);

private:
    // Emits signalConfigChanged() when the options differ from m_announced, which then follows.
    void announceChange();

    Reports::ReportsModelSettingsCsv m_reportSettings;
    Reports::ReportsModelSettingsCsv m_announced;
    bool m_checkQueued = false;
};

} // namespace Vtl15
