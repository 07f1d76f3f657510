#pragma once

#include "Vtl15CctWiFiConnectorThread.h"

class QObject;

namespace Vtl15 {

// The connector factory of the Wi-Fi connector thread: each pass's connector switches the
// target (the main window) to live mode through its slotActionLiveMode once its own connection
// task has completed. The target is watched; a deleted target is not called.
Vtl15CctWiFiConnectorThread::ConnectorFactory wifiConnectorFactory(QObject* liveModeTarget);

} // namespace Vtl15
