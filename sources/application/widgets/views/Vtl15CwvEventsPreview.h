#pragma once

#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmstEventId.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15IwvPreview.h"
#include "ui_Vtl15CwvEventsPreview.h"

#include <QtCore/QSet>
#include <QtCore/QSharedPointer>

#include <memory>

namespace Reports {
class ReportsModelAdditionalDataAdapter;
}

class QCheckBox;
class QTabWidget;
class QVBoxLayout;

namespace Vtl15 {

class Vtl15CmaAnalysisContex;
class Vtl15CpsMeasurementPoint;
class Vtl15IeaArchiver;
class Vtl15CmaHistoryProjectionEvents;
class Vtl15CwgEventsPreviewPage;
class Vtl15CwgEventsPreviewToolbox;
class Vtl15IestEventsReader;
class Vtl15IestWaveformReader;

// The events view of an opened analysis: every recorded event of the point ("Point") and the
// marked ones ("Marker") in two tabs of events pages, the event types to list as check boxes of
// "Show data", and the plot and report tool box for the page of the current tab. It owns the
// analysis handles the pages use and keeps the user's marks in the analysis context. GUI thread.
class Vtl15CwvEventsPreview : public Vtl15IwvPreview
{
    Q_OBJECT

public:
    using WaveformReader = QSharedPointer<Vtl15IestWaveformReader>;

    static constexpr int kTabPoints = 0;
    static constexpr int kTabMarkers = 1;

    explicit Vtl15CwvEventsPreview(QWidget* parent = nullptr);
    ~Vtl15CwvEventsPreview() override;

    // Binds the preview (again) to an opened archive: a new events projection, the two table
    // models, the polyphase flag and the event-type rows.
    void bindAnalysis(const QSharedPointer<Vtl15CmaAnalysisContex>& context,
                      const QSharedPointer<Vtl15IestEventsReader>& events,
                      const WaveformReader& oscillograms, const WaveformReader& rmsFromOscillograms,
                      const WaveformReader& transients, const WaveformReader& signalling);

    Vtl15ImaHistoryProjection* historyProjection() const override;

    // The event types of the checked rows; empty without a projection.
    QSet<Vtl15CmgValueMacroType> chosenEventTypes();
    // The event types of the unchecked rows, which the tables never list; empty without a
    // projection.
    QSet<Vtl15CmgValueMacroType> withheldEventTypes() const;
    bool isPolyphase() const { return m_polyphase; }
    // The recording holds at least one polyphase event type among these.
    static bool hasPolyphaseType(const QSet<Vtl15CmgValueMacroType>& types);

    Vtl15CwgEventsPreviewPage* currentPage() const;
    Vtl15CwgEventsPreviewPage* pointsPage() const { return m_ui.view_Points; }
    Vtl15CwgEventsPreviewPage* markersPage() const { return m_ui.view_Markers; }
    Vtl15CwgEventsPreviewToolbox* toolbox() const { return m_ui.EventsPreviewToolbox; }
    QTabWidget* tabWidget() const { return m_ui.tabWidget_Events; }
    QCheckBox* selectAllBox() const { return m_ui.checkBox_selectAll; }
    QVBoxLayout* eventTypesLayout() const { return m_ui.verticalLayoutEvents; }

    // The types of the phase components of a polyphase voltage event or RVC; empty for others.
    static QSet<Vtl15CmgValueMacroType> componentTypes(const Vtl15CmstSingleEvent& event);
    // The types read to find the events of picked identifiers: a polyphase voltage id gives every
    // polyphase code of its kind on the channels of their phases, a polyphase RVC id every
    // polyphase RVC code, another voltage id its own and its component codes.
    static QSet<Vtl15CmgValueMacroType> pickedTypes(const QSet<Vtl15CmstEventId>& eventIds);
    // The selected-events dialog never grows taller than this.
    static constexpr int kSelectedEventsMaximumHeight = 800;

    // Both pages are idle: no user report of theirs is being generated.
    bool isReady() const override;
    // The report-header adapter of the recording (owned by the caller).
    std::unique_ptr<Reports::ReportsModelAdditionalDataAdapter>
    createReportHeaderAdapter(const Vtl15CpsMeasurementPoint& point,
                              const QSharedPointer<Vtl15IeaArchiver>& archive) const;
    // The recording's position as the report header shows it; "---" without one.
    QString gpsLocationText(const Vtl15CpsMeasurementPoint& point,
                            const QSharedPointer<Vtl15IeaArchiver>& archive) const;

    void retranslate() override;

public slots:
    void slotRowsChanged(bool isAggregationDataChanged) override;
    void slotRowsChanged();
    void slotPresentationChanged();
    void slotEventMarkToggle(const Vtl15::Vtl15CmstSingleEvent& singleEvent);
    void slotUpdateButtons();
    void slotSetNewWindow(bool bCecked);
    void slotEventsMarksChanged();
    void slotPreviousEventPlot();
    void slotNextEventPlot();
    void slotOpenPlotEvent();
    void slotOpenPlotLevelPeriod();
    void slotOpenPlotAnsiCbema();
    void slotOpenReportUser();
    void slotOpenPlotEventFromLevelPeriod(const Vtl15::Vtl15CmstSingleEvent& event);
    void slotOpenPlotEventFromMeasurementTimePlot(const Vtl15::Vtl15CmstSingleEvent& event);
    // The selected-events dialog with the events picked on a value/duration or ANSI/CBEMA plot.
    void slotSelectEventsFromLevelPeriod(QSet<Vtl15::Vtl15CmstEventId> eventIds);
    // The selected-events dialog with the phase components of a polyphase event.
    void slotOpenPolyphaseEventComponentsTable(const Vtl15::Vtl15CmstSingleEvent& event);

protected:
    void showEvent(QShowEvent* event) override;
    // Sizes a selected-events dialog to its table, then lets it go.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The location text of the recording's first measurement point.
    QString locationText() const;
    // The side panel as wide as its form gives it, or wider where an event type's box (in the
    // language shown) needs more.
    void fitSidePanel();

    Ui_Vtl15CwvEventsPreview m_ui{};

    QSharedPointer<Vtl15CmaAnalysisContex> m_context;
    QSharedPointer<Vtl15IestEventsReader> m_events;
    WaveformReader m_oscillograms;
    WaveformReader m_rmsFromOscillograms;
    WaveformReader m_transients;
    WaveformReader m_signalling;
    QSharedPointer<Vtl15CmaHistoryProjectionEvents> m_projection;
    bool m_polyphase = false;
    // The side panel's width in the form, the least it has.
    int m_sidePanelWidth = 0;
};

} // namespace Vtl15
