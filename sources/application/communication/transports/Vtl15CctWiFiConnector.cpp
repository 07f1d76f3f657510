#include "Vtl15CctWiFiConnector.h"

#include "TcpEndpoint.h"
#include "TransportsLogging.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15IcgNetworkUnits.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QEventLoop>
#include <QtCore/QMetaObject>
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
    quitLater(m_loop);
    quitLater(m_taskLoop);
}

void Vtl15CctWiFiConnector::quitLater(QEventLoop* loop)
{
    // Queued, so that a quit that comes before the loop runs is not lost: the loop handles it
    // as soon as it turns.
    if (loop)
        QMetaObject::invokeMethod(loop, "quit", Qt::QueuedConnection);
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
        QTimer::singleShot(m_windowMs, &window, [this, &window]() {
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

void Vtl15CctWiFiConnector::setTask(const Vtl15CmgTask& task)
{
    QMutexLocker locker(&m_taskLock);
    m_task.rememberOnly(task);
}

Vtl15CmgTask Vtl15CctWiFiConnector::task() const
{
    QMutexLocker locker(&m_taskLock);
    return m_task.first();
}

void Vtl15CctWiFiConnector::setLiveModeTarget(QObject* target)
{
    QMutexLocker locker(&m_taskLock);
    m_liveModeTarget = target;
}

void Vtl15CctWiFiConnector::slotRequestConnect()
{
    const Vtl15CmgTask own = task();
    if (!own.operation()) {
        qWarning() << "Wi-Fi connector has no task to request";
        return;
    }
    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    // Listening before the task is queued: its completion cannot come first.
    connect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CctWiFiConnector::slotTaskCompleted, Qt::UniqueConnection);
    if (!admiral->queueTask(own)) {
        stopListening();
        qWarning() << "Wi-Fi connector's task was refused";
        return;
    }
    qCDebug(lcCommunicationTransports) << "Connect requested, task" << own.id();
}

void Vtl15CctWiFiConnector::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    QPointer<QObject> target;
    {
        QMutexLocker locker(&m_taskLock);
        if (!m_task.take(task))
            return;
        target = m_liveModeTarget;
    }
    stopListening();
    Vtl15CagTaskAdmiral::instance()->setDownloadActive(m_flagValue != 0);
    // The live-mode screen comes up whatever the connect gave: it shows the analyzer's state.
    scheduleLiveMode(target);
    QMutexLocker locker(&m_loopLock);
    quitLater(m_taskLoop);
}

bool Vtl15CctWiFiConnector::waitForTask(int timeoutMs)
{
    QEventLoop loop;
    {
        // Registered before the task is looked at: a completion from now on ends this loop.
        QMutexLocker locker(&m_loopLock);
        m_taskLoop = &loop;
    }
    if (task().operation() && !m_cancel.load()) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    {
        QMutexLocker locker(&m_loopLock);
        m_taskLoop = nullptr;
    }
    return !task().operation();
}

void Vtl15CctWiFiConnector::stopListening()
{
    disconnect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
               &Vtl15CctWiFiConnector::slotTaskCompleted);
}

void Vtl15CctWiFiConnector::scheduleLiveMode(QObject* target)
{
    if (!target) {
        qWarning() << "Wi-Fi connector has no live-mode target";
        return;
    }
    const QByteArray signature = QByteArray(kLiveModeSlot) + "()";
    if (target->metaObject()->indexOfMethod(signature.constData()) < 0) {
        qWarning() << "Live-mode target has no slot" << kLiveModeSlot;
        return;
    }
    // Queued on the target's thread: the switch runs on the next turn of its event loop, as a
    // zero-time single shot would, and never inside the completion that triggered it.
    QMetaObject::invokeMethod(target, kLiveModeSlot, Qt::QueuedConnection);
}

} // namespace Vtl15
