#include "Vtl15CctWiFiConnector.h"

#include "TcpEndpoint.h"
#include "TransportsLogging.h"
#include "Vtl15IcgNetworkUnits.h"

#include <QtCore/QEventLoop>
#include <QtCore/QMutexLocker>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkInterface>

namespace Vtl15 {

namespace {

const QString kTrue = QStringLiteral("TRUE");
const QString kFalse = QStringLiteral("FALSE");

QStringList registeredSerials()
{
    QStringList serials;
    if (const Vtl15IcgNetworkUnits* units = Vtl15IcgNetworkUnits::installed()) {
        for (const Vtl15CmgAnalyzerUnit& unit : units->registeredUnits())
            serials.append(unit.medium().serial());
    }
    return serials;
}

} // namespace

Vtl15CctWiFiConnector::Vtl15CctWiFiConnector(quint16 bindPort, quint16 destinationPort,
                                             QObject* parent)
    : QObject(parent)
    , m_finder(new Vtl::Network::OqtFinder(registeredSerials(), this, bindPort, destinationPort))
    , m_addresses(&Vtl15CctWiFiConnector::interfaceBroadcasts)
{
}

Vtl15CctWiFiConnector::~Vtl15CctWiFiConnector() = default;

void Vtl15CctWiFiConnector::setBroadcastAddresses(BroadcastAddresses addresses)
{
    m_addresses = std::move(addresses);
}

QList<QHostAddress> Vtl15CctWiFiConnector::interfaceBroadcasts()
{
    QList<QHostAddress> result;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress broadcast = entry.broadcast();
            if (!broadcast.isNull() && !broadcast.isLoopback())
                result.append(broadcast);
        }
    }
    return result;
}

void Vtl15CctWiFiConnector::connectAnalyzers()
{
    discover();
}

void Vtl15CctWiFiConnector::cancel()
{
    qCDebug(lcCommunicationTransports) << "Cancel requested...";
    m_cancel.store(true);
    QMutexLocker locker(&m_loopLock);
    if (m_loop)
        QMetaObject::invokeMethod(m_loop.data(), "quit", Qt::QueuedConnection);
}

void Vtl15CctWiFiConnector::discover()
{
    const Vtl15IcgNetworkUnits* units = Vtl15IcgNetworkUnits::installed();
    if (!units || !units->isMediumScanned(Vtl15Imd::Medium_WiFi) || m_cancel.load())
        return;
    qCDebug(lcCommunicationTransports) << "Resolving external network IPs...";
    const QList<QHostAddress> addresses = m_addresses ? m_addresses() : QList<QHostAddress>();
    for (const QHostAddress& address : addresses) {
        if (m_cancel.load())
            return;
        QEventLoop window;
        {
            QMutexLocker locker(&m_loopLock);
            m_loop = &window;
        }
        QTimer::singleShot(kWindowMs, &window, [this, &window]() {
            apply(m_finder->foundAnalyzers());
            window.quit();
        });
        m_finder->search(address);
        window.exec();
        QMutexLocker locker(&m_loopLock);
        m_loop = nullptr;
    }
}

void Vtl15CctWiFiConnector::apply(const QMap<QString, QHostAddress>& found)
{
    Vtl15IcgNetworkUnits* units = Vtl15IcgNetworkUnits::installed();
    if (!units || found.isEmpty())
        return;
    const QString accessPoint = TcpEndpoint::accessPoint().host();
    for (const Vtl15CmgAnalyzerUnit& registered : units->registeredUnits()) {
        const auto it = found.constFind(registered.medium().serial());
        if (it == found.constEnd())
            continue;
        Vtl15CmgAnalyzerUnit unit = registered;
        Vtl15CmgAnalyzerAdditionalInfo& info = unit.additionalInfo();
        const QString host = it.value().toString();
        info.setItem(QStringLiteral("wifi.ext.enabled"), kTrue, false);
        info.setItem(QStringLiteral("wifi.ext.ip"), host, false);
        info.setItem(QStringLiteral("wifi.ext.port"), QString::number(kAnalyzerPort), false);
        info.setItem(QStringLiteral("wifi.accesspoint.mode"), host == accessPoint ? kTrue : kFalse,
                     false);
        units->updateUnit(unit);
    }
}

} // namespace Vtl15
