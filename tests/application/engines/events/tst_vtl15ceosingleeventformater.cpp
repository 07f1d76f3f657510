// The column texts of one event: the channel (phases of per-phase events and of the polyphase
// rapid voltage change, N-PE, N with the calculated mark, the total), the begin, end and duration
// clipped to the visible range with their "<", ">" marks, "---" for values outside the range and
// for momentary events, the derived-channel mark, and the value modes by measure type.

#include "FakeGeneralAnalyzer.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CeoSingleEventFormater.h"
#include "Vtl15Cps.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

// The ull suffix makes the whole product 64-bit; in plain int it would overflow at the second
// factor of 1000, since 86400 * 1000 * 1000 is already 8.64e10.
constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
constexpr quint64 kFirstDayNs = 19723 * kDayNs; // 2024-01-01
// Event ids count time in ticks from the start of the day, 10000 to the second, so 110 s is
// written as 1100000. A full day is 864000000 ticks, which fits in quint32.
constexpr quint32 kTicksPerSecond = 10000;

Vtl15CmtDateTime at(quint32 seconds)
{
    // The seconds are widened before the multiplication, because from 5 s upwards the nanoseconds
    // no longer fit in 32 bits.
    return Vtl15CmtDateTime(kFirstDayNs + quint64(seconds) * 1000000000ull);
}

// An event of the first day from one second to another.
Vtl15CmstSingleEvent makeEvent(quint8 measureType, quint8 channel, quint8 selector, quint32 fromS,
                               quint32 toS, quint8 tag = 0)
{
    // The group tag goes first into the id although it is the last, optional parameter here. The
    // two floats are the values of the event: 1.5 is the extreme one, which the German locale test
    // looks for as "1,5". The tick products stay within quint32 for any second of the day.
    const Vtl15CmstEventId id(tag, measureType, channel, 3, 0, 0, selector, fromS * kTicksPerSecond,
                              toS * kTicksPerSecond, 1.5f, 0.5f);
    // Both times are the start of the first day, so the ticks of the id land on the same axis as
    // at(): an event from 110 s has to show the text of at(110).
    return Vtl15CmstSingleEvent(id, at(0), at(0));
}

// Most expectations follow from these limits: an event from 50 s to 130 s keeps 130 - 100 = 30 s,
// and one from 150 s without an end keeps 200 - 150 = 50 s.
const Vtl15CmtDateTimeRange kVisible(at(100), at(200));

} // namespace

class TestSingleEventFormater : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and finds the rows of a test by name, in the slot
    // with the suffix _data. Renaming one of a pair without the other leaves the test without its
    // rows.
    void channelTexts_data();
    void channelTexts();
    void clippedToTheVisibleRange();
    void eventOnTheRangeEdges();
    void eventWithoutEnd();
    void derivedChannelMark_data();
    void derivedChannelMark();
    void momentaryEvent();
    void durationInTheNumbersOfTheValues();
    void valueModes_data();
    void valueModes();
    void valuesInTheUnitAlone_data();
    void valuesInTheUnitAlone();
};

void TestSingleEventFormater::channelTexts_data()
{
    // The order of the columns is the order of the << values in each row, and the types must match
    // those in QFETCH exactly. That is why the numbers are wrapped in quint8: a bare literal would
    // be an int and stop the test.
    QTest::addColumn<quint8>("mainsType");
    QTest::addColumn<quint8>("measureType");
    QTest::addColumn<quint8>("channel");
    QTest::addColumn<quint8>("selector");
    QTest::addColumn<bool>("nCalculated");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("derived");
    const quint8 fourWire = 3;
    const quint8 threeWire = 5;
    // The phases of such a selector sit above its low five bits: 105 = 32 * 3 + 9, and 3 is binary
    // 011, so L1 and L2.
    QTest::newRow("per-phase dip of L1 and L2") << fourWire << quint8(0) << quint8(0) << quint8(105)
                                                << false << QStringLiteral("L1, L2") << true;
    // Here the upper part is 5, binary 101, which names the first and third phase and skips the
    // second. The channel number 3 does not decide the text.
    QTest::newRow("polyphase rapid voltage change")
        << fourWire << quint8(37) << quint8(3) << quint8(32 * 5 + 3) << false
        << QStringLiteral("L1, L3") << true;
    QTest::newRow("voltage of L2") << fourWire << quint8(0) << quint8(1) << quint8(1) << false
                                   << QStringLiteral("L2") << false;
    // Channel 3 with selector 2 appears here and in the total and frequency rows below. Only the
    // measure type differs, and it turns the text from N-PE to the sum sign to nothing.
    QTest::newRow("N-PE voltage") << fourWire << quint8(0) << quint8(3) << quint8(2) << false
                                  << QStringLiteral("N-PE") << false;
    QTest::newRow("N current") << fourWire << quint8(1) << quint8(10) << quint8(2) << false
                               << QStringLiteral("N") << false;
    QTest::newRow("calculated N current") << fourWire << quint8(1) << quint8(10) << quint8(2)
                                          << true << QStringLiteral("*N") << false;
    QTest::newRow("total of active power") << fourWire << quint8(5) << quint8(3) << quint8(2)
                                           << false << QString(QChar(0x03A3)) << false;
    // QCOMPARE takes a null and an empty QString as equal, so the formatter may return either.
    QTest::newRow("frequency on channel 3: no text")
        << fourWire << quint8(4) << quint8(3) << quint8(2) << false << QString() << false;
    // Without a neutral the voltages lie between lines; the currents keep their wires.
    QTest::newRow("three-wire dip of L1 and L2")
        << threeWire << quint8(0) << quint8(0) << quint8(105) << false << QStringLiteral("L12, L23")
        << true;
    QTest::newRow("three-wire rapid voltage change")
        << threeWire << quint8(37) << quint8(3) << quint8(32 * 5 + 3) << false
        << QStringLiteral("L12, L31") << true;
    QTest::newRow("three-wire voltage of the second phase")
        << threeWire << quint8(0) << quint8(1) << quint8(1) << false << QStringLiteral("L23")
        << false;
    QTest::newRow("three-wire current of L3") << threeWire << quint8(1) << quint8(9) << quint8(1)
                                              << false << QStringLiteral("L3") << false;
}

void TestSingleEventFormater::channelTexts()
{
    QFETCH(quint8, mainsType);
    QFETCH(quint8, measureType);
    QFETCH(quint8, channel);
    QFETCH(quint8, selector);
    QFETCH(bool, nCalculated);
    QFETCH(QString, text);
    QFETCH(bool, derived);
    // The settings are given the address of the analyzer, so it is declared before them and
    // destroyed after them.
    FakeGeneralAnalyzer analyzer;
    Vtl15Cps settings;
    // A reference into the settings, not a copy: the setters below must change the object that the
    // formatter is given.
    Vtl15CpsGeneral& general = settings.currentMeasurementPoint().general();
    general.setAnalyzer(&analyzer);
    general.setMainsType(mainsType);
    // Clamps and N current are the same for each row, so the two N current rows differ only in the
    // calculation flag, which makes "N" into "*N".
    general.setClampsType(1);
    general.setNCurrentEnabled(true);
    general.setNCurrentCalculationEnabled(nCalculated);
    const Vtl15CeoSingleEventFormater formatter(
        settings, makeEvent(measureType, channel, selector, 110, 120), kVisible, 0);
    QCOMPARE(formatter.channelText(), text);
    QCOMPARE(formatter.isDerivedChannel(), derived);
    QCOMPARE(formatter.derivedChannelMark(), derived ? QStringLiteral("+") : QString());
}

void TestSingleEventFormater::clippedToTheVisibleRange()
{
    Vtl15Cps settings;
    // One hour in nanoseconds is 3.6e12, hence the ll. The shift may move only the written time:
    // if it moved the events before they were compared with the range, 110 s would become 3710 s
    // and no longer be inside.
    const qint64 shift = 3600ll * 1000000000;
    // Builds the expected text by shifting the time first and formatting it with a shift of 0, so
    // the test does not repeat the path where the formatter applies its own shift.
    const auto shifted = [shift](Vtl15CmtDateTime t) {
        return Vtl15CegDateTimeFormater::formatAs(
            Vtl15CmtDateTime(t.nanoseconds() + quint64(shift)), 0);
    };

    // The tag 0x85 is binary 1000 0101. Without its top bit it is 5, the number expected from
    // phaseBitsText().
    const Vtl15CeoSingleEventFormater inside(settings, makeEvent(0, 0, 1, 110, 130, 0x85), kVisible,
                                             shift);
    QVERIFY(inside.isInRange());
    QCOMPARE(inside.beginText(), shifted(at(110)));
    QCOMPARE(inside.endText(), shifted(at(130)));
    QCOMPARE(
        inside.durationText(),
        Vtl15CmtDateTimeSpan::fromSeconds(20).toString(Vtl15CmtDateTimeSpan::SpanFormat_SecondsMs));
    QVERIFY(inside.extremeValueText() != QStringLiteral("---"));
    QCOMPARE(inside.phaseBitsText(), QStringLiteral("5"));

    // Began before the range: the range's begin, the visible part of the duration, no values.
    const Vtl15CeoSingleEventFormater before(settings, makeEvent(0, 0, 1, 50, 130), kVisible,
                                             shift);
    QVERIFY(!before.isInRange());
    QCOMPARE(before.beginText(), QStringLiteral("< ") + shifted(at(100)));
    QCOMPARE(before.endText(), shifted(at(130)));
    QCOMPARE(before.durationText(),
             QStringLiteral("> ")
                 + Vtl15CmtDateTimeSpan::fromSeconds(30).toString(
                     Vtl15CmtDateTimeSpan::SpanFormat_SecondsMs));
    QCOMPARE(before.extremeValueText(), QStringLiteral("---"));
    QCOMPARE(before.averageValueText(), QStringLiteral("---"));

    // Wholly before the range: the clipped end lies before the clipped begin, a duration of 0.
    const Vtl15CeoSingleEventFormater earlier(settings, makeEvent(0, 0, 1, 20, 50), kVisible, 0);
    // The clipped begin is 100 s and the end stays at 50 s. The difference of -50 s has to come
    // out as 0, not as a negative or wrapped span, and it still carries the mark of a clipped
    // duration.
    QCOMPARE(earlier.durationText(),
             QStringLiteral("> ")
                 + Vtl15CmtDateTimeSpan::fromSeconds(0).toString(
                     Vtl15CmtDateTimeSpan::SpanFormat_SecondsMs));
    // Its end is not after the range's end, so it is written as it is.
    QCOMPARE(earlier.endText(), Vtl15CegDateTimeFormater::formatAs(at(50), 0));

    // Only the end is cut here, from 250 s to 200 s, so the ">" mark belongs to the end text,
    // while "<" is for a cut begin.
    const Vtl15CeoSingleEventFormater after(settings, makeEvent(0, 0, 1, 150, 250), kVisible, 0);
    QCOMPARE(after.endText(),
             QStringLiteral("> ") + Vtl15CegDateTimeFormater::formatAs(at(200), 0));
    // Only a rapid voltage change has RVC values.
    QCOMPARE(after.rvcFirstValueText(), QStringLiteral("---"));
    // The same question for type 37 inside the range: the text must be a value, whatever its
    // digits and unit.
    const Vtl15CeoSingleEventFormater rvc(settings, makeEvent(37, 0, 2, 110, 120), kVisible, 0);
    QVERIFY(rvc.rvcFirstValueText() != QStringLiteral("---"));
}

// An event from exactly the range's begin to exactly its end lies inside: no marks, its values.
void TestSingleEventFormater::eventOnTheRangeEdges()
{
    Vtl15Cps settings;
    // Both limits count as inside, so a strict comparison at either end would fail here. The tag
    // 0xFF has each bit set, and without the top one it leaves 127.
    const Vtl15CeoSingleEventFormater formatter(settings, makeEvent(0, 0, 1, 100, 200, 0xFF),
                                                kVisible, 0);
    QVERIFY(formatter.isInRange());
    QCOMPARE(formatter.beginText(), Vtl15CegDateTimeFormater::formatAs(at(100), 0));
    QCOMPARE(formatter.endText(), Vtl15CegDateTimeFormater::formatAs(at(200), 0));
    QCOMPARE(formatter.durationText(),
             Vtl15CmtDateTimeSpan::fromSeconds(100).toString(
                 Vtl15CmtDateTimeSpan::SpanFormat_SecondsMs));
    QVERIFY(formatter.averageValueText() != QStringLiteral("---"));
    // The top bit of the event group is not a phase bit.
    QCOMPARE(formatter.phaseBitsText(), QStringLiteral("127"));
}

// An event still running when the recording ended has no end: it lasts past the visible range,
// so its end shows as the range's end and its duration as the visible part.
void TestSingleEventFormater::eventWithoutEnd()
{
    Vtl15Cps settings;
    // The id is built by hand because makeEvent() cannot produce this end: it multiplies by 10000,
    // which always gives an even number, and 0xFFFFFFFF is odd. The end marker must not be read as
    // a time of day.
    const Vtl15CmstEventId id(0, 0, 0, 3, 0, 1, 1, 150 * kTicksPerSecond, 0xFFFFFFFF, 1.5f, 0.5f);
    const Vtl15CeoSingleEventFormater formatter(settings, Vtl15CmstSingleEvent(id, at(0), at(0)),
                                                kVisible, 0);
    // A begin inside the range is not enough: without an end the event counts as outside, and so
    // its values are withheld below.
    QVERIFY(!formatter.isInRange());
    QCOMPARE(formatter.beginText(), Vtl15CegDateTimeFormater::formatAs(at(150), 0));
    QCOMPARE(formatter.endText(),
             QStringLiteral("> ") + Vtl15CegDateTimeFormater::formatAs(at(200), 0));
    QCOMPARE(formatter.durationText(),
             QStringLiteral("> ")
                 + Vtl15CmtDateTimeSpan::fromSeconds(50).toString(
                     Vtl15CmtDateTimeSpan::SpanFormat_SecondsMs));
    QCOMPARE(formatter.extremeValueText(), QStringLiteral("---"));
}

void TestSingleEventFormater::derivedChannelMark_data()
{
    QTest::addColumn<quint8>("measureType");
    QTest::addColumn<quint8>("channel");
    QTest::addColumn<quint8>("selector");
    // The flag is expected from measure type and channel together. 11 is 8 + 3 and so shares the
    // low bits of 3, while channel 2 with the same type and channel 3 with type 1 both stay
    // without the mark.
    QTest::addColumn<bool>("derived");
    // A rapid voltage change is derived on every channel whose phase part is the third.
    QTest::newRow("rapid voltage change on channel 3")
        << quint8(37) << quint8(3) << quint8(2) << true;
    QTest::newRow("rapid voltage change on channel 11")
        << quint8(37) << quint8(11) << quint8(2) << true;
    QTest::newRow("rapid voltage change on channel 2")
        << quint8(37) << quint8(2) << quint8(2) << false;
    QTest::newRow("current on channel 3") << quint8(1) << quint8(3) << quint8(2) << false;
}

void TestSingleEventFormater::derivedChannelMark()
{
    QFETCH(quint8, measureType);
    QFETCH(quint8, channel);
    QFETCH(quint8, selector);
    QFETCH(bool, derived);
    // Default settings are enough, as the mark does not need an analyzer or a mains type to be set
    // first.
    Vtl15Cps settings;
    const Vtl15CeoSingleEventFormater formatter(
        settings, makeEvent(measureType, channel, selector, 110, 120), kVisible, 0);
    QCOMPARE(formatter.isDerivedChannel(), derived);
    QCOMPARE(formatter.derivedChannelMark(), derived ? QStringLiteral("+") : QString());
}

void TestSingleEventFormater::momentaryEvent()
{
    Vtl15Cps settings;
    // Begin and end are both 120 s. The begin is still written as a time, but the end and the
    // duration give way to "---" instead of a repeated time and a zero span.
    const Vtl15CeoSingleEventFormater formatter(settings, makeEvent(50, 0, 2, 120, 120), kVisible,
                                                0);
    QCOMPARE(formatter.endText(), QStringLiteral("---"));
    QCOMPARE(formatter.durationText(), QStringLiteral("---"));
    QCOMPARE(formatter.beginText(), Vtl15CegDateTimeFormater::formatAs(at(120), 0));
}

// A row writes its duration with the decimal sign of its values: German "20,000s" beside "1,5".
void TestSingleEventFormater::durationInTheNumbersOfTheValues()
{
    // The default locale belongs to the whole process, so the texts are first collected in local
    // strings and compared only after it has been set back. A failing QCOMPARE returns at once and
    // would otherwise leave the German locale to the tests that follow.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Vtl15Cps settings;
    const Vtl15CeoSingleEventFormater inside(settings, makeEvent(0, 0, 1, 110, 130), kVisible, 0);
    const QString duration = inside.durationText();
    const QString extreme = inside.extremeValueText();
    const Vtl15CeoSingleEventFormater before(settings, makeEvent(0, 0, 1, 50, 130), kVisible, 0);
    const QString clipped = before.durationText();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The same formatter object is asked again after the locale changed and must now answer with a
    // point, so the text has to be made at the call and not kept from construction.
    const QString english = inside.durationText();
    QLocale::setDefault(QLocale::system());
    QCOMPARE(duration, QStringLiteral("20,000s"));
    // Only the number is looked for, since the decimals and the unit around it are not the matter
    // here. The full text is printed on failure.
    QVERIFY2(extreme.contains(QLatin1String("1,5")), qPrintable(extreme));
    QCOMPARE(clipped, QStringLiteral("> 30,000s"));
    QCOMPARE(english, QStringLiteral("20.000s"));
}

void TestSingleEventFormater::valueModes_data()
{
    QTest::addColumn<quint8>("measureType");
    QTest::addColumn<bool>("unitOption");
    QTest::addColumn<int>("mode");
    QTest::newRow("voltage") << quint8(0) << false << 2;
    QTest::newRow("crest factor") << quint8(2) << false << 3;
    // Type 15 is the one whose mode follows the option: 2 without it and 3 with it. The other rows
    // pass false and depend on the type alone.
    QTest::newRow("harmonics in volts") << quint8(15) << false << 2;
    QTest::newRow("harmonics in percent") << quint8(15) << true << 3;
    QTest::newRow("type 128") << quint8(128) << false << 2;
    QTest::newRow("type 100") << quint8(100) << false << 3;
    QTest::newRow("type 206") << quint8(206) << false << 2;
    QTest::newRow("type 200") << quint8(200) << false << 3;
}

void TestSingleEventFormater::valueModes()
{
    QFETCH(quint8, measureType);
    QFETCH(bool, unitOption);
    QFETCH(int, mode);
    // The mode is a static function of its two arguments, so no settings or event are needed.
    QCOMPARE(Vtl15CeoSingleEventFormater::valueMode(measureType, unitOption), mode);
}

// The values of a voltage event: each with its own prefix as the tables show them, or in volts
// alone as exports write them; a NaN is "---" either way.
void TestSingleEventFormater::valuesInTheUnitAlone_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("prefixed");
    QTest::addColumn<QString>("unitAlone");
    // Uses the default locale, as the formatter does, so the expected decimal sign fits the
    // machine the test runs on.
    const QLocale locale;
    // The prefix is looked up by its translation key. With no translation loaded the key itself
    // comes back, and the expected text is built from that just the same.
    const QString milli = QCoreApplication::translate("QObject", "short_mili");
    // Both forms keep four significant digits: 0.05 is 50.00 with the prefix and 0.05000 in volts
    // alone. The prefix stands directly before the V, with the space only after the number.
    QTest::newRow("50 mV") << 0.05f << locale.toString(50.0, 'f', 2) + " " + milli + "V"
                           << locale.toString(0.05, 'f', 5) + " V";
    // From one volt up no prefix is needed here, so the two forms are the same text.
    QTest::newRow("230.5 V") << 230.5f << locale.toString(230.5, 'f', 1) + " V"
                             << locale.toString(230.5, 'f', 1) + " V";
    QTest::newRow("no value") << float(qQNaN()) << QStringLiteral("---") << QStringLiteral("---");
}

void TestSingleEventFormater::valuesInTheUnitAlone()
{
    QFETCH(float, value);
    QFETCH(QString, prefixed);
    QFETCH(QString, unitAlone);
    Vtl15Cps settings;
    // makeEvent() has fixed values, so the id is built here with the value of the row as both
    // extreme and average. The event lies inside the range, as otherwise "---" would hide the
    // numbers.
    const Vtl15CmstEventId id(0, 0, 0, 3, 0, 0, 1, 110 * kTicksPerSecond, 120 * kTicksPerSecond,
                              value, value);
    const Vtl15CmstSingleEvent event(id, at(0), at(0));
    // The last argument is left out, which must mean prefixed values. Both formatters get the same
    // event, so only the unit choice can make them differ.
    const Vtl15CeoSingleEventFormater table(settings, event, kVisible, 0);
    const Vtl15CeoSingleEventFormater plain(settings, event, kVisible, 0,
                                            Vtl15CeoSingleEventFormater::ValueUnits::UnitAlone);
    QCOMPARE(table.extremeValueText(), prefixed);
    QCOMPARE(table.averageValueText(), prefixed);
    QCOMPARE(plain.extremeValueText(), unitAlone);
    QCOMPARE(plain.averageValueText(), unitAlone);
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated .moc has to be included
// below, after the class, for the meta-object code to be built.
VTL_TEST_MAIN_CORE(TestSingleEventFormater)
#include "tst_vtl15ceosingleeventformater.moc"
