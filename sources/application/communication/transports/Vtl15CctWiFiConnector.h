#pragma once

#include "OqtFinder.h"
#include "Vtl15IctWiFiConnector.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtNetwork/QHostAddress>

#include <atomic>
#include <functional>

class QEventLoop;

namespace Vtl15 {

// One Wi-Fi discovery pass before a scan: asks every local IPv4 network (its broadcast address)
// who is there, one window of kWindowMs each, and records for every registered analyzer that
// answered the address the TCP links reach it at ("wifi.ext.enabled", "wifi.ext.ip",
// "wifi.ext.port" 4002) and whether that is its own access point ("wifi.accesspoint.mode").
// Analyzers that did not answer keep what they had: nothing the user stored is erased.
//
// Created on the Wi-Fi connector thread, which runs the pass; cancel may come from another
// thread. The registered analyzers come and go back through the installed Vtl15IcgNetworkUnits.
class Vtl15CctWiFiConnector : public QObject, public Vtl15IctWiFiConnector
{
    Q_OBJECT

public:
    using BroadcastAddresses = std::function<QList<QHostAddress>()>;

    static constexpr int kWindowMs = 300;
    static constexpr quint16 kAnalyzerPort = 4002;

    // bindPort and destinationPort: those of the finder (kDiscoveryPort in production).
    explicit Vtl15CctWiFiConnector(
        quint16 bindPort = Vtl::Network::OqtFinder::kDiscoveryPort,
        quint16 destinationPort = Vtl::Network::OqtFinder::kDiscoveryPort,
        QObject* parent = nullptr);
    ~Vtl15CctWiFiConnector() override;

    // discover().
    void connectAnalyzers() override;
    void cancel() override;
    // One pass; returns when it is over. Nothing when the Wi-Fi medium is off or after cancel.
    void discover();

    // The addresses a pass asks (interfaceBroadcasts unless a test sets others).
    void setBroadcastAddresses(BroadcastAddresses addresses);
    // The broadcast addresses of the up and running, not loopback interfaces, in system order.
    static QList<QHostAddress> interfaceBroadcasts();

private:
    void apply(const QMap<QString, QHostAddress>& found);

    std::atomic<bool> m_cancel{false};
    QMutex m_loopLock;
    QPointer<QEventLoop> m_loop;
    Vtl::Network::OqtFinder* m_finder = nullptr;
    BroadcastAddresses m_addresses;
};

} // namespace Vtl15
