#pragma once

#include "EventPlotData.h"
#include "PlotType.h"
#include "ReportAdditionalData.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstEventsQProxyTableModel.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CwgEventsPreviewPagePlots.h"
#include "Vtl15CwgReportStatusList.h"
#include "Vtl15CwgWidget.h"
#include "Vtl15CwmAnalysisGeneralContextMenu.h"
#include "ui_Vtl15CwgEventsPreviewPage.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>

class QComboBox;
class QGroupBox;

namespace Vtl15 {

class Vtl15CegrGraphAnalysisAnsiCbema;
class Vtl15CegrGraphAnalysisPeriodValue;
class Vtl15CegrGraphPeriodValue;
class Vtl15CmstEventsQTableModel;
class Vtl15CwiPlot;
class Vtl15CwgpCompositePlotMarkers;
class Vtl15CwgEventsTableView;
class Vtl15CwgWireSelector;
class Vtl15IeaArchiver;
class Vtl15IestWaveformReader;

// One tab of the events preview: the table of the recorded (or the marked) events over a wire
// selector and the polyphase grouping choice. It lists the event types the preview chose in
// the selected range on the checked wires, turns clicks into marks, plot and component-table
// requests, and keeps the plot availability and the previous/next navigation state. GUI thread.
class Vtl15CwgEventsPreviewPage : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    using MacroTypes = QSet<Vtl15CmgValueMacroType>;

    // Polyphase modes: events grouped, separated into their phase components, and every code.
    static constexpr int kModeGrouped = 0;
    static constexpr int kModeSeparate = 1;
    static constexpr int kModeAll = 2;
    // The mains type of a single-phase recording.
    static constexpr quint8 kMainsSinglePhase = 1;

    explicit Vtl15CwgEventsPreviewPage(QWidget* parent = nullptr);
    ~Vtl15CwgEventsPreviewPage() override;

    // Replaces the model (its connections to the page go first); the table shows it through the
    // page's proxy.
    void setEventsModel(const QSharedPointer<Vtl15CmstEventsQTableModel>& model);
    const QSharedPointer<Vtl15CmstEventsQTableModel>& eventsModel() const { return m_model; }
    void setArchiver(const QSharedPointer<Vtl15IeaArchiver>& archive);
    // Shows the polyphase group only for a recording with polyphase events.
    void setPolyphaseAvailable(bool available);
    bool isPolyphaseAvailable() const { return m_polyphaseAvailable; }
    // Lists the requested types, narrowed to the checked wires and the polyphase mode, in the
    // range; nothing without a model. No type that one of the withheld types takes in (the types
    // of the rows of "Show data" the user unchecked) is listed, though a requested type of its
    // kind on another channel brings it in.
    void setFilter(const Vtl15CmtDateTimeRange& range, const MacroTypes& requested,
                   const MacroTypes& withheld = MacroTypes());
    // Scrolls to the event's row, selects it and handles it as activated.
    void selectEvent(const MacroTypes& types, const Vtl15CmtDateTimeRange& range);

    // The selected row has a waveform (false without a model or selection).
    bool canOpenSelectedEventPlot() const;
    bool valueDurationAvailable() const { return m_valueDurationAvailable; }
    bool ansiCbemaAvailable() const { return m_ansiCbemaAvailable; }
    bool hasRows() const;
    // No user report started from the page is still being generated.
    bool isIdle() const;
    // Navigation state update (the open plot windows follow it once they exist).
    void updatePreviousNext();
    // False once progressStop() ran; the long event collections stop on it.
    bool isContinuing() const { return m_continue; }
    quint8 mainsType() const { return m_mainsType; }

    const MacroTypes& effectiveTypes() const { return m_effectiveTypes; }
    const Vtl15CmtDateTimeRange& range() const { return m_range; }
    int polyphaseMode() const { return m_polyphaseMode; }
    const Vtl15CwgEventsPreviewPagePlots& navigation() const { return m_navigation; }
    Vtl15CwgEventsTableView* tableView() const { return m_ui.tableView; }
    Vtl15CwgWireSelector* wireSelector() const { return m_ui.wireSelector; }
    QComboBox* polyphaseModeBox() const { return m_ui.comboBox_polyphaseMode; }
    QGroupBox* polyphaseModeGroup() const { return m_ui.groupBox_polyphaseMode; }
    const Vtl15CwmAnalysisGeneralContextMenu& contextMenu() const { return m_menu; }

    // The listed types for the requested ones, the channel codes of the checked wires, the mode
    // and the recording's mains type.
    static MacroTypes effectiveTypesOf(const MacroTypes& requested, const QSet<quint8>& wires,
                                       int mode, quint8 mainsType);
    // The types of the value/duration (ansi false) or ANSI/CBEMA (ansi true) plot.
    static MacroTypes plotTypesOf(const MacroTypes& effective, const QSet<quint8>& wires,
                                  bool ansi);
    MacroTypes plotTypes(bool ansi) const;
    // The name of a polyphase mode; empty, with a warning, for an unknown one.
    static QString modeName(int mode);

    // Tells the plot windows connected to the page the marked state of the event (no copy of it
    // is made).
    void emitEventMarkedCheckBox(const Vtl15CmstSingleEvent& event, bool marked);

    // The composite plot of a plot of the page, a child of the page until a plot window takes
    // it, over the analysis' time shift: the comparison mode, the "Marker Free" shortcut and the
    // "Hide First Harmonic" action as asked.
    Vtl15CwgpCompositePlotMarkers* createCompositePlot(bool comparisonMode, bool markerFreeShortcut,
                                                       bool hideFirstHarmonic,
                                                       const PlotType& plotType);

    // Plots of the page, shown in the plot screens of the user-interface controller.
    // The waveform plot of the selected event when its row has a waveform.
    void openSelectedEventPlot(bool newWindow, const QString& locationText);
    // The waveform panes of the event: one for mains signalling, else a waveform pane and a
    // transient or RMS pane.
    void openEventPlot(const Vtl15CmstSingleEvent& event, bool newWindow,
                       const QString& locationText);
    // The value/duration (ANSI/CBEMA) plot of the listed events; null when there is nothing to
    // plot or the collection was cancelled.
    Vtl15CegrGraphAnalysisPeriodValue* openValueDurationPlot(bool newWindow,
                                                             const QString& locationText);
    Vtl15CegrGraphAnalysisAnsiCbema* openAnsiCbemaPlot(bool newWindow, const QString& locationText);
    // The user report of the listed events in a report screen, with the header data.
    void openUserReport(bool newWindow, const Reports::ReportAdditionalData& header);
    // The plot of the nearest event with a waveform before (after) the selection.
    void showPreviousEventPlot();
    void showNextEventPlot();
    // The series of the value/duration (ansi false) or ANSI/CBEMA (ansi true) plot of the listed
    // events; stops, with no series, once progressStop() ran.
    PeriodValueSeries collectPeriodValues(bool ansi);

    void retranslate() override;

signals:
    void signalEventSelected(Vtl15::Vtl15CmgValueType valueType, Vtl15::Vtl15CmtDateTime dateTime);
    void signalEventMarked(Vtl15::Vtl15CmstSingleEvent event);
    void signalEventMarkedCheckBox(
        const QPair<const Vtl15::Vtl15CmstSingleEvent&, bool>& rventMarkedCheckBox);
    void signalOpenPlotEvent();
    void signalOpenPolyphaseEventComponentsTable(Vtl15::Vtl15CmstSingleEvent event);
    void signalUpdateButtons();
    void signalSetNewWindow(bool newWindow);
    void signalPreviousEventPlot();
    void signalNextEventPlot();

public slots:
    void slotUpdate();
    void slotUpdateView();
    void slotTableEventMarked(const QModelIndex& index);
    void slotTableEventDoubleClicked(const QModelIndex& index);
    void slotEventMarkedToToggle(const Vtl15::Vtl15CmstSingleEvent& event);
    void slotEventSelected(const QModelIndex& index);
    void slotAutoscale(bool toggled);
    void slotSetRowToMacrotype(QSet<Vtl15::Vtl15CmgValueMacroType> macroTypes,
                               Vtl15::Vtl15CmtDateTimeRange dateTimeRange);
    QModelIndex findViewEventIndex(const QSet<Vtl15::Vtl15CmgValueMacroType>& macroTypes,
                                   const Vtl15CmtDateTimeRange& dateTimeRange);
    void progressStop();
    void slotPreviousEventPlot();
    void slotNextEventPlot();
    void slotPolyphaseEventsModeChanged(int index);
    // Enables the previous and next actions of every open plot window.
    void slotUpdatePreviousAndNextEventsPlot();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    // Gives the plot windows connected to the page the mark state of an event.
    void
    slotEventMarkedCheckBoxChanged(const QPair<const Vtl15::Vtl15CmstSingleEvent&, bool>& state);

private:
    void fillPolyphaseModes();
    void connectPlotWindow(Vtl15CwiPlot* window);
    // Fills the window with the waveform pane of the kind from the source.
    void fillEventPlot(const QSharedPointer<Vtl15IestWaveformReader>& source, Vtl15CwiPlot* window,
                       const Vtl15CmstSingleEvent& event, PlotType kind, bool firstOption,
                       const QString& locationText);
    // The plot report data of the range for the window.
    void setPlotReportData(Vtl15CwiPlot* window, const Vtl15CmtDateTimeRange& range,
                           const QString& locationText);
    Vtl15CegrGraphPeriodValue* openPeriodValuePlot(bool ansi, bool newWindow,
                                                   const QString& locationText);

    Vtl15CwmAnalysisGeneralContextMenu m_menu;
    QSharedPointer<Vtl15CmstEventsQTableModel> m_model;
    MacroTypes m_effectiveTypes;
    MacroTypes m_requestedTypes;
    MacroTypes m_withheldTypes;
    Vtl15CmtDateTimeRange m_range;
    QSharedPointer<Vtl15IeaArchiver> m_archive;
    // The recording's mains type, read when the archive is set.
    quint8 m_mainsType = 0;
    // The recording's nominal frequency code and the nominal voltage of its mains.
    quint8 m_frequencyCode = 0;
    double m_nominalVoltage = 0.0;
    bool m_continue = true;
    bool m_valueDurationAvailable = false;
    bool m_ansiCbemaAvailable = false;
    Vtl15CwgEventsPreviewPagePlots m_navigation;
    Vtl15CmstEventsQProxyTableModel m_proxy;
    int m_polyphaseMode = kModeGrouped;
    bool m_polyphaseAvailable = false;
    // The watchers of the user report windows the page opened.
    Vtl15CwgReportStatusList m_reportStatuses;
    // The plot windows the page opened and connected.
    QList<QPointer<Vtl15CwiPlot>> m_plotWindows;

    Ui_Vtl15CwgEventsPreviewPage m_ui{};
};

} // namespace Vtl15
