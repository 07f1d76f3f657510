/*
 * Wraps the target in a callable that makes a new connector on each call and hands it that target.
 */
#include "WiFiConnectorFactory.h"

#include "Vtl15CctWiFiConnector.h"

#include <QtCore/QPointer>

#include <memory>

namespace Vtl15 {

Vtl15CctWiFiConnectorThread::ConnectorFactory wifiConnectorFactory(QObject* liveModeTarget)
{
    return
        [target = QPointer<QObject>(liveModeTarget)]() -> std::unique_ptr<Vtl15IctWiFiConnector> {
            auto connector = std::make_unique<Vtl15CctWiFiConnector>();
            // QPointer yields null here once the target has been destroyed.
            connector->setLiveModeTarget(target.data());
            return connector;
        };
}

} // namespace Vtl15
