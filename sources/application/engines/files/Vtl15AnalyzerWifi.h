#pragma once

#include "Vtl15CmgAnalyzerAdditionalInfo.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <QtNetwork/QHostAddress>

namespace Vtl15 {

// The Wi-Fi connection data of a registered analyzer, kept among the additional entries of its
// unit, read and written with their types so that every user shares the same keys and text forms.

extern const QString kWifiAddressKey;         // "wifi.ip"
extern const QString kWifiPortKey;            // "wifi.port"
extern const QString kWifiAccessPointModeKey; // "wifi.accesspoint.mode"
extern const QString kWifiExternalEnabledKey; // "wifi.ext.enabled"
extern const QString kWifiExternalAddressKey; // "wifi.ext.ip"
extern const QString kWifiExternalPortKey;    // "wifi.ext.port"

// Addresses: a missing or malformed text reads as the null address.
QHostAddress wifiAddress(const Vtl15CmgAnalyzerAdditionalInfo& info);
void setWifiAddress(Vtl15CmgAnalyzerAdditionalInfo& info, const QHostAddress& address);
QHostAddress wifiExternalAddress(const Vtl15CmgAnalyzerAdditionalInfo& info);
void setWifiExternalAddress(Vtl15CmgAnalyzerAdditionalInfo& info, const QHostAddress& address);

// Ports: a text that is not an unsigned decimal number reads as 0; the value keeps its low 16 bits.
quint16 wifiPort(const Vtl15CmgAnalyzerAdditionalInfo& info);
void setWifiPort(Vtl15CmgAnalyzerAdditionalInfo& info, quint16 port);
quint16 wifiExternalPort(const Vtl15CmgAnalyzerAdditionalInfo& info);
void setWifiExternalPort(Vtl15CmgAnalyzerAdditionalInfo& info, quint16 port);

// Flags: true only for the text "TRUE".
bool isWifiAccessPointMode(const Vtl15CmgAnalyzerAdditionalInfo& info);
void setWifiAccessPointMode(Vtl15CmgAnalyzerAdditionalInfo& info, bool enabled);
bool isWifiExternalEnabled(const Vtl15CmgAnalyzerAdditionalInfo& info);
void setWifiExternalEnabled(Vtl15CmgAnalyzerAdditionalInfo& info, bool enabled);

// The external address is enabled and has both an address and a port.
bool isWifiExternalUsable(const Vtl15CmgAnalyzerAdditionalInfo& info);
// An analyzer whose model has Wi-Fi needs its external address set up while it is not usable.
bool needsWifiExternalSetup(bool modelHasWifi, const Vtl15CmgAnalyzerAdditionalInfo& info);

} // namespace Vtl15
