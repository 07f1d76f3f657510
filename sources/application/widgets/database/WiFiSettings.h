#pragma once

#include "Vtl15CwgWidget.h"
#include "Vtl15Imd.h"
#include "ui_WiFiSettings.h"

#include <QtNetwork/QHostAddress>

namespace Vtl15 {
class Vtl15CmgAnalyzerAdditionalInfo;
class Vtl15ImotWiFiConfig;
} // namespace Vtl15

namespace Vtl {

// The Wi-Fi settings of one registered analyzer: the mode (access point or client) with one page
// per mode, the network settings sent to the analyzer and the addresses the program keeps in its
// database to reach it. Moves to the offline presentation by itself when the connection is lost
// or changes. GUI thread.
class WiFiSettings : public Vtl15::Vtl15CwgWidget
{
    Q_OBJECT

public:
    // The access point's password after Restore default.
    static const char kDefaultAccessPointPassword[];

    explicit WiFiSettings(QWidget* parent = nullptr);
    ~WiFiSettings() override;

    // The analyzer whose settings are edited (its module text and serial number name the default
    // access point).
    void setDescriptor(const Vtl15::Vtl15Imd& descriptor) { m_descriptor = descriptor; }
    void clear();
    bool isOffline() const;
    void setOffline(bool offline);
    void setAccessPointMode(bool accessPointMode);
    // The firmware has no access-point mode: client mode only, until the connection changes.
    void setAccessPointUnsupported();
    void loadFromAnalyzer(const Vtl15::Vtl15ImotWiFiConfig& config);
    void loadExternalAddress(const Vtl15::Vtl15CmgAnalyzerAdditionalInfo& info);
    void loadFromDatabase(const Vtl15::Vtl15CmgAnalyzerAdditionalInfo& info);

    QString ssid() const;
    QString key() const;
    bool keyRefresh() const;
    bool isAccessPointMode() const;
    quint16 port() const;
    bool isDhcpMode() const;
    QHostAddress moduleIp() const;
    QHostAddress netMask() const;
    QHostAddress gateway() const;
    bool isExternalEnabled() const;
    QHostAddress externalIp() const;
    quint16 externalPort() const;
    bool validate();

    WiFiAccessPointSettings* accessPointPage() const { return m_ui.apSettings; }
    Vtl15::Vtl15CdbWiFiSettings* clientPage() const { return m_ui.clientSettings; }

    void retranslate() override;

signals:
    void signalAccept();
    void signalReject();

public slots:
    void slotUpdateContents();
    void on_apRadioButton_toggled(bool checked);
    void on_clientRadioButton_toggled(bool checked);
    void restoreDefaultAccessPointSettings();
    void slotAccept();
    void slotConnectionLost();

private:
    void retranslatePages();

    bool m_accessPointUnsupported = false;
    Vtl15::Vtl15Imd m_descriptor;
    Ui_WiFiSettings m_ui{};
};

} // namespace Vtl
