#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace Vtl15 {

class Vtl15IwvPreview;

// Tells the analysis window whether its measurements and events previews are ready for a
// report: neither is generating a plot or report, and both say they are ready. It does not own
// the previews. GUI thread.
class Vtl15CwgAnalysisStatus : public QObject
{
    Q_OBJECT

public:
    Vtl15CwgAnalysisStatus();
    ~Vtl15CwgAnalysisStatus() override = default;

    // Follows the previews' signalReportPlotGenerate(bool).
    void setPreviews(Vtl15IwvPreview* measurements, Vtl15IwvPreview* events);
    // True without previews (with a warning); false while either preview generates; otherwise
    // the measurements preview's readiness and then the events preview's.
    bool isReady() const;

public slots:
    void slotMesurementsInProgress(bool progress);
    void slotEventsInProgress(bool progress);

private:
    QPointer<Vtl15IwvPreview> m_measurements;
    QPointer<Vtl15IwvPreview> m_events;
    bool m_measurementsInProgress = false;
    bool m_eventsInProgress = false;
};

} // namespace Vtl15
