/*
 * Stores and reads the Wi-Fi connection data of an analyzer as text entries in the additional info
 * the caller passes in, holding no state besides the key names. Setters turn an address, port or
 * flag into text; getters parse it back, so a missing entry appears as a null address, port 0 or
 * false. The two closing checks build on those defaults to decide whether the external access is
 * complete.
 */
#include "Vtl15AnalyzerWifi.h"

#include "Vtl15BoolText.h"

namespace Vtl15 {

const QString kWifiAddressKey = QStringLiteral("wifi.ip");
const QString kWifiPortKey = QStringLiteral("wifi.port");
const QString kWifiAccessPointModeKey = QStringLiteral("wifi.accesspoint.mode");
const QString kWifiExternalEnabledKey = QStringLiteral("wifi.ext.enabled");
const QString kWifiExternalAddressKey = QStringLiteral("wifi.ext.ip");
const QString kWifiExternalPortKey = QStringLiteral("wifi.ext.port");

namespace {

QHostAddress readAddress(const Vtl15CmgAnalyzerAdditionalInfo& info, const QString& key)
{
    return QHostAddress(info.text(key));
}

// Parses in 64 bits and then keeps the low 16, so 65616 gives 80, while a text that does not parse
// gives 0, the value isWifiExternalUsable takes as no port.
quint16 readPort(const Vtl15CmgAnalyzerAdditionalInfo& info, const QString& key)
{
    bool ok = false;
    const qulonglong value = info.text(key).toULongLong(&ok, 10);
    return ok ? static_cast<quint16>(value & 0xFFFFu) : quint16(0);
}

} // namespace

QHostAddress wifiAddress(const Vtl15CmgAnalyzerAdditionalInfo& info)
{
    return readAddress(info, kWifiAddressKey);
}

void setWifiAddress(Vtl15CmgAnalyzerAdditionalInfo& info, const QHostAddress& address)
{
    info.setItem(kWifiAddressKey, address.toString(), true);
}

QHostAddress wifiExternalAddress(const Vtl15CmgAnalyzerAdditionalInfo& info)
{
    return readAddress(info, kWifiExternalAddressKey);
}

// A null address becomes an empty text, which wifiExternalAddress would parse back to the null
// address.
void setWifiExternalAddress(Vtl15CmgAnalyzerAdditionalInfo& info, const QHostAddress& address)
{
    info.setItem(kWifiExternalAddressKey, address.toString(), false);
}

quint16 wifiPort(const Vtl15CmgAnalyzerAdditionalInfo& info)
{
    return readPort(info, kWifiPortKey);
}

void setWifiPort(Vtl15CmgAnalyzerAdditionalInfo& info, quint16 port)
{
    info.setItem(kWifiPortKey, QString::number(port), false);
}

quint16 wifiExternalPort(const Vtl15CmgAnalyzerAdditionalInfo& info)
{
    return readPort(info, kWifiExternalPortKey);
}

void setWifiExternalPort(Vtl15CmgAnalyzerAdditionalInfo& info, quint16 port)
{
    info.setItem(kWifiExternalPortKey, QString::number(port), false);
}

bool isWifiAccessPointMode(const Vtl15CmgAnalyzerAdditionalInfo& info)
{
    const QString text = info.text(kWifiAccessPointModeKey);
    return !text.isEmpty() && textToBool(text);
}

void setWifiAccessPointMode(Vtl15CmgAnalyzerAdditionalInfo& info, bool enabled)
{
    info.setItem(kWifiAccessPointModeKey, boolToText(enabled), false);
}

bool isWifiExternalEnabled(const Vtl15CmgAnalyzerAdditionalInfo& info)
{
    return textToBool(info.text(kWifiExternalEnabledKey));
}

void setWifiExternalEnabled(Vtl15CmgAnalyzerAdditionalInfo& info, bool enabled)
{
    info.setItem(kWifiExternalEnabledKey, boolToText(enabled), false);
}

bool isWifiExternalUsable(const Vtl15CmgAnalyzerAdditionalInfo& info)
{
    // Malformed stored text fails here too, because the getters turn it into a null address or
    // port 0.
    return isWifiExternalEnabled(info) && !wifiExternalAddress(info).isNull()
        && wifiExternalPort(info) != 0;
}

// A model without Wi-Fi gives false whatever entries are stored.
bool needsWifiExternalSetup(bool modelHasWifi, const Vtl15CmgAnalyzerAdditionalInfo& info)
{
    return modelHasWifi && !isWifiExternalUsable(info);
}

} // namespace Vtl15
