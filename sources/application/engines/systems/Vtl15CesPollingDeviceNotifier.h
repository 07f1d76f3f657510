#pragma once

#include "Vtl15IesDeviceNotifier.h"

#include <QtCore/QStringList>
#include <QtCore/QTimer>

#include <functional>

namespace Vtl15 {

// The device notifier of systems without device broadcasts: looks at the serial ports (those
// the system lists and the virtual ports of the registry), the mounted volumes and the
// configured card folders every kPollIntervalMs and reports what came and went. Lives in the
// thread that created it (its timer runs there); enable and disable may be called from any.
class Vtl15CesPollingDeviceNotifier : public Vtl15IesDeviceNotifier
{
    Q_OBJECT

public:
    static constexpr int kPollIntervalMs = 300;

    explicit Vtl15CesPollingDeviceNotifier(QObject* parent = nullptr);
    ~Vtl15CesPollingDeviceNotifier() override;

    // Takes the present devices as the starting point (at once when called from the notifier's
    // thread, else waiting for that thread), then polls.
    bool enable() override;
    bool disable() override;

    // Replace what is looked at (tests); the defaults read the system.
    void setPortsSource(std::function<QStringList()> source) { m_ports = std::move(source); }
    void setVolumesSource(std::function<QStringList()> source) { m_volumes = std::move(source); }

    // The serial ports and the volumes (mount points and card folders) present now.
    static QStringList systemPorts();
    // The ports of the virtual-port registry (pseudo-terminals the system does not list).
    static QStringList virtualPorts();
    static QStringList systemVolumes();

public slots:
    // One look: reports every change since the last one.
    void slotPoll();

private slots:
    void slotStart();
    void slotStop();

private:
    QTimer m_timer;
    std::function<QStringList()> m_ports;
    std::function<QStringList()> m_volumes;
    QStringList m_lastPorts;
    QStringList m_lastVolumes;
};

} // namespace Vtl15
