#pragma once

#include "Vtl15CesPollingDeviceNotifier.h"
#include "Vtl15IesDeviceNotifier.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <atomic>

namespace Vtl15 {

// The program's one hidden window that hears of device changes: a USB serial port or a storage
// volume that came or went. This platform sends no device broadcasts, so the window watches the
// device layer itself for its whole life (the serial nodes and the mount table below the device
// root, the virtual-port registry, the card folders; every kPollIntervalMs) and reports a change
// while at least one notifier has reports started. The long-lived dialogs factory creates it as
// a child of the main window and registers it (Vtl15CeswDeviceNotifier::setProgramWindow). Lives in the GUI thread and signals there; startReports and
// stopReports may be called from any thread.
class Vtl15CeswDeviceNotifierWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPollIntervalMs = Vtl15CesPollingDeviceNotifier::kPollIntervalMs;

    explicit Vtl15CeswDeviceNotifierWindow(QWidget* parent = nullptr);
    ~Vtl15CeswDeviceNotifierWindow() override;

    // The root below which the serial nodes and the mount table are looked at; deviceRootFolder()
    // at construction. A new root is the new starting point: nothing is reported for the switch.
    QString deviceRoot() const { return m_root; }
    void setDeviceRoot(const QString& root);

    // One more or one fewer notifier wants the reports; the window is shown while one does
    // (showing and hiding are scheduled in the window's thread). Changes seen while nobody wants
    // them are not reported, but they are the starting point of the next report.
    void startReports();
    void stopReports();
    bool isReporting() const { return m_reportUsers.load() > 0; }

signals:
    void signalDeviceChanged(Vtl15::Vtl15IesDeviceNotifier::Action eAction,
                             Vtl15::Vtl15IesDeviceNotifier::Type eType, const QString& rName);

private:
    void slotWatchedChange(Vtl15IesDeviceNotifier::Action action, Vtl15IesDeviceNotifier::Type type,
                           const QString& name);
    QStringList presentPorts() const;
    QStringList presentVolumes() const;

    QString m_root;
    Vtl15CesPollingDeviceNotifier m_watch;
    std::atomic<int> m_reportUsers{0};
};

} // namespace Vtl15
