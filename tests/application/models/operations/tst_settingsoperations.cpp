/*
 * Checks how the settings operations behave as plain values: equality, the option map, the alarm
 * list, the text output and the conversion of codes. Most checks are data driven: a slot ending in
 * _data stores operations or their texts as rows, and Qt Test then runs the slot of the same name
 * once per row. Operations travel through the rows as shared pointers to a const base, so one
 * column can hold different classes and pair them through isEqual. The conversion of codes is
 * checked together with what it logs, by swapping the message handler for the life of one object.
 */
#include "GetDateTimeTelegram.h"
#include "ReadSettingsTelegram.h"
#include "Vtl15CmotAnalyzerCodeWrite.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmotAnalyzerLanguageRead.h"
#include "Vtl15CmotAnalyzerLanguageWrite.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15CmotAnalyzerSettingsWrite.h"
#include "Vtl15CmotGsmApnConfigRead.h"
#include "Vtl15CmotGsmApnConfigWrite.h"
#include "Vtl15CmotKeyboardCodeWrite.h"
#include "Vtl15CmotPortSettingsGet.h"
#include "Vtl15CmotPortSettingsSet.h"
#include "Vtl15CmotSMSAlarmRead.h"
#include "Vtl15CmotSMSAlarmWrite.h"
#include "Vtl15CmotSimCardPinChange.h"
#include "Vtl15CmotSimCardPinEnter.h"
#include "Vtl15CmotSimCardUnlock.h"
#include "Vtl15CmotWiFiConfigRead.h"
#include "Vtl15CmotWiFiConfigWrite.h"
#include "VtlTest.h"
#include "WriteSelectedSettingsTelegram.h"
#include "WriteSettingsTelegram.h"

#include <QtSerialPort/QSerialPort>

#include <memory>

using namespace Vtl15;

namespace {

using Operation = std::shared_ptr<const Vtl15Imo>;

// Passes its arguments to the constructor of T and returns the result as a pointer to the const
// base. Use it where the constructor alone sets the wanted state.
template <typename T, typename... Args>
Operation make(Args&&... args)
{
    return std::make_shared<const T>(std::forward<Args>(args)...);
}

// Covers state that is reached through setters: it builds a default T, lets the callable edit it
// and hands it out as const. The callable may take T itself or a base of T, so one edit can serve
// a read and a write class.
template <typename T, typename Change>
Operation changed(Change change)
{
    // The object has to stay non-const until the edit is done; the return statement converts it to
    // the const pointer.
    auto operation = std::make_shared<T>();
    change(*operation);
    return operation;
}

// The index counts from zero, so point(0) is the point that the row names call 1.
Vtl15CmgMeasurementPointNumber point(int index)
{
    return Vtl15CmgMeasurementPointNumber(index);
}

// The text of every message written while it lives.
class MessageLog
{
public:
    // Qt takes a bare function pointer as handler, which cannot carry an object, so the text and
    // the previous handler are static. Keep one instance alive at a time: a nested one would clear
    // the shared text and store handle itself as the previous handler.
    MessageLog()
    {
        // The static text outlives each object, so what an earlier row logged has to go before the
        // new handler starts to collect.
        s_text.clear();
        s_previous = qInstallMessageHandler(&MessageLog::handle);
    }
    ~MessageLog() { qInstallMessageHandler(s_previous); }
    const QString& text() const { return s_text; }

private:
    // Messages are collected and not passed on to the previous handler. Each one ends in a
    // newline, so "a" followed by "b" reads "a\nb\n" and two messages cannot run together.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        s_text += message + QLatin1Char('\n');
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QString s_text;
};

} // namespace

// Lets QTest::addColumn and QFETCH carry the pointer type. The macro specializes a Qt template and
// therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class TstSettingsOperations : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs two operations with the expected result. Where one side comes from make
    // without arguments, the row relies on the default differing from the value set on the other
    // side.
    void equality_data()
    {
        QTest::addColumn<Operation>("a");
        QTest::addColumn<Operation>("b");
        QTest::addColumn<bool>("equal");

        // The points differ and the result is still true: for this telegram the measurement point
        // does not take part in the comparison. The control operation further down does compare
        // it.
        QTest::newRow("point writes for points 1 and 2")
            << make<WriteSelectedSettingsTelegram>(point(0))
            << make<WriteSelectedSettingsTelegram>(point(1)) << true;
        QTest::newRow("settings read and write")
            << make<ReadSettingsTelegram>() << make<WriteSettingsTelegram>() << false;

        // Returns an edit that sets key 0 to the given flag. It takes the settings base, so the
        // same edit fits the read and the write class.
        const auto options = [](bool antiTheft) {
            return [antiTheft](Vtl15ImotAnalyzerSettings& o) { o.valueRef(0) = antiTheft; };
        };
        QTest::newRow("options with equal maps")
            << changed<Vtl15CmotAnalyzerSettingsRead>(options(true))
            << changed<Vtl15CmotAnalyzerSettingsRead>(options(true)) << true;
        QTest::newRow("options with another value")
            << changed<Vtl15CmotAnalyzerSettingsWrite>(options(true))
            << changed<Vtl15CmotAnalyzerSettingsWrite>(options(false)) << false;
        // Both maps hold a single true, under key 0 and under key 1, so comparing the values
        // without their keys would wrongly report them as equal.
        QTest::newRow("options with another key")
            << changed<Vtl15CmotAnalyzerSettingsWrite>(options(true))
            << changed<Vtl15CmotAnalyzerSettingsWrite>(
                   [](Vtl15ImotAnalyzerSettings& o) { o.valueRef(1) = true; })
            << false;
        // The maps are the same here, so the class alone has to make the difference.
        QTest::newRow("options read and write of one map")
            << changed<Vtl15CmotAnalyzerSettingsRead>(options(true))
            << changed<Vtl15CmotAnalyzerSettingsWrite>(options(true)) << false;

        QTest::newRow("languages") << changed<Vtl15CmotAnalyzerLanguageWrite>(
            [](Vtl15ImotAnalyzerLanguage& o) { o.setLanguage(3); })
                                   << make<Vtl15CmotAnalyzerLanguageWrite>() << false;

        // The first flag marks a point change and the second tells start from stop. The three
        // control rows vary the second flag, the point and the first flag in turn.
        QTest::newRow("start and stop")
            << make<Vtl15CmotAnalyzerControl>(false, true, point(0))
            << make<Vtl15CmotAnalyzerControl>(false, false, point(0)) << false;
        QTest::newRow("point changes to other points")
            << make<Vtl15CmotAnalyzerControl>(true, false, point(0))
            << make<Vtl15CmotAnalyzerControl>(true, false, point(2)) << false;
        QTest::newRow("point change and stop")
            << make<Vtl15CmotAnalyzerControl>(true, false, point(0))
            << make<Vtl15CmotAnalyzerControl>(false, false, point(0)) << false;

        QTest::newRow("codes") << changed<Vtl15CmotAnalyzerCodeWrite>([](auto& o) {
            o.setCode(QStringLiteral("1"));
        }) << changed<Vtl15CmotAnalyzerCodeWrite>([](auto& o) { o.setCode(QStringLiteral("2")); })
                               << false;
        // Both operations hold the text "1"; they must stay different because they set different
        // codes.
        QTest::newRow("access and key-lock code of one text")
            << changed<Vtl15CmotAnalyzerCodeWrite>([](auto& o) { o.setCode(QStringLiteral("1")); })
            << changed<Vtl15CmotKeyboardCodeWrite>([](auto& o) { o.setCode(QStringLiteral("1")); })
            << false;

        QTest::newRow("port settings of another baud rate")
            << changed<Vtl15CmotPortSettingsSet>([](auto& o) { o.setBaudRate(9600); })
            << make<Vtl15CmotPortSettingsSet>() << false;
        QTest::newRow("port settings read and write")
            << make<Vtl15CmotPortSettingsGet>() << make<Vtl15CmotPortSettingsSet>() << false;

        // The number stays the same and the flag varies, so the second alarm row fails if the
        // comparison looks at numbers alone.
        const auto alarm = [](bool active) {
            return [active](Vtl15ImotSMSAlarm& o) { o.append(QStringLiteral("+48600"), active); };
        };
        QTest::newRow("alarm lists") << changed<Vtl15CmotSMSAlarmWrite>(alarm(true))
                                     << changed<Vtl15CmotSMSAlarmWrite>(alarm(true)) << true;
        QTest::newRow("alarm lists with another flag")
            << changed<Vtl15CmotSMSAlarmWrite>(alarm(true))
            << changed<Vtl15CmotSMSAlarmWrite>(alarm(false)) << false;

        QTest::newRow("pins") << changed<Vtl15CmotSimCardPinEnter>([](auto& o) {
            o.setPin(QStringLiteral("1111"));
        }) << changed<Vtl15CmotSimCardPinEnter>([](auto& o) { o.setPin(QStringLiteral("2222")); })
                              << false;
        QTest::newRow("unlocks with other puks")
            << changed<Vtl15CmotSimCardUnlock>([](auto& o) { o.setPuk(QStringLiteral("1")); })
            << make<Vtl15CmotSimCardUnlock>() << false;

        // The expected result is true: the comparison leaves the APN password out. The user name
        // in the next row and the WiFi key further down do count.
        QTest::newRow("apn writes that differ in the password")
            << changed<Vtl15CmotGsmApnConfigWrite>(
                   [](auto& o) { o.setPassword(QStringLiteral("first")); })
            << changed<Vtl15CmotGsmApnConfigWrite>(
                   [](auto& o) { o.setPassword(QStringLiteral("second")); })
            << true;
        QTest::newRow("apn writes that differ in the user")
            << changed<Vtl15CmotGsmApnConfigWrite>(
                   [](auto& o) { o.setUserName(QStringLiteral("first")); })
            << make<Vtl15CmotGsmApnConfigWrite>() << false;
        QTest::newRow("apn reads of other ports")
            << changed<Vtl15CmotGsmApnConfigRead>([](auto& o) { o.setPort(4001); })
            << make<Vtl15CmotGsmApnConfigRead>() << false;

        QTest::newRow("wifi writes that differ in the key")
            << changed<Vtl15CmotWiFiConfigWrite>([](auto& o) { o.setKey(QStringLiteral("k")); })
            << make<Vtl15CmotWiFiConfigWrite>() << false;
        QTest::newRow("wifi reads that differ in the mac")
            << changed<Vtl15CmotWiFiConfigRead>(
                   [](auto& o) { o.setModuleMac(QStringLiteral("00:11")); })
            << make<Vtl15CmotWiFiConfigRead>() << false;
        QTest::newRow("wifi read and write")
            << make<Vtl15CmotWiFiConfigRead>() << make<Vtl15CmotWiFiConfigWrite>() << false;
    }

    void equality()
    {
        QFETCH(Operation, a);
        QFETCH(Operation, b);
        QFETCH(bool, equal);
        // Both directions are checked because the left operand answers the call. A read and a
        // write class could otherwise disagree about the same pair.
        QCOMPARE(a->isEqual(*b), equal);
        QCOMPARE(b->isEqual(*a), equal);
    }

    // Reading the date and time is removable while reading the settings is not. A telegram built
    // without a point reports index 0.
    void settingsTelegramsShareTheirBase()
    {
        QVERIFY(GetDateTimeTelegram().isRemovable());
        QVERIFY(!ReadSettingsTelegram().isRemovable());
        const WriteSelectedSettingsTelegram write(point(2));
        QCOMPARE(write.measurementPoint().index(), 2);
        QCOMPARE(ReadSettingsTelegram().measurementPoint().index(), 0);
    }

    void optionMap()
    {
        Vtl15CmotAnalyzerSettingsWrite write;
        // Reading a missing key gives an invalid QVariant and does not insert it, which is why the
        // map is still empty on the next line.
        QVERIFY(!write.value(4).isValid());
        QVERIFY(write.values().isEmpty());
        // A writable reference inserts the key with an empty value.
        QVariant& heater = write.valueRef(4);
        QVERIFY(!heater.isValid());
        QCOMPARE(write.values().keys(), QList<int>{4});
        // The assignment goes through the reference into the stored map, so value(4) reads true
        // below.
        heater = true;
        write.valueRef(1) = false;
        QCOMPARE(write.value(4), QVariant(true));
        // The keys come back in ascending order although 4 was inserted before 1.
        QCOMPARE(write.values().keys(), (QList<int>{1, 4}));
        write.clear();
        QVERIFY(write.values().isEmpty());
    }

    void alarmListOutOfRange()
    {
        Vtl15CmotSMSAlarmRead alarms;
        alarms.append(QStringLiteral("+48600100200"), true);
        alarms.append(QStringLiteral("+48600100300"), false);
        QCOMPARE(alarms.count(), 2);
        QCOMPARE(alarms.number(0), QStringLiteral("+48600100200"));
        QVERIFY(alarms.isActive(0));
        QVERIFY(!alarms.isActive(1));
        // With two entries the valid indexes are 0 and 1. Both 5 and -1 give an empty number, and
        // an inactive flag is returned for 5, so a lookup past the end is a defined case.
        QCOMPARE(alarms.number(5), QString());
        QVERIFY(!alarms.isActive(5));
        QCOMPARE(alarms.number(-1), QString());
        alarms.clear();
        QCOMPARE(alarms.count(), 0);
    }

    void portSettingsDefaultsAndText()
    {
        const Vtl15CmotPortSettingsGet get;
        QCOMPARE(get.baudRate(), 115200);
        QCOMPARE(get.parity(), int(QSerialPort::NoParity));
        QCOMPARE(get.stopBits(), int(QSerialPort::OneStop));
        QCOMPARE(get.flowControl(), int(QSerialPort::HardwareControl));
        // The text is compared as a whole, so the leading newline, the order of the fields and the
        // padding after the labels are part of what is fixed here.
        QCOMPARE(get.toString(),
                 QStringLiteral("\noperation:    Operation_PortSettingsGet"
                                "\nbaud rate:    QSerialPort::Baud115200"
                                "\nparity:       QSerialPort::NoParity"
                                "\nstop bits:    QSerialPort::OneStop"
                                "\nflow control: QSerialPort::HardwareControl"));

        // Values outside Qt's enumerations, as an analyzer may report them, get the invalid texts.
        Vtl15CmotPortSettingsSet set;
        // The setters keep these numbers as they are; toString is where an unknown one is
        // recognized and printed with its value.
        set.setBaudRate(230400);
        set.setParity(9);
        set.setStopBits(0);
        set.setFlowControl(7);
        QCOMPARE(set.toString(),
                 QStringLiteral("\noperation:    Operation_PortSettingsSet"
                                "\nbaud rate:    invalid baud rate: 230400"
                                "\nparity:       invalid parity: 9"
                                "\nstop bits:    invalid stop bits: 0"
                                "\nflow control: invalid flow type: 7"));
        QString debug;
        // The temporary QDebug ends with this statement, so its output is complete before the
        // comparison. It adds one trailing blank and puts no quotes around the text.
        QDebug(&debug) << get;
        QCOMPARE(debug, get.toString() + QLatin1Char(' '));
    }

    // The texts are made while the rows are built, so the columns hold plain strings and
    // operations without a common setter can share one check.
    void secretsNeverReachTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("secret");
        // The check searches the whole text, so this value must not turn up in a label or in
        // another field, or a row would fail without a leak.
        const QString secret = QStringLiteral("4711");

        Vtl15CmotSimCardPinChange change;
        change.setOldPin(secret);
        change.setNewPin(secret);
        QTest::newRow("sim pin change") << change.toString() << secret;
        Vtl15CmotSimCardPinEnter enter;
        enter.setPin(secret);
        QTest::newRow("sim pin enter") << enter.toString() << secret;
        Vtl15CmotSimCardUnlock unlock;
        unlock.setPuk(secret);
        unlock.setNewPin(secret);
        QTest::newRow("sim unlock") << unlock.toString() << secret;
        Vtl15CmotGsmApnConfigWrite apn;
        apn.setApn(QStringLiteral("internet"));
        apn.setPassword(secret);
        QTest::newRow("apn write") << apn.toString() << secret;
        Vtl15CmotWiFiConfigWrite wifi;
        wifi.setSsid(QStringLiteral("site"));
        wifi.setKey(secret);
        QTest::newRow("wifi write") << wifi.toString() << secret;
        Vtl15CmotAnalyzerCodeWrite code;
        code.setCode(secret);
        QTest::newRow("access code") << code.toString() << secret;
        Vtl15CmotKeyboardCodeWrite keyboard;
        keyboard.setCode(secret);
        QTest::newRow("key-lock code") << keyboard.toString() << secret;
    }

    void secretsNeverReachTheText()
    {
        QFETCH(QString, text);
        QFETCH(QString, secret);
        QVERIFY2(!text.contains(secret), qPrintable(text));
        // The mask has to be present as well. Without this check a text that drops the field
        // altogether would pass.
        QVERIFY2(text.contains(QStringLiteral("****")), qPrintable(text));
    }

    void textsNameTheOtherFields()
    {
        Vtl15CmotGsmApnConfigWrite apn;
        apn.setAddress(QHostAddress(QStringLiteral("10.1.2.3")));
        apn.setPort(4001);
        apn.setApn(QStringLiteral("internet"));
        apn.setUserName(QStringLiteral("user"));
        apn.setPassword(QStringLiteral("secret"));
        // The six letters of the password appear as four asterisks, so the mask does not give away
        // the length.
        QCOMPARE(apn.toString(),
                 QStringLiteral("\noperation:    Operation_GsmApnConfigWrite"
                                "\naddress:      10.1.2.3\nport:         4001"
                                "\napn:          internet\nuser name:    user"
                                "\npassword:     ****"));
        // The read operation has no password line at all, not even a masked one.
        QVERIFY(!Vtl15CmotGsmApnConfigRead().toString().contains(QStringLiteral("password")));
    }

    // A refused code yields 0, so the flag is what tells a failure from a converted number.
    void codeValue_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        // The leading zero is dropped and the digits are read as decimal: "012" gives 12, not the
        // octal 10.
        QTest::newRow("three digits") << QStringLiteral("012") << true << 12;
        QTest::newRow("largest") << QStringLiteral("65535") << true << 65535;
        // One above the largest 16-bit value; it must be refused and not wrap around to 0 with a
        // success flag.
        QTest::newRow("too large") << QStringLiteral("65536") << false << 0;
        QTest::newRow("letters") << QStringLiteral("12a") << false << 0;
        QTest::newRow("empty") << QString() << false << 0;
        // Blanks and a sign are refused too, although a general number parser may accept them: the
        // code has to consist of digits alone.
        QTest::newRow("leading blank") << QStringLiteral(" 12") << false << 0;
        QTest::newRow("trailing blank") << QStringLiteral("12 ") << false << 0;
        QTest::newRow("sign") << QStringLiteral("+12") << false << 0;
    }

    void codeValue()
    {
        QFETCH(QString, code);
        QFETCH(bool, ok);
        QFETCH(int, value);

        Vtl15CmotAnalyzerCodeWrite access;
        access.setCode(code);
        Vtl15CmotKeyboardCodeWrite keyboard;
        keyboard.setCode(code);
        // Has to exist before the conversions to catch their messages. A failing check leaves the
        // slot early, and the destructor then still restores the handler.
        const MessageLog log;
        // Starts as the opposite of the expected result, so the check below fails if codeValue
        // leaves the flag untouched, on success as well as on failure.
        bool converted = !ok;
        QCOMPARE(int(access.codeValue(&converted)), value);
        QCOMPARE(converted, ok);
        // The flag is optional: a null pointer is accepted. This second conversion logs as well,
        // hence the two equal lines expected for a refused code.
        QCOMPARE(int(keyboard.codeValue(nullptr)), value);
        if (ok) {
            QVERIFY(log.text().isEmpty());
        } else {
            // The refusal is logged, the refused text is not.
            QCOMPARE(log.text(),
                     QStringLiteral("invalid analyzer code format: ****\n"
                                    "invalid analyzer code format: ****\n"));
        }
    }
};

VTL_TEST_MAIN_CORE(TstSettingsOperations)
#include "tst_settingsoperations.moc"
