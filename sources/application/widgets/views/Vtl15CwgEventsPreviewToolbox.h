#pragma once

#include "Vtl15CwgWidget.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QToolButton;

namespace Vtl15 {

// The "Reports and plots" box of the events preview: the plots of the listed or selected events
// (value/duration, ANSI/CBEMA, waveform) under "Plots", the user report under "Reports", and
// whether they open in a new window. GUI thread.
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
    QToolButton* plotButton() const { return m_plotButton; }
    QToolButton* reportButton() const { return m_reportButton; }

    void retranslate() override;

signals:
    void signalShowPlot();
    void signalShowLevelPeriod();
    void signalShowAnsiCbema();
    void signalReportUser();

private:
    void updatePlotButton();

    QGroupBox* m_group = nullptr;
    QToolButton* m_reportButton = nullptr;
    QToolButton* m_plotButton = nullptr;
    QCheckBox* m_newWindow = nullptr;
    QAction* m_valueDuration = nullptr;
    QAction* m_ansiCbema = nullptr;
    QAction* m_waveform = nullptr;
    QAction* m_userReport = nullptr;
};

} // namespace Vtl15
