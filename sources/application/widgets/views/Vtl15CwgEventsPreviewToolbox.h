#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgEventsPreviewToolbox.h"

class QAction;

namespace Vtl15 {

// The "Reports and plots" box of the events preview: the plots of the listed or selected events
// (value/duration, ANSI/CBEMA, waveform) under "Plots", the user report under "Reports", and
// whether they open in a new window. Its form is the Designer form
// Vtl15CwgEventsPreviewToolbox.ui; the buttons' menu entries are built here. GUI thread.
class Vtl15CwgEventsPreviewToolbox : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgEventsPreviewToolbox(QWidget* parent = nullptr);
    ~Vtl15CwgEventsPreviewToolbox() override;

    // Each enables its action; "Plots" is enabled while any of its three actions is.
    void setValueDurationEnabled(bool enabled);
    void setAnsiCbemaEnabled(bool enabled);
    void setWaveformEnabled(bool enabled);
    // "Reports" follows its one action.
    void setUserReportEnabled(bool enabled);

    bool isNewWindow() const;
    void setNewWindow(bool newWindow);

    QAction* valueDurationAction() const { return m_valueDuration; }
    QAction* ansiCbemaAction() const { return m_ansiCbema; }
    QAction* waveformAction() const { return m_waveform; }
    QAction* userReportAction() const { return m_userReport; }
    QToolButton* plotButton() const { return m_ui.toolButton_Plot; }
    QToolButton* reportButton() const { return m_ui.toolButton_Report; }

    void retranslate() override;

signals:
    void signalShowPlot();
    void signalShowLevelPeriod();
    void signalShowAnsiCbema();
    void signalReportUser();

private:
    void updatePlotButton();

    ::Ui_Vtl15CwgEventsPreviewToolbox m_ui{};
    QAction* m_valueDuration = nullptr;
    QAction* m_ansiCbema = nullptr;
    QAction* m_waveform = nullptr;
    QAction* m_userReport = nullptr;
};

} // namespace Vtl15
