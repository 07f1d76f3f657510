// ctest-labels: gui
#include "RecordedMessages.h"
#include "Vtl15AnalyzerWifi.h"
#include "Vtl15CdbWiFiSettings.h"
#include "Vtl15CmgAnalyzerAdditionalInfo.h"
#include "Vtl15CmotWiFiConfigRead.h"
#include "VtlTest.h"
#include "WiFiAccessPointSettings.h"
#include "WiFiSettings.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

// The Wi-Fi settings widget: the mode picks the page and the getters' source, the defaults of
// the access point, the client-only state of an old firmware and its end with the connection.
class TstWiFiSettings : public QObject
{
    Q_OBJECT

    template <typename T>
    static T* child(Vtl::WiFiSettings& widget, const char* name)
    {
        // Gives null when either the name or the widget type does not match. The tests use the
        // result unchecked, so a renamed child in the widget has to be renamed here too.
        return widget.findChild<T*>(QLatin1String(name));
    }

private slots:
    void restoreDefaultPassesWithoutMessage()
    {
        VtlTest::RecordedMessages asked;
        Vtl::WiFiSettings widget;
        // The default SSID is built from this descriptor: "OQT-R64" and "WA0007" joined by an
        // underscore.
        widget.setDescriptor(Vtl15Imd(QStringLiteral("OQT-R64"), QStringLiteral("WA0007"),
                                      QString(), QString(), QStringLiteral("OQT-R64"), QString(),
                                      Vtl15Imd::Medium_Usb));
        widget.setOffline(false);
        QVERIFY(widget.isAccessPointMode());
        // No password has been accepted yet, so there is no key and nothing to refresh on the
        // analyzer. Both change only after OK below.
        QVERIFY(widget.key().isEmpty());
        QVERIFY(!widget.keyRefresh());
        // Fills the fields from the program rather than by typing, which is why the OK further
        // down passes without a message.
        child<QPushButton>(widget, "restoreDefault_pushButton")->click();
        QCOMPARE(child<QLineEdit>(widget, "ssid")->text(), QStringLiteral("OQT-R64_WA0007"));
        QCOMPARE(child<QLineEdit>(widget, "newPassword")->text(), QStringLiteral("90817263"));
        QCOMPARE(child<QLineEdit>(widget, "confirmNewPassword")->text(),
                 QStringLiteral("90817263"));
        QSignalSpy accepted(&widget, &Vtl::WiFiSettings::signalAccept);
        child<QToolButton>(widget, "tb_ok")->click();
        QCOMPARE(accepted.count(), 1);
        QVERIFY(asked.ids().isEmpty());
        // In access-point mode the getters read the validated values, so these comparisons hold
        // only after the click on OK.
        QCOMPARE(widget.ssid(), QStringLiteral("OQT-R64_WA0007"));
        QCOMPARE(widget.key(), QStringLiteral("90817263"));
        QVERIFY(widget.keyRefresh());
    }

    void accessPointUnsupportedUntilTheConnectionChanges()
    {
        Vtl::WiFiSettings widget;
        widget.setAccessPointUnsupported();
        auto* ap = child<QRadioButton>(widget, "apRadioButton");
        QVERIFY(!ap->isEnabled());
        QVERIFY(!ap->toolTip().isEmpty());
        // Page 1 of the stack is the client page; the widget moves there by itself once the access
        // point is ruled out.
        QCOMPARE(child<QStackedWidget>(widget, "stackedWidget")->currentIndex(), 1);
        // Going online does not lift the restriction: the settings group is disabled while the
        // access point is unsupported.
        widget.setOffline(false);
        QVERIFY(!child<QWidget>(widget, "settingsGroupBox")->isEnabled());
        // Losing the connection ends both states at once: the access-point choice comes back
        // without its tip, and the widget is offline, so the OK tip names the database alone.
        widget.slotConnectionLost();
        QVERIFY(ap->isEnabled());
        QVERIFY(ap->toolTip().isEmpty());
        QVERIFY(widget.isOffline());
        QCOMPARE(child<QToolButton>(widget, "tb_ok")->toolTip(),
                 QStringLiteral("Save settings to the analyzer database"));
    }

    void loadsTheAnalyzerAndTheDatabase()
    {
        Vtl::WiFiSettings widget;
        Vtl15CmotWiFiConfigRead read;
        // Client mode, so the widget has to show page 1 and the getters have to answer from that
        // page.
        read.setAccessPointMode(false);
        read.setSsid(QStringLiteral("site"));
        read.setDhcp(true);
        read.setPort(4002);
        widget.setOffline(false);
        widget.loadFromAnalyzer(read);
        Vtl15CmgAnalyzerAdditionalInfo info;
        setWifiExternalEnabled(info, true);
        setWifiExternalAddress(info, QHostAddress(QStringLiteral("8.8.4.4")));
        setWifiExternalPort(info, 5005);
        // Adds the external address to what the analyzer delivered and leaves the rest alone:
        // port() is still 4002 afterwards, while externalPort() is 5005.
        widget.loadExternalAddress(info);
        QVERIFY(!widget.isAccessPointMode());
        QCOMPARE(child<QStackedWidget>(widget, "stackedWidget")->currentIndex(), 1);
        QCOMPARE(widget.ssid(), QStringLiteral("site"));
        // QCOMPARE needs both sides to have the same type, hence the casts of the port literals to
        // quint16.
        QCOMPARE(widget.port(), quint16(4002));
        QVERIFY(widget.isDhcpMode());
        QCOMPARE(widget.isExternalEnabled(), true);
        QCOMPARE(widget.externalIp(), QHostAddress(QStringLiteral("8.8.4.4")));
        QCOMPARE(widget.externalPort(), quint16(5005));
        QVERIFY(widget.validate());
    }

    // OK in client mode: online the SSID decides; offline only a checked and complete external
    // address lets the record be stored.
    void clientAcceptance_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<bool>("external");
        QTest::addColumn<int>("accepted");
        QTest::newRow("online, SSID") << false << "site" << false << 1;
        // The external address is checked here and OK is still refused: online it cannot stand in
        // for the SSID.
        QTest::newRow("online, no SSID") << false << "" << true << 0;
        QTest::newRow("offline, external address") << true << "" << true << 1;
        // The reverse case: offline, the SSID "site" does not help once the external address is
        // unchecked.
        QTest::newRow("offline, external unchecked") << true << "site" << false << 0;
    }
    void clientAcceptance()
    {
        QFETCH(bool, offline);
        QFETCH(QString, ssid);
        QFETCH(bool, external);
        QFETCH(int, accepted);
        VtlTest::RecordedMessages asked;
        Vtl::WiFiSettings widget;
        // Listening starts before the loads, so an accept signal raised by loading would upset the
        // count as well.
        QSignalSpy accepts(&widget, &Vtl::WiFiSettings::signalAccept);
        widget.clear();
        widget.setOffline(offline);
        Vtl15CmotWiFiConfigRead read;
        read.setAccessPointMode(false);
        read.setSsid(ssid);
        read.setPort(4002);
        // Supplies the mode and the SSID; the database record loaded afterwards supplies the
        // module and external addresses. Both carry port 4002, so the order of the two loads does
        // not show in port().
        widget.loadFromAnalyzer(read);
        Vtl15CmgAnalyzerAdditionalInfo info;
        setWifiAddress(info, QHostAddress(QStringLiteral("192.168.1.5")));
        setWifiPort(info, 4002);
        setWifiExternalEnabled(info, external);
        setWifiExternalAddress(info, QHostAddress(QStringLiteral("8.8.4.4")));
        // The highest port a quint16 can hold, which has to come back from externalPort()
        // unchanged.
        setWifiExternalPort(info, 65535);
        widget.loadFromDatabase(info);
        QCOMPARE(widget.moduleIp(), QHostAddress(QStringLiteral("192.168.1.5")));
        QCOMPARE(widget.port(), quint16(4002));
        QCOMPARE(widget.externalPort(), quint16(65535));
        child<QToolButton>(widget, "tb_ok")->click();
        QCOMPARE(accepts.count(), accepted);
        // A refused OK is silent too: the rows that expect no accept signal expect no message
        // either.
        QVERIFY(asked.ids().isEmpty());
    }

    // Online the OK tip names both targets; Cancel answers on the press already.
    void onlineTipAndCancelOnPress()
    {
        Vtl::WiFiSettings widget;
        widget.setOffline(false);
        QCOMPARE(child<QToolButton>(widget, "tb_ok")->toolTip(),
                 QStringLiteral("Save settings to the analyzer database and send them to the "
                                "analyzer"));
        QSignalSpy rejects(&widget, &Vtl::WiFiSettings::signalReject);
        // Press and release are sent separately to show which of them reports. The count is 1
        // after the press and must still be 1 after the release, so the release adds no second
        // signal.
        QTest::mousePress(child<QToolButton>(widget, "tb_cancel"), Qt::LeftButton);
        QCOMPARE(rejects.count(), 1);
        QTest::mouseRelease(child<QToolButton>(widget, "tb_cancel"), Qt::LeftButton);
        QCOMPARE(rejects.count(), 1);
    }
};

VTL_TEST_MAIN(TstWiFiSettings)
#include "tst_wifisettings.moc"
