#pragma once

#include "Vtl15CmgTask.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15Iws.h"
#include "Vtl15Wire.h"
#include "ui_Vtl15CwsLiveMode.h"

#include <array>
#include <functional>

class QTabWidget;

namespace Vtl15 {

class Vtl15IclUsage;
class Vtl15Iww;
class Vtl15ImtcCapabilities;
class Vtl15CwwMeasurements;

// The live-mode screen: watches live data of the connected analyzer. A 400 ms tick queues the
// live operations of the visible tab with the task admiral; each completed task has the present
// unit's live controller adapt its newest stored answer into the live presentation, and the tab
// that shows it redraws. Decides which tabs are usable, titles its window and shows once a
// notice while the analyzer's firmware is too old for live mode. GUI thread.
//
// A tab without a tab widget in this build stays disabled; so does a tab the analyzer, its link
// or its measurement point cannot show (waveforms, phasors and harmonics on a DC point, the
// interharmonics where the link delivers none).
class Vtl15CwsLiveMode : public Vtl15Iws
{
    Q_OBJECT

public:
    enum Tab {
        Tab_Waveforms = 0,
        Tab_Timeplots = 1,
        Tab_Measurements = 2,
        Tab_Phasors = 3,
        Tab_Harmonics = 4,
        Tab_Interharmonics = 5
    };
    static constexpr int kPollIntervalMs = 400;

    explicit Vtl15CwsLiveMode(QWidget* parent = nullptr);
    ~Vtl15CwsLiveMode() override = default;

    // Starts (true) or stops (false) live mode; called by the main window while the screen is
    // open.
    void setLiveModeActive(bool active);
    // Called each time the main window opens the screen.
    void clearStatusReceived() { m_statusReceived = false; }
    bool isStatusReceived() const { return m_statusReceived; }

    QTabWidget* tabWidget() const { return m_ui.tabWidget; }
    Vtl15CwwMeasurements* measurementsTab() const { return m_ui.Measurements; }
    // The tab widget of a tab; null for a tab this build has no widget for.
    Vtl15Iww* tabWidgetAt(int tab) const
    {
        return tab >= 0 && tab < int(m_widgets.size()) ? m_widgets[size_t(tab)] : nullptr;
    }

    // Saves a picture of the whole screen as it shows its current tab, at the path the
    // controller's file dialog gives (plot-image type for the two plot tabs, screenshot type
    // otherwise); nothing when it is cancelled.
    void saveScreenshot();
    // The file dialog type saveScreenshot asks for.
    int screenshotDialogType() const;
    // Renders the screen at its own size (for the plot tabs with the "print" look) and saves it
    // in the format the suffix names, else as PNG. False when the file cannot be written.
    bool saveScreenshotTo(const QString& path);

    void retranslate() override;

signals:
    void signalUpdatePointChanged();
    void signalTariffDataCollected();

public slots:
    void slotDataCollected(Vtl15::Vtl15CmgTask task);
    void slotUpdateTabsVisibility();
    void slotUpdatePointChanged();
    void slotCollectTariffData();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct RequestFlags
    {
        bool withCurrents = false;
        bool withMeasureType36 = false;
        bool withQuadrantValues = false;
    };
    static RequestFlags requestFlags();
    static Vtl15CmotMeasurements measurementsOperation(const Vtl15ImtcCapabilities& capabilities,
                                                       const RequestFlags& flags);
    // The wire a harmonics or interharmonics request goes for: the first of the available wires
    // (L1 before N) marked active, else the last of them; none (logged) without wires.
    static Wire selectedWire(Wires available, const std::function<bool(Wire)>& isActive);
    // Queues the requests of the visible tab.
    void requestLiveData();
    void adaptAnswer(int type);
    void resetView();
    void updateWindowTitle();
    bool isLiveModeUsable() const;
    bool isPlotTabCurrent() const;
    // The "print" property on the screen and its child widgets, style polished again.
    void setPrintLook(bool on);
    // The present unit's live controller, given the program's live adapters; null without one.
    static Vtl15IclUsage* liveController();

    Ui_Vtl15CwsLiveMode m_ui{};
    // The tabs' widgets in tab order.
    std::array<Vtl15Iww*, 6> m_widgets{};
    bool m_statusReceived = false;
    bool m_updateNoticeShown = false;
};

} // namespace Vtl15
