/*
 * Runs a connector pass on a worker thread and lets other threads cancel it. run() owns the
 * connector and publishes it through m_connector; m_mutex guards that pointer together with the
 * settings, the factory and the cancel flag. The settings must be set before startIfEnabled, which
 * otherwise starts nothing.
 */
#include "Vtl15CctWiFiConnectorThread.h"

#include "GeneralLogging.h"
#include "Vtl15Cpd.h"
#include "Vtl15IctWiFiConnector.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

// A pass ends by itself within the connector's own time-outs; this bounds the exit.
constexpr int kPassEndWaitMs = 10000;

} // namespace

Vtl15CctWiFiConnectorThread::Vtl15CctWiFiConnectorThread(QObject* parent)
    : QThread(parent)
{
}

Vtl15CctWiFiConnectorThread::~Vtl15CctWiFiConnectorThread()
{
    if (isRunning()) {
        // Cancelling first shortens the wait, which would otherwise last for the rest of the pass,
        // up to 10 seconds.
        requestCancel();
        wait(QDeadlineTimer(kPassEndWaitMs));
    }
}

void Vtl15CctWiFiConnectorThread::setMedia(const Vtl15Cpd* media)
{
    QMutexLocker locker(&m_mutex);
    m_media = media;
}

void Vtl15CctWiFiConnectorThread::setConnectorFactory(ConnectorFactory factory)
{
    QMutexLocker locker(&m_mutex);
    m_createConnector = std::move(factory);
}

bool Vtl15CctWiFiConnectorThread::isEnabled() const
{
    QMutexLocker locker(&m_mutex);
    return m_media && m_media->wifi().isEnabled();
}

void Vtl15CctWiFiConnectorThread::startIfEnabled()
{
    if (!isEnabled())
        return;
    {
        QMutexLocker locker(&m_mutex);
        // Cleared before start() and not in run(), which would wipe a cancel that arrives between
        // the start and the creation of the connector.
        m_cancelRequested = false;
    }
    start(QThread::InheritPriority);
}

void Vtl15CctWiFiConnectorThread::requestCancel()
{
    QMutexLocker locker(&m_mutex);
    if (!isRunning())
        return;
    m_cancelRequested = true;
    if (m_connector)
        m_connector->cancel();
}

void Vtl15CctWiFiConnectorThread::run()
{
    qCDebug(lcCommunicationGeneral) << "<Threads>"
                                    << "Started " << this;
    std::unique_ptr<Vtl15IctWiFiConnector> connector;
    {
        QMutexLocker locker(&m_mutex);
        if (m_connector) {
            qWarning() << "Connector already created";
        } else if (m_createConnector) {
            // The factory runs with m_mutex held, and that mutex is not recursive, so it must not
            // call this object's locking methods.
            connector = m_createConnector();
            m_connector = connector.get();
            // A cancel that came before the connector existed still ends this pass.
            if (connector && m_cancelRequested)
                connector->cancel();
        }
    }
    if (connector) {
        // Called without the mutex, so that requestCancel can get in during the pass.
        connector->connectAnalyzers();
        QMutexLocker locker(&m_mutex);
        // Withdrawn under the mutex before the deletion, so requestCancel meets either a live
        // connector or null.
        m_connector = nullptr;
        connector.reset();
    }
    qCDebug(lcCommunicationGeneral) << "<Threads>"
                                    << "Finished" << this;
}

} // namespace Vtl15
