/*
 * Writes and reads the Wi-Fi settings that free functions keep as texts under fixed keys in a
 * Vtl15CmgAnalyzerAdditionalInfo. One test goes through the setters and checks keys, raw texts,
 * flags and getters together. Others store raw texts directly, so that the getters meet values the
 * setters would not write. The rest covers the decision whether the external access is usable and
 * how the store itself treats absent, replaced and copied items.
 */
#include "Vtl15AnalyzerWifi.h"
#include "Vtl15BoolText.h"
#include "VtlTest.h"

using Vtl15::Vtl15CmgAnalyzerAdditionalInfo;

class TstVtl15AnalyzerWifi : public QObject
{
    Q_OBJECT

private slots:
    void roundTripsAllKeys()
    {
        Vtl15CmgAnalyzerAdditionalInfo info;
        Vtl15::setWifiAddress(info, QHostAddress(QStringLiteral("192.168.4.1")));
        Vtl15::setWifiPort(info, 4001);
        Vtl15::setWifiAccessPointMode(info, true);
        Vtl15::setWifiExternalEnabled(info, true);
        Vtl15::setWifiExternalAddress(info, QHostAddress(QStringLiteral("2001:db8::7")));
        Vtl15::setWifiExternalPort(info, 65535);

        // The keys come back sorted, not in the order of the calls above, where the address was
        // set first.
        QCOMPARE(info.keys(),
                 QStringList({"wifi.accesspoint.mode", "wifi.ext.enabled", "wifi.ext.ip",
                              "wifi.ext.port", "wifi.ip", "wifi.port"}));
        QCOMPARE(info.text("wifi.ip"), QStringLiteral("192.168.4.1"));
        QCOMPARE(info.text("wifi.port"), QStringLiteral("4001"));
        QCOMPARE(info.text("wifi.accesspoint.mode"), QStringLiteral("TRUE"));
        QCOMPARE(info.text("wifi.ext.enabled"), QStringLiteral("TRUE"));
        QCOMPARE(info.text("wifi.ext.ip"), QStringLiteral("2001:db8::7"));
        QCOMPARE(info.text("wifi.ext.port"), QStringLiteral("65535"));
        // Only the local address carries the flag.
        for (const QString& key : info.keys())
            QCOMPARE(info.flag(key), key == QLatin1String("wifi.ip"));

        QCOMPARE(Vtl15::wifiAddress(info), QHostAddress(QStringLiteral("192.168.4.1")));
        QCOMPARE(Vtl15::wifiPort(info), quint16(4001));
        QVERIFY(Vtl15::isWifiAccessPointMode(info));
        QVERIFY(Vtl15::isWifiExternalEnabled(info));
        QCOMPARE(Vtl15::wifiExternalAddress(info), QHostAddress(QStringLiteral("2001:db8::7")));
        QCOMPARE(Vtl15::wifiExternalPort(info), quint16(65535));
        QVERIFY(Vtl15::isWifiExternalUsable(info));

        // Setting a value again replaces the stored text; switching off writes "FALSE" and does
        // not remove the key.
        Vtl15::setWifiAccessPointMode(info, false);
        QCOMPARE(info.text("wifi.accesspoint.mode"), QStringLiteral("FALSE"));
        QVERIFY(!Vtl15::isWifiAccessPointMode(info));
    }

    void readsStoredTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("flag");
        QTest::newRow("absent") << QString() << 0 << false;
        // 65537 is 0x10001, and its lower 16 bits are 1. The number is cut to the port's width,
        // not refused.
        QTest::newRow("kept to 16 bits") << "65537" << 1 << false;
        QTest::newRow("not a number") << "abc" << 0 << false;
        // Cutting -1 to 16 bits would give 65535; the expected 0 shows that a signed text counts
        // as no number.
        QTest::newRow("negative") << "-1" << 0 << false;
        // Only the exact text "TRUE" switches a flag on. This spelling, "True" and "1" all read as
        // false.
        QTest::newRow("lower-case true") << "true" << 0 << false;
        QTest::newRow("capitalised true") << "True" << 0 << false;
        QTest::newRow("digit one") << "1" << 1 << false;
        QTest::newRow("TRUE") << "TRUE" << 0 << true;
    }

    void readsStoredTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, port);
        QFETCH(bool, flag);
        Vtl15CmgAnalyzerAdditionalInfo info;
        // A null text stands for a missing key, so the store stays empty and the getters have to
        // answer from nothing.
        if (!text.isNull()) {
            // One text goes under all six keys, so each row checks both ports and both switches
            // against the same expectation. The address keys are filled too but not read here.
            for (const char* key : {"wifi.ip", "wifi.port", "wifi.accesspoint.mode",
                                    "wifi.ext.enabled", "wifi.ext.ip", "wifi.ext.port"})
                info.setItem(QString::fromLatin1(key), text, false);
        }
        QCOMPARE(Vtl15::wifiPort(info), quint16(port));
        QCOMPARE(Vtl15::wifiExternalPort(info), quint16(port));
        QCOMPARE(Vtl15::isWifiAccessPointMode(info), flag);
        QCOMPARE(Vtl15::isWifiExternalEnabled(info), flag);
        QCOMPARE(Vtl15::textToBool(text), flag);
    }

    void readsMalformedAddressesAsNull_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << QString();
        QTest::newRow("empty") << QString("");
        // One octet exceeds 255, so the text is no IPv4 address. The getter returns a null address
        // and reports no error, which callers have to check with isNull().
        QTest::newRow("octet too large") << QString("300.1.1.1");
        QTest::newRow("words") << QString("analyzer");
    }

    void readsMalformedAddressesAsNull()
    {
        QFETCH(QString, text);
        Vtl15CmgAnalyzerAdditionalInfo info;
        if (!text.isNull()) {
            info.setItem("wifi.ip", text, true);
            info.setItem("wifi.ext.ip", text, false);
        }
        QVERIFY(Vtl15::wifiAddress(info).isNull());
        QVERIFY(Vtl15::wifiExternalAddress(info).isNull());
    }

    void decidesExternalSetup_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("address");
        QTest::addColumn<quint16>("port");
        QTest::addColumn<bool>("usable");
        // Only this row meets all three conditions; each of the following rows takes away exactly
        // one of them: the switch, the address or the port.
        QTest::newRow("complete") << true << "10.0.0.2" << quint16(80) << true;
        QTest::newRow("disabled") << false << "10.0.0.2" << quint16(80) << false;
        QTest::newRow("no address") << true << "" << quint16(80) << false;
        QTest::newRow("no port") << true << "10.0.0.2" << quint16(0) << false;
    }

    void decidesExternalSetup()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, address);
        QFETCH(quint16, port);
        QFETCH(bool, usable);
        Vtl15CmgAnalyzerAdditionalInfo info;
        Vtl15::setWifiExternalEnabled(info, enabled);
        Vtl15::setWifiExternalAddress(info, QHostAddress(address));
        Vtl15::setWifiExternalPort(info, port);
        QCOMPARE(Vtl15::isWifiExternalUsable(info), usable);
        // With true as first argument, setup is needed exactly when the external access is not
        // usable. With false it is not needed, whatever the store holds.
        QCOMPARE(Vtl15::needsWifiExternalSetup(true, info), !usable);
        QVERIFY(!Vtl15::needsWifiExternalSetup(false, info));
    }

    void additionalInfoAnswersAbsentKeys()
    {
        Vtl15CmgAnalyzerAdditionalInfo info;
        QVERIFY(info.text("port").isNull());
        QVERIFY(!info.flag("port"));
        info.setItem("port", "5020", true);
        // A second setItem under the same key replaces text and flag together, so the earlier true
        // does not survive.
        info.setItem("port", "5021", false);
        QCOMPARE(info.text("port"), QStringLiteral("5021"));
        QVERIFY(!info.flag("port"));
        // Copies are independent values: an item added to info afterwards must not appear in the
        // copy.
        const Vtl15CmgAnalyzerAdditionalInfo copy = info;
        info.setItem("gsmModemState", "1", true);
        QCOMPARE(copy.keys(), QStringList{"port"});
        QCOMPARE(info.keys(), QStringList({"gsmModemState", "port"}));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15AnalyzerWifi)
#include "tst_vtl15analyzerwifi.moc"
