/*
 * Picks the host and port for a link from the analyzer's text settings, converting the port
 * strictly so that bad text ends as an endpoint that is not valid. The access-point endpoint is
 * the only state that changes; it sits behind a mutex and is handed out by copy. Whether a link
 * reconnects comes from a fixed table.
 */
#include "TcpEndpoint.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

const QString kTrue = QStringLiteral("TRUE");

struct AccessPoint
{
    QMutex mutex;
    TcpEndpoint endpoint{QLatin1String(TcpEndpoint::kAccessPointHost),
                         TcpEndpoint::kAccessPointPort};
};

AccessPoint& accessPointState()
{
    static AccessPoint state;
    return state;
}

// Text that is not a decimal number or exceeds 65535 gives 0, which isValid rejects: "4002" gives
// 4002, "70000" gives 0.
quint16 portOf(const QString& text)
{
    bool ok = false;
    const quint16 port = text.toUShort(&ok, 10);
    return ok ? port : 0;
}

TcpEndpoint endpointOf(const Vtl15CmgAnalyzerAdditionalInfo& info, const char* hostKey,
                       const char* portKey)
{
    return TcpEndpoint(info.text(QLatin1String(hostKey)),
                       portOf(info.text(QLatin1String(portKey))));
}

// Which links re-establish a connection lost during an exchange.
const Vtl15CmgMap<int, bool>& reconnections()
{
    static const Vtl15CmgMap<int, bool> kReconnects = Vtl15CmgMap<int, bool>()
        << qMakePair(int(TcpEndpoint::Link::Gsm), true)
        << qMakePair(int(TcpEndpoint::Link::WiFi), false)
        << qMakePair(int(TcpEndpoint::Link::Simulator), false);
    return kReconnects;
}

} // namespace

const char* const TcpEndpoint::kAccessPointHost = "10.0.71.1";

TcpEndpoint::TcpEndpoint(const QString& host, quint16 port)
    : m_host(host)
    , m_port(port)
{
}

TcpEndpoint TcpEndpoint::forAnalyzer(Vtl15Imd::Medium medium,
                                     const Vtl15CmgAnalyzerAdditionalInfo& info)
{
    if (medium != Vtl15Imd::Medium_WiFi)
        return endpointOf(info, "ip", "port");
    // Tested first, so the access point wins even when "wifi.ext.enabled" is "TRUE" as well. The
    // comparison is case-sensitive: "true" does not count.
    if (info.text(QStringLiteral("wifi.accesspoint.mode")) == kTrue)
        return accessPoint();
    if (info.text(QStringLiteral("wifi.ext.enabled")) == kTrue)
        return endpointOf(info, "wifi.ext.ip", "wifi.ext.port");
    return endpointOf(info, "wifi.ip", "wifi.port");
}

bool TcpEndpoint::reconnectsAfterLoss(Link link)
{
    // A link missing from the table counts as one that does not reconnect.
    return reconnections().value(int(link), false);
}

TcpEndpoint TcpEndpoint::accessPoint()
{
    AccessPoint& state = accessPointState();
    QMutexLocker locker(&state.mutex);
    // The copy is made before the lock is released, so host and port stem from the same
    // setAccessPoint call.
    return state.endpoint;
}

void TcpEndpoint::setAccessPoint(const TcpEndpoint& endpoint)
{
    AccessPoint& state = accessPointState();
    QMutexLocker locker(&state.mutex);
    state.endpoint = endpoint;
}

} // namespace Vtl15
