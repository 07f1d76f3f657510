// The GSM, SIM and Wi-Fi payloads of the R35 family: data connection with both address families,
// APN password, SMS alarm list, SIM PIN, PUK and PIN change, the R64 Wi-Fi settings and the GSM
// status answer, with their field widths and every wrong length.

#include "GsmStatus.h"
#include "GsmStatusSerializer.h"
#include "Vtl15CmsR35ApnPassword.h"
#include "Vtl15CmsR35GsmAlarmList.h"
#include "Vtl15CmsR35GsmConfiguration.h"
#include "Vtl15CmsR35SimCardPinChange.h"
#include "Vtl15CmsR35UnlockSimCard.h"
#include "Vtl15CmsR64WiFiConfiguration.h"
#include "Vtl15CssR35msApnPassword_Entire.h"
#include "Vtl15CssR35msGsmAlarmList_Entire.h"
#include "Vtl15CssR35msGsmConfiguration_Entire.h"
#include "Vtl15CssR35msSimCardPinChange_Entire.h"
#include "Vtl15CssR35msSimCardPin_Entire.h"
#include "Vtl15CssR35msUnlockSimCard_Entire.h"
#include "Vtl15CssR64msWiFiConfiguration_Entire.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstR35GsmCodecs : public QObject
{
    Q_OBJECT

private slots:
    void gsmConfigurationIpv4();
    void gsmConfigurationIpv6();
    void gsmConfigurationFamilyIsBitZero_data();
    void gsmConfigurationFamilyIsBitZero();
    void gsmConfigurationWithoutAddress();
    void longApnIsShortened();
    void apnPassword();
    void alarmList();
    void alarmListFailures();
    void simCodes();
    void wifiConfiguration();
    void wifiMac();
    void wifiFlagBits_data();
    void wifiFlagBits();
    void gsmStatus();
    void gsmStatusOfShortAnswer_data();
    void gsmStatusOfShortAnswer();
};

void TstR35GsmCodecs::gsmConfigurationIpv4()
{
    Vtl15CmsR35GsmConfiguration configuration;
    configuration.setAddress(QHostAddress(QStringLiteral("192.168.1.10")));
    configuration.setApn(QStringLiteral("internet"));
    configuration.setUsername(QStringLiteral("user"));
    QByteArray written;
    QCOMPARE(Vtl15CssR35msGsmConfiguration_Entire(&configuration).serialize(written), Status_Ok);
    QCOMPARE(written.size(), 113);
    QCOMPARE(written.left(17), QByteArray::fromHex("00c0a8010a") + QByteArray(12, '\0'));
    QCOMPARE(written.mid(17, 9), QByteArray("internet\0", 9));
    QCOMPARE(written.mid(81, 5), QByteArray("user\0", 5));

    Vtl15CmsR35GsmConfiguration read;
    QCOMPARE(Vtl15CssR35msGsmConfiguration_Entire(&read).deserialize(written), Status_Ok);
    QVERIFY(read == configuration);
    QCOMPARE(Vtl15CssR35msGsmConfiguration_Entire(&read).deserialize(written.left(112)),
             Status_SizeInvalid);
}

void TstR35GsmCodecs::gsmConfigurationIpv6()
{
    Vtl15CmsR35GsmConfiguration configuration;
    configuration.setAddress(QHostAddress(QStringLiteral("2001:db8::1")));
    QByteArray written;
    QCOMPARE(Vtl15CssR35msGsmConfiguration_Entire(&configuration).serialize(written), Status_Ok);
    QCOMPARE(written.left(17), QByteArray::fromHex("0120010db8000000000000000000000001"));
    Vtl15CmsR35GsmConfiguration read;
    QCOMPARE(Vtl15CssR35msGsmConfiguration_Entire(&read).deserialize(written), Status_Ok);
    QCOMPARE(read.address(), configuration.address());
}

void TstR35GsmCodecs::gsmConfigurationFamilyIsBitZero_data()
{
    QTest::addColumn<char>("family");
    QTest::addColumn<int>("protocol");
    QTest::newRow("0x80") << char(0x80) << int(QAbstractSocket::IPv4Protocol);
    QTest::newRow("0x81") << char(0x81) << int(QAbstractSocket::IPv6Protocol);
}

void TstR35GsmCodecs::gsmConfigurationFamilyIsBitZero()
{
    QFETCH(char, family);
    QFETCH(int, protocol);
    QByteArray answer(113, '\0');
    answer[0] = family;
    answer[1] = char(10);
    Vtl15CmsR35GsmConfiguration read;
    QCOMPARE(Vtl15CssR35msGsmConfiguration_Entire(&read).deserialize(answer), Status_Ok);
    QCOMPARE(int(read.address().protocol()), protocol);
}

void TstR35GsmCodecs::gsmConfigurationWithoutAddress()
{
    Vtl15CmsR35GsmConfiguration configuration;
    QByteArray written("untouched");
    QCOMPARE(Vtl15CssR35msGsmConfiguration_Entire(&configuration).serialize(written),
             Status_ArgumentInvalid);
    configuration.setAddress(QHostAddress::Any);
    QCOMPARE(Vtl15CssR35msGsmConfiguration_Entire(&configuration).serialize(written),
             Status_ArgumentInvalid);
    QCOMPARE(written, QByteArray("untouched"));
}

void TstR35GsmCodecs::longApnIsShortened()
{
    Vtl15CmsR35GsmConfiguration configuration;
    configuration.setAddress(QHostAddress(QStringLiteral("10.0.0.1")));
    configuration.setApn(QString(70, QLatin1Char('a')));
    QByteArray written;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("String will be truncated"));
    for (int i = 0; i < 6; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("String will be truncated"));
    QCOMPARE(Vtl15CssR35msGsmConfiguration_Entire(&configuration).serialize(written), Status_Ok);
    QCOMPARE(written.size(), 113);
    QCOMPARE(written.mid(17, 64), QByteArray(63, 'a') + '\0');
}

void TstR35GsmCodecs::apnPassword()
{
    Vtl15CmsR35ApnPassword password;
    password.setPassword(QStringLiteral("secret"));
    QByteArray written;
    QCOMPARE(Vtl15CssR35msApnPassword_Entire(&password).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray("secret") + QByteArray(26, '\0'));
    Vtl15CmsR35ApnPassword read;
    QCOMPARE(Vtl15CssR35msApnPassword_Entire(&read).deserialize(written), Status_Ok);
    QVERIFY(read == password);
    QCOMPARE(Vtl15CssR35msApnPassword_Entire(&read).deserialize(written + '\0'),
             Status_SizeInvalid);
}

void TstR35GsmCodecs::alarmList()
{
    Vtl15CmsR35GsmAlarmList list;
    list.setNumber(0, QStringLiteral("+48123456789"));
    list.setActive(0, true);
    list.setNumber(2, QStringLiteral("600100200"));
    list.setActive(2, true);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msGsmAlarmList_Entire(&list).serialize(written), Status_Ok);
    QCOMPARE(written.size(), 81);
    QCOMPARE(int(written.at(0)), 0x05);
    QCOMPARE(written.mid(1, 20), QByteArray("+48123456789") + QByteArray(8, '\0'));
    QCOMPARE(written.mid(41, 9), QByteArray("600100200"));

    Vtl15CmsR35GsmAlarmList read;
    QCOMPARE(Vtl15CssR35msGsmAlarmList_Entire(&read).deserialize(written), Status_Ok);
    QVERIFY(read == list);
}

void TstR35GsmCodecs::alarmListFailures()
{
    Vtl15CmsR35GsmAlarmList list;
    QByteArray written("untouched");
    list.setCount(3);
    QCOMPARE(Vtl15CssR35msGsmAlarmList_Entire(&list).serialize(written), Status_SizeInvalid);
    list.setCount(5);
    QCOMPARE(Vtl15CssR35msGsmAlarmList_Entire(&list).serialize(written), Status_ArgumentInvalid);
    list.setCount(4);
    list.setNumber(1, QString(21, QLatin1Char('1')));
    QTest::ignoreMessage(QtWarningMsg, "serialized size 21 exceeds specified width 20");
    QCOMPARE(Vtl15CssR35msGsmAlarmList_Entire(&list).serialize(written), Status_ArgumentInvalid);
    QCOMPARE(written, QByteArray("untouched"));

    Vtl15CmsR35GsmAlarmList read;
    read.setNumber(0, QStringLiteral("kept"));
    QByteArray answer(81, '\0');
    answer[0] = char(0x10);
    QCOMPARE(Vtl15CssR35msGsmAlarmList_Entire(&read).deserialize(answer), Status_ArgumentInvalid);
    QCOMPARE(read.number(0), QStringLiteral("kept"));
    QCOMPARE(Vtl15CssR35msGsmAlarmList_Entire(&read).deserialize(answer.left(80)),
             Status_SizeInvalid);
}

void TstR35GsmCodecs::simCodes()
{
    Vtl15CmsR35SimCardPin pin;
    pin.setPin(QStringLiteral("12345678"));
    QByteArray written;
    QCOMPARE(Vtl15CssR35msSimCardPin_Entire(&pin).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray("12345678"));
    pin.setPin(QStringLiteral("123456789"));
    QTest::ignoreMessage(QtWarningMsg, "serialized size 9 exceeds specified width 8");
    QCOMPARE(Vtl15CssR35msSimCardPin_Entire(&pin).serialize(written), Status_ArgumentInvalid);
    QCOMPARE(Vtl15CssR35msSimCardPin_Entire(&pin).deserialize("1234567"), Status_SizeInvalid);

    Vtl15CmsR35SimCardPinChange change;
    change.setOldPin(QStringLiteral("1111"));
    change.setNewPin(QStringLiteral("2222"));
    QCOMPARE(Vtl15CssR35msSimCardPinChange_Entire(&change).serialize(written), Status_Ok);
    QCOMPARE(written,
             QByteArray("2222\0\0\0\0"
                        "1111\0\0\0\0",
                        16));
    Vtl15CmsR35SimCardPinChange readChange;
    QCOMPARE(Vtl15CssR35msSimCardPinChange_Entire(&readChange).deserialize(written), Status_Ok);
    QVERIFY(readChange == change);

    Vtl15CmsR35UnlockSimCard unlock;
    Vtl15CmsR35SimCardPuk puk;
    puk.setPuk(QStringLiteral("87654321"));
    unlock.setPuk(puk);
    pin.setPin(QStringLiteral("4321"));
    unlock.setPin(pin);
    QCOMPARE(Vtl15CssR35msUnlockSimCard_Entire(&unlock).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray("876543214321\0\0\0\0", 16));
    Vtl15CmsR35UnlockSimCard readUnlock;
    QCOMPARE(Vtl15CssR35msUnlockSimCard_Entire(&readUnlock).deserialize(written), Status_Ok);
    QVERIFY(readUnlock == unlock);
    QCOMPARE(Vtl15CssR35msUnlockSimCard_Entire(&readUnlock).deserialize(written.left(15)),
             Status_SizeInvalid);
}

void TstR35GsmCodecs::wifiConfiguration()
{
    Vtl15CmsR64WiFiConfiguration configuration;
    configuration.setSsid(QStringLiteral("analyzers"));
    configuration.setKey(QStringLiteral("wpa-key"));
    configuration.setDhcpMode(true);
    configuration.setAccessPointMode(true);
    configuration.setModuleIp(QHostAddress(QStringLiteral("10.0.71.1")));
    configuration.setNetMask(QHostAddress(QStringLiteral("255.255.255.0")));
    configuration.setGateway(QHostAddress(QStringLiteral("2001:db8::1")));
    configuration.setModuleSocket(4002);
    QByteArray written;
    QCOMPARE(Vtl15CssR64msWiFiConfiguration_Entire(&configuration).serialize(written), Status_Ok);
    QCOMPARE(written.size(), 119);
    QCOMPARE(written.left(10), QByteArray("analyzers\0", 10));
    QCOMPARE(written.mid(34, 8), QByteArray("wpa-key\0", 8));
    QCOMPARE(int(written.at(98)), 0x05);
    QCOMPARE(written.mid(99, 12), QByteArray::fromHex("0a004701ffffff0000000000"));
    QCOMPARE(written.mid(111, 2), QByteArray::fromHex("a20f"));
    QCOMPARE(written.mid(113), QByteArray(6, '\0'));

    Vtl15CmsR64WiFiConfiguration read;
    QCOMPARE(Vtl15CssR64msWiFiConfiguration_Entire(&read).deserialize(written), Status_Ok);
    QVERIFY(read.accessPointMode());
    QVERIFY(read.moduleMac().isNull());
    QCOMPARE(read.gateway(), QHostAddress(QStringLiteral("0.0.0.0")));
    // Records differing only in the access-point mode are equal.
    read.setAccessPointMode(false);
    read.setGateway(configuration.gateway());
    QVERIFY(read == configuration);
    QCOMPARE(Vtl15CssR64msWiFiConfiguration_Entire(&read).deserialize(written.left(118)),
             Status_SizeInvalid);

    // A network named with a letter outside Latin-1 is refused, not joined under another name.
    configuration.setSsid(QStringLiteral("Biuro_\u0141\u00f3d\u017a"));
    QTest::ignoreMessage(QtWarningMsg, "text holds a character outside Latin-1");
    QTest::ignoreMessage(QtWarningMsg,
                         "unable to write Wi-Fi text. status: Status_ArgumentInvalid");
    written = "untouched";
    QCOMPARE(Vtl15CssR64msWiFiConfiguration_Entire(&configuration).serialize(written),
             Status_ArgumentInvalid);
    QCOMPARE(written, QByteArray("untouched"));

    configuration.setSsid(QString(35, QLatin1Char('s')));
    QTest::ignoreMessage(QtWarningMsg, "serialized size 35 exceeds specified width 34");
    QTest::ignoreMessage(QtWarningMsg,
                         "unable to write Wi-Fi text. status: Status_ArgumentInvalid");
    QCOMPARE(Vtl15CssR64msWiFiConfiguration_Entire(&configuration).serialize(written),
             Status_ArgumentInvalid);
}

void TstR35GsmCodecs::wifiMac()
{
    Vtl15CmsR64WiFiConfiguration configuration;
    configuration.setModuleMac(QByteArray::fromHex("001122aabbff"));
    QByteArray written;
    QCOMPARE(Vtl15CssR64msWiFiConfiguration_Entire(&configuration).serialize(written), Status_Ok);
    QCOMPARE(written.mid(113), QByteArray::fromHex("001122aabbff"));
    Vtl15CmsR64WiFiConfiguration read;
    QCOMPARE(Vtl15CssR64msWiFiConfiguration_Entire(&read).deserialize(written), Status_Ok);
    QCOMPARE(read.moduleMac(), QByteArray::fromHex("001122aabbff"));
    configuration.setModuleMac(QByteArray::fromHex("001122aabbff00"));
    QCOMPARE(Vtl15CssR64msWiFiConfiguration_Entire(&configuration).serialize(written),
             Status_ArgumentInvalid);
}

// Each Wi-Fi switch alone at its bit of byte 98: DHCP, key refresh, access point.
void TstR35GsmCodecs::wifiFlagBits_data()
{
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<bool>("keyRefresh");
    QTest::addColumn<bool>("accessPoint");
    QTest::addColumn<int>("flags");
    QTest::newRow("DHCP") << true << false << false << 0x01;
    QTest::newRow("key refresh") << false << true << false << 0x02;
    QTest::newRow("access point") << false << false << true << 0x04;
    QTest::newRow("none") << false << false << false << 0x00;
}

void TstR35GsmCodecs::wifiFlagBits()
{
    QFETCH(bool, dhcp);
    QFETCH(bool, keyRefresh);
    QFETCH(bool, accessPoint);
    QFETCH(int, flags);
    Vtl15CmsR64WiFiConfiguration configuration;
    configuration.setDhcpMode(dhcp);
    configuration.setKeyRefresh(keyRefresh);
    configuration.setAccessPointMode(accessPoint);
    QByteArray written;
    QCOMPARE(Vtl15CssR64msWiFiConfiguration_Entire(&configuration).serialize(written), Status_Ok);
    QCOMPARE(int(quint8(written.at(98))), flags);
    // Bits 3 to 7 are ignored on reading.
    written[98] = char(flags | 0xF8);
    Vtl15CmsR64WiFiConfiguration read;
    QCOMPARE(Vtl15CssR64msWiFiConfiguration_Entire(&read).deserialize(written), Status_Ok);
    QCOMPARE(read.dhcpMode(), dhcp);
    QCOMPARE(read.keyRefresh(), keyRefresh);
    QCOMPARE(read.accessPointMode(), accessPoint);
}

void TstR35GsmCodecs::gsmStatus()
{
    GsmStatus status;
    QCOMPARE(GsmStatusSerializer(&status).deserialize(QByteArray::fromHex("02") + "Plus"
                                                      + QByteArray::fromHex("0000"
                                                                            "03"
                                                                            "01000000")),
             Status_Ok);
    QCOMPARE(status.state(), 2);
    QCOMPARE(status.networkOperator(), std::string("Plus"));
    QCOMPARE(status.level(), 3);
    QCOMPARE(status.flags(), 1u);
    // A name filling its six bytes ends there, not in the level byte.
    QCOMPARE(GsmStatusSerializer(&status).deserialize(QByteArray::fromHex("01") + "Orange"
                                                      + QByteArray::fromHex("05"
                                                                            "00000000")),
             Status_Ok);
    QCOMPARE(status.networkOperator(), std::string("Orange"));
    QCOMPARE(status.level(), 5);
    QByteArray written("x");
    QCOMPARE(GsmStatusSerializer(&status).serialize(written), Status_Ok);
    QVERIFY(written.isEmpty());
}

void TstR35GsmCodecs::gsmStatusOfShortAnswer_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("eleven") << 11;
}

void TstR35GsmCodecs::gsmStatusOfShortAnswer()
{
    QFETCH(int, size);
    GsmStatus status;
    status.setState(9);
    QCOMPARE(GsmStatusSerializer(&status).deserialize(QByteArray(size, '\x01')),
             Status_SizeInvalid);
    QCOMPARE(status.state(), 9);
}

VTL_TEST_MAIN_CORE(TstR35GsmCodecs)
#include "tst_r35gsmcodecs.moc"
