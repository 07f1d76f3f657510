#pragma once

#include "Vtl15CmgTask.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgStatusBar.h"

#include <QtCore/QtGlobal>

class QLabel;
class QPaintEvent;
class QShowEvent;
class QTimer;
class QTimerEvent;

namespace Vtl15 {

class Vtl15CmgAnalyzerUnit;

// The main window's status line: the time basis of the analysis in front, the progress of long
// operations, the recording-settings screen's estimated recording time, the connected analyzer
// (picture, name and board, serial number) and the connection state with its medium. While it
// is visible it asks the connected analyzer for its status every 3 s through the task admiral,
// disconnects an analyzer whose state makes it unusable (telling the user of a missing memory
// card) and now and then reads a GSM analyzer's GSM status. GUI thread; the main window owns it.
class Vtl15CwgStatusBar : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kStatusIntervalMs = 3000;
    // One GSM status read in this many refreshes of a connected analyzer.
    static constexpr unsigned kGsmStatusEvery = 30;

    explicit Vtl15CwgStatusBar(QWidget* parent = nullptr);
    ~Vtl15CwgStatusBar() override = default;

    // Rewrites the analyzer and connection labels from the present unit.
    virtual void updateView();
    void retranslate() override;

    void setEstimatedTimeVisible(bool visible);
    void setEstimatedTimeSource(int source);
    // Recomputes the estimated time at the next turn of the event loop: the changes asked for in
    // one turn give one estimate.
    void updateEstimatedTime();

    Vtl15CwgProgress* progress() const { return m_ui.progress; }
    Vtl::EstimatedRecordingTimeWidget* estimatedTime() const { return m_ui.estimatedTime; }
    // The label of the form's object name ("label_1" to "label_8"); null for another name.
    QLabel* label(const QString& objectName) const;

    // "UTC", or for a local recording "UTC+2 (local)" from the time shift in nanoseconds.
    static QString utcText(qint64 timeShiftNs, int timeZone);

public slots:
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task);
    void slotConnectionChanged(bool bConnected);
    void slotUpdateUTCInfo(bool bIsActiveAnalysisWindow, qint64 timeShift, int timeZone);

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void requestGsmStatus(const Vtl15CmgAnalyzerUnit& unit);
    void reactToAnalyzerState();

    Ui_Vtl15CwgStatusBar m_ui{};
    QTimer* m_estimateTimer = nullptr;
    // The first estimate waits for the line's first paint: building the analyzer's settings
    // document for it would otherwise delay the first picture of the window it sits in.
    bool m_painted = false;
    bool m_estimatePending = false;
    unsigned m_refreshes = 0;
};

} // namespace Vtl15
