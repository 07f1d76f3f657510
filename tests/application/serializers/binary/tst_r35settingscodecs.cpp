// ctest-variants: dst
// The general settings payloads of the R35 family: clock with its zone bytes, language,
// switches, clamps orientation, recording command, GPS resynchronisation, and the detected
// accessories; every range and table edge and every wrong length.

#include "AutomaticAccessoriesInfoDataContainer.h"
#include "AutomaticAccessoriesInfoParser.h"
#include "Vtl15CmgR35Consts.h"
#include "Vtl15CmsR35AnalyzerConfiguration.h"
#include "Vtl15CmsR35AnalyzerLanguage.h"
#include "Vtl15CmsR35ClampsOrientation.h"
#include "Vtl15CmsR35GpsConfiguration.h"
#include "Vtl15CmsR35RealTimeClock.h"
#include "Vtl15CmsR35RegistrationControl.h"
#include "Vtl15CssR35msAnalyzerConfiguration_Entire.h"
#include "Vtl15CssR35msAnalyzerLanguage_Entire.h"
#include "Vtl15CssR35msClampsOrientation_Entire.h"
#include "Vtl15CssR35msGpsConfiguration_Entire.h"
#include "Vtl15CssR35msRealTimeClock_Entire.h"
#include "Vtl15CssR35msRegistrationControl_Entire.h"
#include "VtlTest.h"

#include <functional>

using namespace Vtl15;
using Clock = Vtl15CmsR35RealTimeClock;

namespace {

// 29 February 2024, 13:05:09 as the clock payload begins: the year 0x07E8 with its low byte first,
// then one byte each for month, day, hour, minute and second. Tests append the zone bytes to it.
const QByteArray kMoment = QByteArray::fromHex("e807021d0d0509");

// Makes a clock set to the same moment as kMoment, so that a written payload can be compared with
// kMoment plus the expected zone bytes. Changing one of the two means changing the other.
Clock clockAt(qint16 offset, bool daylight, bool ignore)
{
    Clock clock;
    clock.setDateTime(Vtl15CmsDateTime(2024, 2, 29, 13, 5, 9));
    clock.setTimeZoneOffset(offset);
    clock.setDaylightSavingTime(daylight);
    clock.setIgnoreZoneDst(ignore);
    return clock;
}

} // namespace

// Pins the settings payloads byte by byte through codec objects that wrap a pointer to a record.
// Unlike an all-or-nothing decoder, several of these store fields in order and stop at the first
// bad one, so a refused payload can leave a record partly updated; the tests fix exactly which
// fields change. Length rules also differ: the clock must match its size exactly, while the
// language, the switches and the recording command accept extra bytes at the end.
class TstR35SettingsCodecs : public QObject
{
    Q_OBJECT

private slots:
    void clockWritten_data();
    void clockWritten();
    void clockRead_data();
    void clockRead();
    void clockReadFailures_data();
    void clockReadFailures();
    void clockFieldsAreUtc_data();
    void clockFieldsAreUtc();
    void languageCodes_data();
    void languageCodes();
    void language();
    void switches();
    void switchBits_data();
    void switchBits();
    void clampBytes_data();
    void clampBytes();
    void clamps();
    void recordingCommand();
    void gpsConfiguration();
    void accessories();
};

// The zone part is three bytes: a signed 16-bit offset in minutes, low byte first, then the
// daylight byte. An empty expected value stands for a refusal.
void TstR35SettingsCodecs::clockWritten_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("daylight");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<QByteArray>("zone");
    // With the zone ignored, the offset of 120 and the daylight flag are not written at all; FF
    // fills their three bytes.
    QTest::newRow("ignored zone") << 120 << true << true << QByteArray::fromHex("ffffff");
    QTest::newRow("+60 summer") << 60 << true << false << QByteArray::fromHex("3c0001");
    // The widest offsets allowed are 1440 minutes, one day, either way. -1440 is 0xFA60, written
    // 60fa, and +1440 is 0x05A0, written a005.
    QTest::newRow("-1440") << -1440 << false << false << QByteArray::fromHex("60fa00");
    QTest::newRow("+1440") << 1440 << false << false << QByteArray::fromHex("a00500");
    // An offset of -1 has the same two bytes as the ignore marker and differs from it just in the
    // daylight byte. Reading ffff00 back gives a clock with ignore set, as a row of clockRead_data
    // shows, so this value does not survive a round trip.
    QTest::newRow("-1 without ignore") << -1 << false << false << QByteArray::fromHex("ffff00");
    QTest::newRow("-1441") << -1441 << false << false << QByteArray();
    QTest::newRow("+1441") << 1441 << false << false << QByteArray();
}

void TstR35SettingsCodecs::clockWritten()
{
    QFETCH(int, offset);
    QFETCH(bool, daylight);
    QFETCH(bool, ignore);
    QFETCH(QByteArray, zone);
    Clock clock = clockAt(qint16(offset), daylight, ignore);
    QByteArray written;
    const Status status = Vtl15CssR35msRealTimeClock_Entire(&clock).serialize(written);
    // Refused rows end here, since there are no bytes to compare.
    if (zone.isEmpty()) {
        QCOMPARE(status, Status_ArgumentInvalid);
        return;
    }
    QCOMPARE(status, Status_Ok);
    QCOMPARE(written, kMoment + zone);
}

void TstR35SettingsCodecs::clockRead_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("daylight");
    QTest::addColumn<bool>("ignore");
    // Offset bytes FF FF alone switch ignore on, whatever the daylight byte says. The raw values
    // are still stored, so the offset reads as -1, and a daylight byte of FF counts as true here.
    QTest::newRow("all FF") << QByteArray::fromHex("ffffff") << -1 << true << true;
    QTest::newRow("FF FF offset, dst 0") << QByteArray::fromHex("ffff00") << -1 << false << true;
    QTest::newRow("+60 winter") << QByteArray::fromHex("3c0000") << 60 << false << false;
    QTest::newRow("-1440 summer") << QByteArray::fromHex("60fa01") << -1440 << true << false;
}

void TstR35SettingsCodecs::clockRead()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, offset);
    QFETCH(bool, daylight);
    QFETCH(bool, ignore);
    Clock clock;
    QCOMPARE(Vtl15CssR35msRealTimeClock_Entire(&clock).deserialize(kMoment + zone), Status_Ok);
    QCOMPARE(clock.dateTime().nanoseconds(), Vtl15CmsDateTime(2024, 2, 29, 13, 5, 9).nanoseconds());
    QCOMPARE(int(clock.timeZoneOffset()), offset);
    QCOMPARE(clock.daylightSavingTime(), daylight);
    QCOMPARE(clock.ignoreZoneDst(), ignore);
}

// Records how far a failed read gets. Date-time, offset and daylight are stored in that order, and
// the first bad field ends the read. The last two columns tell whether the date arrived and which
// offset the clock then holds, where 7 is the value set beforehand.
void TstR35SettingsCodecs::clockReadFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("dateStored");
    QTest::addColumn<int>("offset");
    // The payload is exactly 10 bytes: seven for the moment and three for the zone. A wrong length
    // is noticed before anything is stored.
    QTest::newRow("nine bytes") << (kMoment + QByteArray::fromHex("0000"))
                                << int(Status_SizeInvalid) << false << 7;
    QTest::newRow("eleven bytes") << (kMoment + QByteArray::fromHex("00000000"))
                                  << int(Status_SizeInvalid) << false << 7;
    QTest::newRow("no date-time") << (QByteArray(7, '\xff') + QByteArray::fromHex("000000"))
                                  << int(Status_ArgumentInvalid) << false << 7;
    // 1441 is 0x05A1, one minute past the limit. The date is already stored by then, but the
    // offset keeps its old value.
    QTest::newRow("offset 1441") << (kMoment + QByteArray::fromHex("a10500"))
                                 << int(Status_ArgumentInvalid) << true << 7;
    QTest::newRow("offset -1441") << (kMoment + QByteArray::fromHex("5ffa00"))
                                  << int(Status_ArgumentInvalid) << true << 7;
    // The offset 0x001E is valid, so 30 replaces the 7 before the daylight byte 2 is refused. That
    // byte may be 0 or 1 when the offset is a real one.
    QTest::newRow("daylight 2") << (kMoment + QByteArray::fromHex("1e0002"))
                                << int(Status_ArgumentInvalid) << true << 30;
}

void TstR35SettingsCodecs::clockReadFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(bool, dateStored);
    QFETCH(int, offset);
    Clock clock;
    // A value that none of the rows carries, so an untouched offset can be told from a stored one.
    clock.setTimeZoneOffset(7);
    QCOMPARE(int(Vtl15CssR35msRealTimeClock_Entire(&clock).deserialize(bytes)), status);
    // A new clock has a null date-time, which makes a null check enough to see whether the date
    // was stored.
    QCOMPARE(!clock.dateTime().isNull(), dateStored);
    QCOMPARE(int(clock.timeZoneOffset()), offset);
}

// The clock's fields are UTC: an hour that the local zone skips or repeats is still one instant.
void TstR35SettingsCodecs::clockFieldsAreUtc_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("seconds");
    // 31 March 2024, 02:30. Warsaw clocks jump from 02:00 to 03:00 that night, so this local time
    // does not exist there. Taken as UTC it is plainly 1711852200 seconds after the epoch.
    QTest::newRow("spring gap in Warsaw")
        << QByteArray::fromHex("e807031f021e00000000") << qint64(1711852200);
    // 27 October 2024, 02:30, which Warsaw clocks show twice. A conversion through local time
    // would have to choose one of the two.
    QTest::newRow("autumn hour twice in Warsaw")
        << QByteArray::fromHex("e8070a1b021e00000000") << qint64(1729996200);
}

void TstR35SettingsCodecs::clockFieldsAreUtc()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, seconds);
    Clock clock;
    QCOMPARE(Vtl15CssR35msRealTimeClock_Entire(&clock).deserialize(bytes), Status_Ok);
    QCOMPARE(qint64(clock.dateTime().nanoseconds()), seconds * 1000000000LL);
    QByteArray written;
    // Writing must also stay in UTC: the same bytes have to come back, with no hour added or lost.
    QCOMPARE(Vtl15CssR35msRealTimeClock_Entire(&clock).serialize(written), Status_Ok);
    QCOMPARE(written, bytes);
}

// The code is tied to a country and not to a language, and runs from 0 to 7 without gaps. Poland
// has code 0.
void TstR35SettingsCodecs::languageCodes_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("code");
    QTest::newRow("Poland") << int(QLocale::Poland) << 0;
    QTest::newRow("United Kingdom") << int(QLocale::UnitedKingdom) << 1;
    QTest::newRow("Russia") << int(QLocale::Russia) << 2;
    QTest::newRow("Germany") << int(QLocale::Germany) << 3;
    QTest::newRow("China") << int(QLocale::China) << 4;
    QTest::newRow("Macau") << int(QLocale::Macau) << 5;
    QTest::newRow("United States") << int(QLocale::UnitedStates) << 6;
    QTest::newRow("Ukraine") << int(QLocale::Ukraine) << 7;
}

void TstR35SettingsCodecs::languageCodes()
{
    QFETCH(int, country);
    QFETCH(int, code);
    Vtl15CmsR35AnalyzerLanguage language;
    language.setLanguage(QLocale::Country(country));
    QByteArray written;
    QCOMPARE(Vtl15CssR35msAnalyzerLanguage_Entire(&language).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray(1, char(code)));
    Vtl15CmsR35AnalyzerLanguage read;
    // France has no code in the table, so no row can pass on a leftover value. Without this the
    // Poland row would prove nothing, because a new record is already written as code 0.
    read.setLanguage(QLocale::France);
    QCOMPARE(Vtl15CssR35msAnalyzerLanguage_Entire(&read).deserialize(written), Status_Ok);
    QCOMPARE(int(read.language()), country);
}

void TstR35SettingsCodecs::language()
{
    Vtl15CmsR35AnalyzerLanguage language;
    QByteArray written;
    QCOMPARE(Vtl15CssR35msAnalyzerLanguage_Entire(&language).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray::fromHex("00"));
    // Just the first byte counts: 05 selects Macau and the 99 after it is ignored.
    QCOMPARE(
        Vtl15CssR35msAnalyzerLanguage_Entire(&language).deserialize(QByteArray::fromHex("0599")),
        Status_Ok);
    QCOMPARE(language.language(), QLocale::Macau);
    // 8 is the first code past the table. Neither this refusal nor the empty payload may change
    // the stored country.
    QCOMPARE(Vtl15CssR35msAnalyzerLanguage_Entire(&language).deserialize(QByteArray::fromHex("08")),
             Status_ArgumentInvalid);
    QCOMPARE(Vtl15CssR35msAnalyzerLanguage_Entire(&language).deserialize(QByteArray()),
             Status_SizeInvalid);
    QCOMPARE(language.language(), QLocale::Macau);
    // The setter takes a country without a code; it is serialize() that refuses it.
    language.setLanguage(QLocale::France);
    QCOMPARE(Vtl15CssR35msAnalyzerLanguage_Entire(&language).serialize(written),
             Status_ArgumentInvalid);
}

void TstR35SettingsCodecs::switches()
{
    Vtl15CmsR35AnalyzerConfiguration configuration;
    configuration.setHeater(true);
    configuration.setModuleWifi(true);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msAnalyzerConfiguration_Entire(&configuration).serialize(written),
             Status_Ok);
    // All switches share one byte: heater is 0x08 and the Wi-Fi module 0x80, together 0x88.
    QCOMPARE(written, QByteArray::fromHex("88"));

    Vtl15CmsR35AnalyzerConfiguration read;
    QCOMPARE(
        Vtl15CssR35msAnalyzerConfiguration_Entire(&read).deserialize(QByteArray::fromHex("ff")),
        Status_Ok);
    QVERIFY(read.sleepMode() && read.keyLock() && read.autoOff() && read.heater()
            && read.moduleGsm() && read.moduleXr9() && read.antiTheft() && read.moduleWifi());
    // The record has all switches on from the step before, so this read must also clear the six
    // that are off in 0x88. The second byte is ignored.
    QCOMPARE(
        Vtl15CssR35msAnalyzerConfiguration_Entire(&read).deserialize(QByteArray::fromHex("88ff")),
        Status_Ok);
    QVERIFY(read == configuration);
    QCOMPARE(Vtl15CssR35msAnalyzerConfiguration_Entire(&read).deserialize(QByteArray()),
             Status_SizeInvalid);
}

// Each switch alone at the bit the protocol gives it, both ways.
void TstR35SettingsCodecs::switchBits_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<quint8>("bit");
    // Bits, names and the setters in switchBits() are matched by position alone. A new switch must
    // take the same place in all three lists, and the loop bound must follow.
    const quint8 bits[] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
    const char* names[] = {"sleep mode", "key lock",    "auto off",   "heater",
                           "GSM module", "XR-9 module", "anti-theft", "Wi-Fi module"};
    for (int field = 0; field < 8; ++field)
        QTest::newRow(names[field]) << field << bits[field];
}

void TstR35SettingsCodecs::switchBits()
{
    QFETCH(int, field);
    QFETCH(quint8, bit);
    using Configuration = Vtl15CmsR35AnalyzerConfiguration;
    const std::function<void(Configuration&)> setters[] = {[](Configuration& c) { c.setSleepMode(true); },
                                                           [](Configuration& c) { c.setKeyLock(true); },
                                                           [](Configuration& c) { c.setAutoOff(true); },
                                                           [](Configuration& c) { c.setHeater(true); },
                                                           [](Configuration& c) { c.setModuleGsm(true); },
                                                           [](Configuration& c) { c.setModuleXr9(true); },
                                                           [](Configuration& c) { c.setAntiTheft(true); },
                                                           [](Configuration& c) { c.setModuleWifi(true); }};
    Configuration configuration;
    setters[field](configuration);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msAnalyzerConfiguration_Entire(&configuration).serialize(written),
             Status_Ok);
    QCOMPARE(written, QByteArray(1, char(bit)));
    Configuration read;
    // Gives the sleep switch the opposite of its expected state: off for row 0, where the read
    // must turn it on, and on for the other rows, where the read must turn it off.
    read.setSleepMode(field != 0);
    QCOMPARE(Vtl15CssR35msAnalyzerConfiguration_Entire(&read).deserialize(QByteArray(1, char(bit))),
             Status_Ok);
    QVERIFY(read == configuration);
}

// Each wire's clamp alone at its byte: L1, L2, L3, N.
void TstR35SettingsCodecs::clampBytes_data()
{
    QTest::addColumn<int>("wire");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("L1") << int(Wire_L1) << QByteArray::fromHex("01000000");
    QTest::newRow("L2") << int(Wire_L2) << QByteArray::fromHex("00010000");
    QTest::newRow("L3") << int(Wire_L3) << QByteArray::fromHex("00000100");
    QTest::newRow("N") << int(Wire_N) << QByteArray::fromHex("00000001");
}

// Writes one inverted clamp and reads it back, checking all four wires so that a clamp landing on
// a second wire is noticed as well.
void TstR35SettingsCodecs::clampBytes()
{
    QFETCH(int, wire);
    QFETCH(QByteArray, bytes);
    Vtl15CmsR35ClampsOrientation orientation;
    orientation.setInverted(Wire(wire), true);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msClampsOrientation_Entire(&orientation).serialize(written), Status_Ok);
    QCOMPARE(written, bytes);
    Vtl15CmsR35ClampsOrientation read;
    QCOMPARE(Vtl15CssR35msClampsOrientation_Entire(&read).deserialize(bytes), Status_Ok);
    for (Wire each : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
        QCOMPARE(read.isInverted(each), int(each) == wire);
}

void TstR35SettingsCodecs::clamps()
{
    Vtl15CmsR35ClampsOrientation orientation;
    orientation.clear();
    orientation.setInverted(Wire_L2, true);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msClampsOrientation_Entire(&orientation).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray::fromHex("00010000"));

    // L2 and L3 start inverted so that the three outcomes can be told apart: L1 is set by its
    // byte, L2 is cleared by its byte, and L3 keeps its state because its byte, 02, is neither 0
    // nor 1.
    Vtl15CmsR35ClampsOrientation read;
    read.setInverted(Wire_L2, true);
    read.setInverted(Wire_L3, true);
    QCOMPARE(
        Vtl15CssR35msClampsOrientation_Entire(&read).deserialize(QByteArray::fromHex("01000200")),
        Status_ArgumentInvalid);
    QVERIFY(read.isInverted(Wire_L1));
    QVERIFY(!read.isInverted(Wire_L2));
    // The refused third byte and the fourth after it leave their wires as they were.
    QVERIFY(read.isInverted(Wire_L3));
    QVERIFY(!read.isInverted(Wire_N));
    QCOMPARE(
        Vtl15CssR35msClampsOrientation_Entire(&read).deserialize(QByteArray::fromHex("010000")),
        Status_SizeInvalid);
}

// Two bytes, the point and then the action. The point uses the same index-plus-one code as the
// measurement point payload, so index 0 with a remote start gives 01 02.
void TstR35SettingsCodecs::recordingCommand()
{
    Vtl15CmsR35RegistrationControl control;
    control.setPoint(Vtl15CmgMeasurementPointNumber(0));
    control.setAction(Vtl15CmgR35Consts::RegAction_RemoteStart);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msRegistrationControl_Entire(&control).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray::fromHex("0102"));

    Vtl15CmsR35RegistrationControl read;
    // Point code 4 is index 3, action 1 is the remote stop, and the trailing 77 is ignored.
    QCOMPARE(
        Vtl15CssR35msRegistrationControl_Entire(&read).deserialize(QByteArray::fromHex("040177")),
        Status_Ok);
    QCOMPARE(read.point().index(), 3);
    QCOMPARE(int(read.action()), int(Vtl15CmgR35Consts::RegAction_RemoteStop));
    // Point code 2 is valid and is stored as index 1 before action 3 is refused, so a failed read
    // can still move the point.
    QCOMPARE(
        Vtl15CssR35msRegistrationControl_Entire(&read).deserialize(QByteArray::fromHex("0203")),
        Status_ArgumentInvalid);
    QCOMPARE(read.point().index(), 1);
    QCOMPARE(Vtl15CssR35msRegistrationControl_Entire(&read).deserialize(QByteArray::fromHex("01")),
             Status_SizeInvalid);
    QCOMPARE(
        Vtl15CssR35msRegistrationControl_Entire(&read).deserialize(QByteArray::fromHex("0500")),
        Status_ArgumentInvalid);
    // The action byte 02 is valid here, but point code 0 is refused first. The action must
    // therefore still be the remote stop from the earlier read.
    QCOMPARE(
        Vtl15CssR35msRegistrationControl_Entire(&read).deserialize(QByteArray::fromHex("0002")),
        Status_ArgumentInvalid);
    QCOMPARE(read.point().index(), 1);
    QCOMPARE(int(read.action()), int(Vtl15CmgR35Consts::RegAction_RemoteStop));
    // The setter accepts 3, an action without a wire value; the check happens on writing.
    control.setAction(3);
    QCOMPARE(Vtl15CssR35msRegistrationControl_Entire(&control).serialize(written),
             Status_ArgumentInvalid);
}

void TstR35SettingsCodecs::gpsConfiguration()
{
    Vtl15CmsR35GpsConfiguration configuration;
    configuration.setTrigger(300);
    configuration.setSynchronisationFactor(100.0f);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msGpsConfiguration_Entire(&configuration).serialize(written), Status_Ok);
    // A 16-bit trigger followed by a float, both low byte first: 300 is 0x012C, written 2c01, and
    // 100.0 is written 0000c842.
    QCOMPARE(written, QByteArray::fromHex("2c010000c842"));
    // 100 is the largest factor that may be written, and anything above it is refused.
    configuration.setSynchronisationFactor(100.5f);
    QCOMPARE(Vtl15CssR35msGpsConfiguration_Entire(&configuration).serialize(written),
             Status_ArgumentInvalid);
    // NaN is a permitted factor, so a range check on writing has to let it through while still
    // refusing 100.5.
    configuration.setSynchronisationFactor(std::numeric_limits<float>::quiet_NaN());
    QCOMPARE(Vtl15CssR35msGpsConfiguration_Entire(&configuration).serialize(written), Status_Ok);

    Vtl15CmsR35GpsConfiguration read;
    read.setSynchronisationFactor(5.0f);
    // Trigger 7, factor -1.0.
    QCOMPARE(Vtl15CssR35msGpsConfiguration_Entire(&read).deserialize(
                 QByteArray::fromHex("0700000080bf")),
             Status_ArgumentInvalid);
    // The trigger is stored before the factor is checked: it becomes 7, while the factor keeps the
    // 5.0 set above.
    QCOMPARE(int(read.trigger()), 7);
    QCOMPARE(read.synchronisationFactor(), 5.0f);
    QCOMPARE(Vtl15CssR35msGpsConfiguration_Entire(&read).deserialize(QByteArray(5, '\0')),
             Status_SizeInvalid);
}

void TstR35SettingsCodecs::accessories()
{
    Vtl::AutomaticAccessoriesInfoDataContainer container;
    // 24 bytes: eight one-byte accessory ids, then eight 16-bit ADC values with the low byte
    // first. The last value, 0xFFFF, shows that the full unsigned range is kept.
    const QByteArray answer = QByteArray::fromHex("0102030405060708")
        + QByteArray::fromHex("0100020003000400050006000700ffff");
    QCOMPARE(Vtl::AutomaticAccessoriesInfoParser(&container).deserialize(answer), Status_Ok);
    QCOMPARE(int(container.accessoryId(7)), 8);
    QCOMPARE(int(container.adcValue(0)), 1);
    QCOMPARE(int(container.adcValue(7)), 0xFFFF);
    QByteArray written;
    QCOMPARE(Vtl::AutomaticAccessoriesInfoParser(&container).serialize(written), Status_Ok);
    QCOMPARE(written, answer);

    // A copy to compare with after the two refusals, 23 bytes and 25 bytes. The length has to be
    // exact, and a wrong one leaves the container unchanged.
    const Vtl::AutomaticAccessoriesInfoDataContainer before = container;
    QCOMPARE(Vtl::AutomaticAccessoriesInfoParser(&container).deserialize(answer.left(23)),
             Status_SizeInvalid);
    QCOMPARE(Vtl::AutomaticAccessoriesInfoParser(&container).deserialize(answer + 'x'),
             Status_SizeInvalid);
    QVERIFY(container == before);
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included
// below it for the test slots to be found and linked.
VTL_TEST_MAIN_CORE(TstR35SettingsCodecs)
#include "tst_r35settingscodecs.moc"
