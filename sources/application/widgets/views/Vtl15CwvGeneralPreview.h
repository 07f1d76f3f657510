#pragma once

#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IwvPreview.h"
#include "ui_Vtl15CwvGeneralPreview.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

namespace Vtl15 {

class Vtl15CmaAnalysisContex;
class Vtl15CmaHistoryProjectionGeneral;
class Vtl15CmstEventsMarkers;
class Vtl15CwgAnalysisGeneralTab;
class Vtl15IestEventsReader;
class Vtl15IestWaveformReader;

// The first result view of the analysis window: the events and waveforms picked on the general
// history band, one tab each (at most kMaxTabs), the current tab holding the event's description,
// its oscillogram when the recording has one and a check box that marks the event. Shows an
// arrow while nothing is picked. Its form is the Designer form Vtl15CwvGeneralPreview.ui. GUI
// thread.
class Vtl15CwvGeneralPreview : public Vtl15IwvPreview
{
    Q_OBJECT

public:
    static constexpr int kMaxTabs = 100;
    static constexpr int kPageEvents = 0;
    static constexpr int kPageArrow = 1;

    explicit Vtl15CwvGeneralPreview(QWidget* parent = nullptr);
    ~Vtl15CwvGeneralPreview() override;

    // Called by the analysis window each time an archive is bound: a new general projection over
    // the context's archive and markers and the two readers; the tabs stay until new events come.
    void bindAnalysis(const QSharedPointer<Vtl15CmaAnalysisContex>& context,
                      const QSharedPointer<Vtl15IestEventsReader>& events,
                      const QSharedPointer<Vtl15IestWaveformReader>& oscillograms);

    void retranslate() override;
    Vtl15ImaHistoryProjection* historyProjection() const override;

    const QVector<Vtl15CmstSingleEvent>& events() const { return m_events; }
    QTabWidget* tabWidget() const { return m_ui.tabWidget_Events; }
    QStackedWidget* stackedWidget() const { return m_ui.stackedWidget; }
    // The content of the current tab; null before the first event.
    Vtl15CwgAnalysisGeneralTab* currentTab() const;

public slots:
    void eventTabChanged(int currentTabIndex);
    void slotNewEvents(const QVector<Vtl15CmstSingleEvent>& events);
    void slotMarkerChanged(bool isToggled);
    void slotUpdateView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString tabTitle(const Vtl15CmstSingleEvent& event) const;
    void describeWaveform(Vtl15CwgAnalysisGeneralTab* tab, const Vtl15CmstSingleEvent& event) const;
    void describeEvent(Vtl15CwgAnalysisGeneralTab* tab, const Vtl15CmstSingleEvent& event) const;
    void showOscillogram(Vtl15CwgAnalysisGeneralTab* tab, const Vtl15CmstSingleEvent& event);

    Ui_Vtl15CwvGeneralPreview m_ui{};

    int m_currentIndex = -1;
    Vtl15CmtDateTimeRange m_range;
    QSharedPointer<Vtl15CmaHistoryProjectionGeneral> m_projection;
    QSharedPointer<Vtl15IestWaveformReader> m_oscillograms;
    QVector<Vtl15CmstSingleEvent> m_events;
    QSharedPointer<Vtl15CmstEventsMarkers> m_markers;
    qint64 m_timeShift = 0;
    int m_recordingParameter = 0;
};

} // namespace Vtl15
