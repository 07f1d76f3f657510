// ctest-labels: gui
#include "Vtl15CdbWiFiSettings.h"
#include "Vtl15CwgIPv4Edit.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

using namespace Vtl15;

// The client page of the Wi-Fi settings: what validation asks for in each presentation, which
// fields the user may change, the port shown for 0, and the length limits while typing.
class TstVtl15CdbWiFiSettings : public QObject
{
    Q_OBJECT

    template <typename T>
    static T* child(Vtl15CdbWiFiSettings& page, const char* name)
    {
        // Finds a widget by its object name. T may be a base class, so QWidget serves when only
        // the enabled state matters. For an unknown name or a wrong type findChild returns null.
        return page.findChild<T*>(QLatin1String(name));
    }

private slots:
    // Online, validation depends on the SSID alone; offline, it depends on the external address
    // alone and the SSID is ignored.
    void validation_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<bool>("external");
        QTest::addColumn<QString>("externalIp");
        QTest::addColumn<bool>("valid");
        QTest::newRow("online with an SSID") << false << "net" << false << "" << true;
        // A complete external address does not make up for a missing SSID while online.
        QTest::newRow("online without an SSID") << false << "" << true << "1.2.3.4" << false;
        // Offline, the address counts only if its box is checked, and the SSID given here does not
        // help.
        QTest::newRow("offline, external unchecked")
            << true << "net" << false << "1.2.3.4" << false;
        QTest::newRow("offline, external incomplete") << true << "" << true << "" << false;
        QTest::newRow("offline, external complete") << true << "" << true << "1.2.3.4" << true;
    }
    void validation()
    {
        QFETCH(bool, offline);
        QFETCH(QString, ssid);
        QFETCH(bool, external);
        QFETCH(QString, externalIp);
        QFETCH(bool, valid);
        Vtl15CdbWiFiSettings page;
        page.setOffline(offline);
        child<QLineEdit>(page, "le_ssid")->setText(ssid);
        // An empty text gives a null QHostAddress, which is how the incomplete case is made. The
        // port is the same valid number in each row, so it never decides the result.
        page.setExternalAddress(external, QHostAddress(externalIp), 4002);
        QCOMPARE(page.validate(), valid);
    }

    // Offline only the external-address check box and, while it is checked, the external
    // address and port can be changed.
    void offlineLeavesTheExternalAddress()
    {
        Vtl15CdbWiFiSettings page;
        page.setOffline(true);
        page.setExternalAddress(true, QHostAddress(QStringLiteral("1.2.3.4")), 4002);
        // Called after both setters, so that the title and the enabled states checked below
        // reflect the offline flag as well as the external address.
        page.slotUpdateContents();
        QVERIFY(child<QGroupBox>(page, "groupBox")->title().endsWith(QStringLiteral("(offline)")));
        // The widget name is passed as the failure message, because the line alone would not tell
        // which field of the loop failed.
        for (const char* name : {"le_ssid", "le_key", "le_port"})
            QVERIFY2(!child<QWidget>(page, name)->isEnabled(), name);
        for (const char* name : {"cb_key_refresh", "rb_dhcp_auto", "rb_dhcp_manual", "edit_ip",
                                 "edit_netmask", "edit_gateway"})
            QVERIFY2(!child<QWidget>(page, name)->isEnabled(), name);
        for (const char* name : {"cb_ext_ip", "edit_ext_ip", "le_ext_port"})
            QVERIFY2(child<QWidget>(page, name)->isEnabled(), name);
        // Unchecking the box must close the two fields at once, without another call of
        // slotUpdateContents.
        child<QCheckBox>(page, "cb_ext_ip")->setChecked(false);
        QVERIFY(!child<QWidget>(page, "edit_ext_ip")->isEnabled());
        QVERIFY(!child<QWidget>(page, "le_ext_port")->isEnabled());
    }

    void analyzerSettings()
    {
        Vtl15CdbWiFiSettings page;
        // The page is first given a ticked key refresh and an old key, so the checks below prove
        // that loading analyzer settings clears both and does not merely find them empty.
        child<QCheckBox>(page, "cb_key_refresh")->setChecked(true);
        child<QLineEdit>(page, "le_key")->setText(QStringLiteral("old key"));
        page.setAnalyzerSettings(0, QStringLiteral("net"), false,
                                 QHostAddress(QStringLiteral("10.0.0.2")),
                                 QHostAddress(QStringLiteral("255.255.255.0")),
                                 QHostAddress(QStringLiteral("10.0.0.1")));
        // Port 0 is shown as an empty field and not as "0", and the empty field reads back as 0.
        QVERIFY(child<QLineEdit>(page, "le_port")->text().isEmpty());
        QCOMPARE(page.port(), quint16(0));
        QCOMPARE(page.ssid(), QStringLiteral("net"));
        QVERIFY(!page.keyRefresh());
        QVERIFY(page.key().isEmpty());
        QVERIFY(!page.isDhcpMode());
        QCOMPARE(page.netMask(), QHostAddress(QStringLiteral("255.255.255.0")));
        // Manual addressing online: the address editors are open, the key is not.
        QVERIFY(child<QWidget>(page, "edit_ip")->isEnabled());
        // The key field opens only with the key refresh box, which the loading has just unchecked.
        QVERIFY(!child<QWidget>(page, "le_key")->isEnabled());
    }

    // The last column is the number of characters left in the field. The long texts are one over
    // the limit and consist of ASCII letters, so characters and bytes are the same count.
    void typedLengths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        QTest::newRow("SSID of 33 bytes") << "le_ssid" << QString(34, QLatin1Char('s')) << 33;
        QTest::newRow("key of 63 bytes") << "le_key" << QString(64, QLatin1Char('k')) << 63;
        // The fifth digit would take the value above 65535, so it is refused and "6553" stays, 4
        // characters. The next row shows that the highest port itself can be typed in full.
        QTest::newRow("external port") << "le_ext_port"
                                       << "65536" << 4;
        QTest::newRow("external port of 65535") << "le_ext_port"
                                                << "65535" << 5;
        // Zero is no valid external port and is refused as it is typed, which leaves the field
        // empty.
        QTest::newRow("external port zero") << "le_ext_port"
                                            << "0" << 0;
        QTest::newRow("external port letter") << "le_ext_port"
                                              << "4a" << 1;
    }
    void typedLengths()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(int, kept);
        Vtl15CdbWiFiSettings page;
        page.show();
        // The key and the external port are closed until their boxes are checked, and a disabled
        // QLineEdit takes no keys, so each of those rows would end with an empty field.
        child<QCheckBox>(page, "cb_key_refresh")->setChecked(true);
        child<QCheckBox>(page, "cb_ext_ip")->setChecked(true);
        auto* edit = page.findChild<QLineEdit*>(name);
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text().size(), kept);
    }
};

VTL_TEST_MAIN(TstVtl15CdbWiFiSettings)
#include "tst_vtl15cdbwifisettings.moc"
