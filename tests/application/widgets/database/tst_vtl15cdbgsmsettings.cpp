// ctest-labels: gui
#include "Vtl15CdbGsmSettings.h"
#include "VtlTest.h"

#include <QtGui/QValidator>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

// The GSM settings page: what the address, port and text fields let through, when OK is offered
// and signals, and which fields each presentation lets the user change.
class TstVtl15CdbGsmSettings : public QObject
{
    Q_OBJECT

    template <typename T>
    static T* child(Vtl15CdbGsmSettings& page, const QString& name)
    {
        return page.findChild<T*>(name);
    }
    static QLineEdit* field(Vtl15CdbGsmSettings& page, const char* name)
    {
        return child<QLineEdit>(page, QLatin1String(name));
    }
    // Writes the parts to le_ip_0, le_ip_1 and so on in list order. A list shorter than four
    // leaves the remaining fields as they were, so the tests pass four parts and use an empty
    // string for a missing octet.
    static void setAddress(Vtl15CdbGsmSettings& page, const QStringList& parts)
    {
        for (int i = 0; i < parts.size(); ++i)
            child<QLineEdit>(page, QStringLiteral("le_ip_%1").arg(i))->setText(parts.at(i));
    }

private slots:
    void typedText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // After 2 and 5 the next key would make 256, above the octet's limit of 255, so it is
        // dropped and 25 stays.
        QTest::newRow("octet stops before 256") << "le_ip_0"
                                                << "256"
                                                << "25";
        QTest::newRow("octet refuses letters") << "le_ip_1"
                                               << "1a2"
                                               << "12";
        QTest::newRow("APN of 63 bytes")
            << "le_apn" << QString(63, QLatin1Char('a')) << QString(63, QLatin1Char('a'));
        // Paired with the row above it to fix the limit from both sides: 63 letters stay whole and
        // the 64th is dropped.
        QTest::newRow("APN stops at 63 bytes")
            << "le_apn" << QString(64, QLatin1Char('a')) << QString(63, QLatin1Char('a'));
        QTest::newRow("user stops at 31 bytes")
            << "le_user" << QString(32, QLatin1Char('u')) << QString(31, QLatin1Char('u'));
        QTest::newRow("password stops at 31 bytes")
            << "le_password" << QString(32, QLatin1Char('p')) << QString(31, QLatin1Char('p'));
        // 6553 is still a port, but the last 6 would make 65536, one above the highest, so the
        // field stops at four digits.
        QTest::newRow("port stops before 65536") << "le_ip_port"
                                                 << "65536"
                                                 << "6553";
    }
    void typedText()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Vtl15CdbGsmSettings page;
        // The port is typed offline, the modem's texts online.
        page.setOffline(name == QLatin1String("le_ip_port"));
        // Shown before typing, so that the edit field can take the focus and its validator sees
        // each key as it would from a user.
        page.show();
        QLineEdit* edit = child<QLineEdit>(page, name);
        // Showing wrote the port back as "0".
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
    }

    // The APN's limit counts UTF-8 bytes: 31 two-byte characters fit, 32 do not.
    void apnCountsUtf8Bytes()
    {
        Vtl15CdbGsmSettings page;
        // Asks the validator directly, so the answer does not depend on the focus or on how
        // non-ASCII keys are simulated.
        const QValidator* validator = field(page, "le_apn")->validator();
        // U+00E9 takes two bytes in UTF-8, so 31 of them make 62 bytes, within the limit of 63,
        // and 32 make 64. A limit on characters would let both through.
        QString fits(31, QChar(0x00e9));
        QString tooLong(32, QChar(0x00e9));
        int position = 0;
        QCOMPARE(validator->validate(fits, position), QValidator::Acceptable);
        // Invalid is what makes a line edit refuse the key; Intermediate would let the overlong
        // text into the field.
        QCOMPARE(validator->validate(tooLong, position), QValidator::Invalid);
    }

    void acceptance_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QStringList>("address");
        QTest::addColumn<QString>("apn");
        QTest::addColumn<bool>("accepted");
        const QStringList full{"10", "0", "0", "7"};
        QTest::newRow("online, address and APN") << false << full << "internet" << true;
        // Online the address alone is not enough, while the row below accepts the same address and
        // empty APN offline.
        QTest::newRow("online, no APN") << false << full << "" << false;
        QTest::newRow("offline, address alone") << true << full << "" << true;
        // One empty octet out of four is enough to withhold OK, since the rest make no complete
        // address.
        QTest::newRow("offline, a field empty")
            << true << QStringList{"10", "", "0", "7"} << "" << false;
    }
    void acceptance()
    {
        QFETCH(bool, offline);
        QFETCH(QStringList, address);
        QFETCH(QString, apn);
        QFETCH(bool, accepted);
        Vtl15CdbGsmSettings page;
        // The presentation is chosen first because it decides whether the APN counts towards a
        // valid input.
        page.setOffline(offline);
        setAddress(page, address);
        // Works offline too, where the field is disabled: that blocks the user's input but not
        // setText().
        field(page, "le_apn")->setText(apn);
        QSignalSpy spy(&page, &Vtl15CdbGsmSettings::signalAccept);
        QCOMPARE(child<QToolButton>(page, QStringLiteral("tb_ok"))->isEnabled(), accepted);
        // The slot is called directly, so a refused input has to be stopped there as well and not
        // only by the disabled OK button.
        page.slotAccept();
        QCOMPARE(spy.count(), accepted ? 1 : 0);
    }

    void presentations_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("offline") << true;
        QTest::newRow("online") << false;
    }
    void presentations()
    {
        QFETCH(bool, offline);
        Vtl15CdbGsmSettings page;
        page.setOffline(offline);
        QCOMPARE(page.isOffline(), offline);
        // The two presentations open opposite parts of the page: offline the port can be edited,
        // online the three modem texts and the PIN button. Opening both at once would break one of
        // the two rows.
        QCOMPARE(field(page, "le_ip_port")->isReadOnly(), !offline);
        for (const char* name : {"le_apn", "le_user", "le_password"})
            QVERIFY2(field(page, name)->isEnabled() == !offline, name);
        QCOMPARE(child<QToolButton>(page, QStringLiteral("tb_pin"))->isEnabled(), !offline);
        QCOMPARE(child<QGroupBox>(page, QStringLiteral("groupBox"))->title(),
                 offline ? QStringLiteral("GSM settings (offline)")
                         : QStringLiteral("GSM settings"));
    }

    // Values in and out; a null address empties the fields; the password is the user's alone.
    void values()
    {
        Vtl15CdbGsmSettings page;
        // Filled before setValues(), which takes no password, to show that loading the other
        // values leaves the typed one alone.
        field(page, "le_password")->setText(QStringLiteral("secret"));
        page.setValues(QHostAddress(QStringLiteral("192.168.4.20")), 5001, QStringLiteral("apn"),
                       QStringLiteral("user"));
        QCOMPARE(page.address(), QHostAddress(QStringLiteral("192.168.4.20")));
        QCOMPARE(page.port(), quint16(5001));
        QCOMPARE(page.apn(), QStringLiteral("apn"));
        QCOMPARE(page.user(), QStringLiteral("user"));
        QCOMPARE(page.password(), QStringLiteral("secret"));
        // isHidden() tells whether this field itself was hidden. The page is not shown here, so
        // isVisible() would be false for the other address fields too and prove nothing.
        QVERIFY(field(page, "le_ip_4")->isHidden());

        page.setValues(QHostAddress(), 0, QStringLiteral("apn"), QString());
        QVERIFY(page.address().isNull());
        QVERIFY(field(page, "le_ip_0")->text().isEmpty());
        QVERIFY(!child<QToolButton>(page, QStringLiteral("tb_ok"))->isEnabled());
    }

    // An empty port reads as 0 and OK still takes it; showing the page writes the 0 back.
    void emptyPortReadsAsZero()
    {
        Vtl15CdbGsmSettings page;
        page.setOffline(true);
        setAddress(page, {"1", "2", "3", "4"});
        field(page, "le_ip_port")->clear();
        // An empty text is no number, and port() turns it into 0 instead of keeping the value it
        // had before.
        QCOMPARE(page.port(), quint16(0));
        QVERIFY(page.isInputValid());
        page.show();
        QCOMPARE(field(page, "le_ip_port")->text(), QStringLiteral("0"));
        // Only the port is rewritten on showing; the four octets entered before stay as they are.
        QCOMPARE(page.address(), QHostAddress(QStringLiteral("1.2.3.4")));
    }

    // An IPv6 address keeps only those of its first four groups that read as octets.
    void ipv6KeepsTheGroupsThatReadAsOctets()
    {
        Vtl15CdbGsmSettings page;
        page.setOffline(true);
        // The groups 1, 2, 3 and 4 fill the four octet fields and the groups 5 to 8 are dropped,
        // so the page then holds a complete address and offers OK.
        page.setValues(QHostAddress(QStringLiteral("1:2:3:4:5:6:7:8")), 4001, QString(), QString());
        QCOMPARE(page.address(), QHostAddress(QStringLiteral("1.2.3.4")));
        QVERIFY(child<QToolButton>(page, QStringLiteral("tb_ok"))->isEnabled());
        // The group 1ff is no octet, so the first field stays empty while 2, 3 and 4 could still
        // fill the others. With one octet missing there is no address and OK goes off, even though
        // the call before had filled the page completely.
        page.setValues(QHostAddress(QStringLiteral("1ff:2:3:4:5:6:7:8")), 4001, QString(),
                       QString());
        QVERIFY(field(page, "le_ip_0")->text().isEmpty());
        QVERIFY(page.address().isNull());
        QVERIFY(!child<QToolButton>(page, QStringLiteral("tb_ok"))->isEnabled());
    }

    // Each octet is the decimal number the field shows: a leading zero is no octal number.
    void octetsReadAsDecimals()
    {
        Vtl15CdbGsmSettings page;
        // Read as octal, 010 would become 8 and 08 would be no number at all. Read as decimals
        // they give 10 and 8, hence 192.168.10.8.
        setAddress(page, {"192", "168", "010", "08"});
        QCOMPARE(page.address(), QHostAddress(QStringLiteral("192.168.10.8")));
    }
};

// This page is tested without installing model modules, since its limits and presentations do not
// depend on the analyzer model.
VTL_TEST_MAIN(TstVtl15CdbGsmSettings)
#include "tst_vtl15cdbgsmsettings.moc"
