#pragma once

#include <QtCore/QMutex>
#include <QtCore/QThread>

#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15Cpd;
class Vtl15IctWiFiConnector;

// Runs one pass of the Wi-Fi connector on a thread of its own; a full scan starts it first and
// waits for it. The connector of a pass is created on this thread and deleted when the pass ends;
// requestCancel may meet it from another thread, so it is guarded.
class Vtl15CctWiFiConnectorThread : public QThread
{
    Q_OBJECT

public:
    using ConnectorFactory = std::function<std::unique_ptr<Vtl15IctWiFiConnector>()>;

    explicit Vtl15CctWiFiConnectorThread(QObject* parent = nullptr);
    ~Vtl15CctWiFiConnectorThread() override;

    // The media settings whose Wi-Fi flag startIfEnabled reads (not owned; null: disabled).
    void setMedia(const Vtl15Cpd* media);
    // Builds the connector of each pass; without one a pass does nothing.
    void setConnectorFactory(ConnectorFactory factory);

    // Starts a pass, with the caller's priority, when the Wi-Fi medium is enabled.
    void startIfEnabled();
    bool isEnabled() const;
    // Asks the running pass to end early; nothing while idle.
    void requestCancel();

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    const Vtl15Cpd* m_media = nullptr;
    ConnectorFactory m_createConnector;
    Vtl15IctWiFiConnector* m_connector = nullptr;
    bool m_cancelRequested = false;
};

} // namespace Vtl15
