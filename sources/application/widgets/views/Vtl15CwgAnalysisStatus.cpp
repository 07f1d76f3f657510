/*
 * Combines the readiness the two previews report themselves with two flags fed by their signals:
 * setPreviews connects the signals, the slots keep the last value sent, and isReady reads both
 * sources.
 */
#include "Vtl15CwgAnalysisStatus.h"

#include "Vtl15IwvPreview.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CwgAnalysisStatus::Vtl15CwgAnalysisStatus()
    : QObject(nullptr)
{
}

void Vtl15CwgAnalysisStatus::setPreviews(Vtl15IwvPreview* measurements, Vtl15IwvPreview* events)
{
    // Disconnecting first keeps a second call with the same preview from connecting it twice.
    if (m_measurements)
        disconnect(m_measurements, nullptr, this, nullptr);
    if (m_events)
        disconnect(m_events, nullptr, this, nullptr);
    m_measurements = measurements;
    m_events = events;
    if (m_measurements)
        connect(m_measurements, &Vtl15IwvPreview::signalReportPlotGenerate, this,
                &Vtl15CwgAnalysisStatus::slotMesurementsInProgress);
    if (m_events)
        connect(m_events, &Vtl15IwvPreview::signalReportPlotGenerate, this,
                &Vtl15CwgAnalysisStatus::slotEventsInProgress);
}

bool Vtl15CwgAnalysisStatus::isReady() const
{
    // The guarded pointers turn null when a preview is destroyed, so a preview that has gone also
    // ends in this branch.
    if (!m_measurements || !m_events) {
        qWarning() << "m_pMeasurements and m_pEvents should contains data";
        return true;
    }
    if (m_measurementsInProgress || m_eventsInProgress)
        return false;
    return m_measurements->isReady() && m_events->isReady();
}

void Vtl15CwgAnalysisStatus::slotMesurementsInProgress(bool progress)
{
    m_measurementsInProgress = progress;
}

void Vtl15CwgAnalysisStatus::slotEventsInProgress(bool progress)
{
    m_eventsInProgress = progress;
}

} // namespace Vtl15
