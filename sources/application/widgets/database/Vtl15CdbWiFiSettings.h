#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdbWiFiSettings.h"

#include <QtNetwork/QHostAddress>

class QShowEvent;

namespace Vtl15 {

class Vtl15CevPortValidator;
class Vtl15CevStringLengthValidator;

// The client page of the Wi-Fi settings: the network the analyzer joins (SSID and key), DHCP or
// a manual address, net mask and gateway, the port the program reaches it on, and an optional
// external address and port used instead. Offline only the database values (external address)
// can be edited. It holds no record; the Wi-Fi settings widget fills and reads it. GUI thread.
class Vtl15CdbWiFiSettings : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdbWiFiSettings(QWidget* parent = nullptr);
    ~Vtl15CdbWiFiSettings() override;

    void clear();
    void setOffline(bool offline);
    bool isOffline() const { return m_offline; }
    // The values read from the analyzer; it never reports its key.
    void setAnalyzerSettings(quint16 port, const QString& ssid, bool dhcpMode,
                             const QHostAddress& moduleIp, const QHostAddress& netMask,
                             const QHostAddress& gateway);
    void setModuleAddress(const QHostAddress& moduleIp, quint16 port);
    void setExternalAddress(bool enabled, const QHostAddress& address, quint16 port);

    quint16 port() const;
    quint16 externalPort() const;
    QString ssid() const;
    QString key() const;
    bool keyRefresh() const;
    bool isDhcpMode() const;
    QHostAddress moduleIp() const;
    QHostAddress netMask() const;
    QHostAddress gateway() const;
    QHostAddress externalIp() const;
    bool isExternalEnabled() const;
    // Online: an SSID; offline: an enabled and complete external address. Shows no message.
    bool validate() const;

    void retranslate() override;

public slots:
    void slotUpdateContents();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Vtl15CevStringLengthValidator* m_ssidValidator = nullptr;
    Vtl15CevStringLengthValidator* m_keyValidator = nullptr;
    Vtl15CevPortValidator* m_portValidator = nullptr;
    bool m_offline = false;
    Ui_Vtl15CdbWiFiSettings m_ui{};
};

} // namespace Vtl15
