#pragma once

#include "Vtl15CmgAnalyzerAdditionalInfo.h"
#include "Vtl15Imd.h"

#include <QtCore/QString>

namespace Vtl15 {

// Where the TCP links of the network models reach a registered analyzer, and whether a link
// re-establishes a connection lost during an exchange. Chosen by the medium of the link:
// - GSM (also the simulators): the analyzer's "ip" and "port";
// - Wi-Fi: the analyzer's own access point when "wifi.accesspoint.mode" is "TRUE"; else
//   "wifi.ext.ip" and "wifi.ext.port" when "wifi.ext.enabled" is "TRUE"; else "wifi.ip" and
//   "wifi.port".
// Ports are decimal numbers; an endpoint without host or with port 0 is not valid.
class TcpEndpoint
{
public:
    // The analyzer's own access point: 10.0.71.1, port 4002.
    static const char* const kAccessPointHost;
    static constexpr quint16 kAccessPointPort = 4002;

    enum class Link {
        Gsm,
        WiFi,
        Simulator
    };

    TcpEndpoint() = default;
    TcpEndpoint(const QString& host, quint16 port);

    QString host() const { return m_host; }
    quint16 port() const { return m_port; }
    bool isValid() const { return !m_host.isEmpty() && m_port != 0; }

    // The endpoint of a registered analyzer for a link of the medium.
    static TcpEndpoint forAnalyzer(Vtl15Imd::Medium medium,
                                   const Vtl15CmgAnalyzerAdditionalInfo& info);
    // GSM links reconnect after a loss; Wi-Fi and simulator links report it to the caller.
    static bool reconnectsAfterLoss(Link link);

    // The access-point endpoint in use (kAccessPointHost and kAccessPointPort unless a test set
    // another); set before the links are used.
    static TcpEndpoint accessPoint();
    static void setAccessPoint(const TcpEndpoint& endpoint);

private:
    QString m_host;
    quint16 m_port = 0;
};

} // namespace Vtl15
