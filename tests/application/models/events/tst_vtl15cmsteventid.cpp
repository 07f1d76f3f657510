// ctest-variants: de_DE
#include "Vtl15CmstEventId.h"
#include "VtlTest.h"

#include "Vtl15Cps.h"
#include "Vtl15CpsSingleEvent.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QByteArray>

#include <cstring>

using namespace Vtl15;

namespace {

// The array copies the object's memory, so it may outlive the id. Its length is sizeof id, so a
// member or padding added to the type makes the array longer than the 20 expected bytes and the
// layout test fails.
QByteArray bytesOf(const Vtl15CmstEventId& id)
{
    return QByteArray(reinterpret_cast<const char*>(&id), int(sizeof id));
}

// Taking the bytes from invalidFloat() itself keeps the expected default row right whichever bit
// pattern that function returns.
QByteArray invalidFloatBytes()
{
    const float value = invalidFloat();
    return QByteArray(reinterpret_cast<const char*>(&value), int(sizeof value));
}

// The temporary QDebug writes into text and is destroyed at the end of the statement, so the text
// is complete before it is returned. The bar streamed after the id shows whether the operator
// leaves QDebug's automatic spacing on: logText() expects the log string, a space, the bar and one
// more space.
QString debugText(const Vtl15CmstEventId& id)
{
    QString text;
    QDebug(&text) << id << "|";
    return text;
}

} // namespace

// Qt Test calls the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row; the names in QFETCH must match those in addColumn.
// The slots share no members, so their order does not matter.
class TstVtl15CmstEventId : public QObject
{
    Q_OBJECT

private slots:
    // Worked flags bytes: "all fields" adds 3, 4 and 3 << 4 to 0x37. In the masked row 0xFE & 3
    // leaves 2, and with end open (8) and channel 15 (0xF0) that makes 0xFA. Numbers are expected
    // in little-endian order, so 0x01020304 is stored as 04030201 and 1.0f, which is 0x3f800000,
    // as 0000803f.
    void layoutIsTheTwentyStoredBytes_data()
    {
        QTest::addColumn<Vtl15CmstEventId>("id");
        QTest::addColumn<QByteArray>("bytes");
        // A default id has measure type 0xff, channel 15 with no time or open bit (0xf0), value
        // byte 0xff and both times at 0xffffffff. The hex text gives 12 bytes and the two floats
        // add 8, which makes 20.
        QTest::newRow("default") << Vtl15CmstEventId()
                                 << QByteArray::fromHex("00fff0ffffffffffffffffff")
                + invalidFloatBytes() + invalidFloatBytes();
        // Flags: time bits 3, begin open (4), channel 3 in the upper half.
        QTest::newRow("all fields")
            << Vtl15CmstEventId(0xA5, 37, 3, 3, 1, 0, 7, 0x01020304u, 0x0A0B0C0Du, 1.0f, -2.0f)
            << QByteArray::fromHex("a5253707"
                                   "04030201"
                                   "0d0c0b0a"
                                   "0000803f"
                                   "000000c0");
        // Only the two low bits of the time flags count; end open is bit 3.
        QTest::newRow("time flags masked, end open")
            << Vtl15CmstEventId(0, 0, 15, 0xFE, 0, 1, 0, 0, 0, 0.0f, 0.0f)
            << QByteArray::fromHex("0000fa00"
                                   "00000000"
                                   "00000000"
                                   "00000000"
                                   "00000000");
    }
    void layoutIsTheTwentyStoredBytes()
    {
        QFETCH(Vtl15CmstEventId, id);
        QFETCH(QByteArray, bytes);
        // This comparison has to come before the memcpy: on a mismatch QCOMPARE leaves the slot,
        // so the copy below reads from an array already known to be as long as the object.
        // Comparing hex text keeps a failure message readable.
        QCOMPARE(bytesOf(id).toHex(), bytes.toHex());
        Vtl15CmstEventId copy;
        std::memcpy(&copy, bytes.constData(), sizeof copy);
        QVERIFY(copy == id);
    }

    void accessorsReadTheFlagsByte()
    {
        // Time flags 1 mean a begin without an end, while both open flags are set. The identifier
        // reports the two kinds of flag independently: an open begin still has its time here,
        // whereas hasBegin() of Vtl15CmstSingleEvent is false for it.
        const Vtl15CmstEventId id(1, MTVoltageHarmonics, 9, 1, 1, 1, 5, 1234, 99, 3.5f, 4.5f);
        QCOMPARE(id.channel(), quint8(9));
        QVERIFY(id.hasBeginTime());
        QVERIFY(!id.hasEndTime());
        QVERIFY(id.isBeginOpen());
        QVERIFY(id.isEndOpen());
        QCOMPARE(id.beginKey(), 1234u);
        QCOMPARE(id.harmonicOrder(), quint8(5));
        // For a harmonic the value byte is the order, 5, so valueKind() gives 2 instead of the
        // byte. For the current measure below the byte 7 is itself the kind and harmonicOrder() is
        // 0.
        QCOMPARE(id.valueKind(), 2);
        const Vtl15CmgValueType type = id.valueType();
        QCOMPARE(int(type.measureType()), int(MTVoltageHarmonics));
        QCOMPARE(int(type.channel()), 9);
        // The value type carries the order in value(), and its own harmonicOrder() stays 0. Code
        // that needs the order of an event's harmonic must not take it from that accessor.
        QCOMPARE(type.value(), 5);
        QCOMPARE(int(type.harmonicOrder()), 0);

        // Time flags 2 leave out the begin bit, so the stored 1234 does not count as a begin and
        // beginKey() answers kNoTime.
        const Vtl15CmstEventId noBegin(1, MTCurrent, 0, 2, 0, 0, 7, 1234, 99, 0.0f, 0.0f);
        QCOMPARE(noBegin.beginKey(), Vtl15CmstEventId::kNoTime);
        QCOMPARE(noBegin.harmonicOrder(), quint8(0));
        QCOMPARE(noBegin.valueKind(), 7);
    }

    void equalityIsBytewise()
    {
        // Default ids hold invalid floats, which the log shows as nan. A NaN is unequal to itself,
        // so a comparison of the float members by value would make two default ids differ.
        QVERIFY(Vtl15CmstEventId() == Vtl15CmstEventId());
        const Vtl15CmstEventId a(1, 0, 0, 3, 0, 0, 41, 10, 20, 1.0f, 2.0f);
        // The end is the sole difference, 21 instead of 20, so one step in a time is enough to
        // make two ids unequal.
        const Vtl15CmstEventId b(1, 0, 0, 3, 0, 0, 41, 10, 21, 1.0f, 2.0f);
        QVERIFY(a != b);
        QVERIFY(a == Vtl15CmstEventId(a));
    }

    void logText_data()
    {
        QTest::addColumn<Vtl15CmstEventId>("id");
        QTest::addColumn<QString>("text");
        // The mark before the colon has one character for the begin and one for the end: a square
        // bracket for a time, a curly one for a time that is open, # for a missing time and % for
        // a missing time whose open flag is set.
        QTest::newRow("default") << Vtl15CmstEventId()
                                 << QStringLiteral(
                                        "0x00 0xfffff nan nan ##: DB:65535 DE:65535 te:4294967295");
        // The second number packs the measure type, the channel and the value byte into two, one
        // and two hex digits: 0, 2 and 41 (0x29) give 0x00229.
        QTest::newRow("begin and end")
            << Vtl15CmstEventId(0x12, 0, 2, 3, 0, 0, 41, 360000000u, 360000010u, 207.5f, 0.1f)
            << QStringLiteral("0x12 0x00229 207.5 0.1 []: tb:360000000 te:360000010");
        // Without its time bit the end is still printed, but under np instead of te.
        QTest::newRow("begin only and open")
            << Vtl15CmstEventId(0, 1, 10, 1, 1, 0, 0, 5u, 17u, -1.25f, 1e20f)
            << QStringLiteral("0x00 0x01a00 -1.25 1e+20 {#: tb:5 np:17");
        // Without the begin bit the begin field is printed as two 16-bit halves, the upper as DB
        // and the lower as DE: 0x00010002 gives 1 and 2. The default row gives 65535 twice for the
        // same reason.
        QTest::newRow("end only and open")
            << Vtl15CmstEventId(0xFF, 37, 0, 2, 0, 1, 0xAB, 0x00010002u, 3u, 0.0f, 0.0f)
            << QStringLiteral("0xff 0x250ab 0 0 #}: DB:1 DE:2 te:3");
        // General notation: fixed down to an exponent of -4, scientific from the precision up.
        QTest::newRow("general notation")
            << Vtl15CmstEventId(0, 5, 14, 3, 0, 0, 0, 1u, 2u, 123456792.0f, 0.0001f)
            << QStringLiteral("0x00 0x05e00 1.2345679e+08 0.0001 []: tb:1 te:2");
        QTest::newRow("neither, both open")
            << Vtl15CmstEventId(0, 4, 1, 0, 1, 1, 0, 0xFFFF0000u, 0u, 50.0f, 49.5f)
            << QStringLiteral("0x00 0x04100 50 49.5 %%: DB:65535 DE:0 te:0");
    }
    void logText()
    {
        QFETCH(Vtl15CmstEventId, id);
        QFETCH(QString, text);
        // The expected texts have a decimal point and no digit grouping, and this has to hold in
        // the de_DE variant too, where the locale writes a comma.
        QCOMPARE(id.toLogString(), text);
        QCOMPARE(debugText(id), text + QStringLiteral(" | "));
    }

    // Two shifts are covered. A transient on phase 0 to 2 gets 11 added whatever the mains type,
    // so channel 1 becomes 12. The voltage measures on a line-to-line mains type get 4 added, so
    // channel 2 becomes 6. Channel 3 and the current measures stay as they are.
    void displayChannel_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("mainsType");
        QTest::addColumn<int>("expected");
        QTest::newRow("transient L2") << int(MTVoltageTransient) << 1 << 3 << 12;
        QTest::newRow("transient beyond phases") << int(MTVoltageTransient) << 3 << 4 << 3;
        QTest::newRow("voltage, delta mains") << int(MTVoltage) << 2 << 4 << 6;
        QTest::newRow("harmonic, mains 12") << int(MTVoltageHarmonics) << 0 << 12 << 4;
        QTest::newRow("voltage, star mains") << int(MTVoltage) << 2 << 3 << 2;
        QTest::newRow("voltage N-PE, delta") << int(MTVoltage) << 3 << 4 << 3;
        QTest::newRow("current, delta") << int(MTCurrent) << 1 << 4 << 1;
        // Every mains type of the line-to-line list, the lists' voltage measures, the last
        // plain phase, and the mains types with a neutral that stay on their channel.
        QTest::newRow("transient L1") << int(MTVoltageTransient) << 0 << 4 << 11;
        QTest::newRow("transient L3") << int(MTVoltageTransient) << 2 << 3 << 13;
        QTest::newRow("voltage, mains 5") << int(MTVoltage) << 0 << 5 << 4;
        QTest::newRow("voltage, mains 6") << int(MTVoltage) << 1 << 6 << 5;
        QTest::newRow("voltage, mains 7") << int(MTVoltage) << 2 << 7 << 6;
        QTest::newRow("voltage, mains 9") << int(MTVoltage) << 0 << 9 << 4;
        QTest::newRow("voltage, mains 11") << int(MTVoltage) << 1 << 11 << 5;
        QTest::newRow("interharmonic, mains 5") << int(MTVoltageInterharmonics) << 2 << 5 << 6;
        QTest::newRow("phase to phase, mains 6") << int(MTVoltagePhaseToPhase) << 1 << 6 << 5;
        QTest::newRow("voltage, mains 8") << int(MTVoltage) << 1 << 8 << 1;
        QTest::newRow("voltage, mains 10") << int(MTVoltage) << 1 << 10 << 1;
        QTest::newRow("current harmonic, delta") << int(MTCurrentHarmonics) << 0 << 4 << 0;
    }
    void displayChannel()
    {
        QFETCH(int, measure);
        QFETCH(int, channel);
        QFETCH(int, mainsType);
        QFETCH(int, expected);
        Vtl15Cps settings;
        // The identifier holds no mains type, so displayChannel() depends on the settings passed
        // to it, here on their current measurement point.
        settings.currentMeasurementPoint().general().setMainsType(quint8(mainsType));
        const Vtl15CmstEventId id(0, quint8(measure), quint8(channel), 3, 0, 0, 0, 0, 0, 0, 0);
        QCOMPARE(int(id.displayChannel(settings)), expected);
    }

    // Dips take the Min threshold, interruptions MinMin, swells and other events Max.
    void thresholdValueChoosesTheThresholdType_data()
    {
        // The lowest bits of the selector give the kind, 1 for a dip, 2 for a swell and 3 for an
        // interruption; the added 8, 16, 32 and 64 do not change which threshold is taken.
        QTest::addColumn<int>("selector");
        QTest::addColumn<double>("percentOfNominal");
        QTest::newRow("per-phase dip") << (1 | 8 | 32) << 90.0;
        QTest::newRow("polyphase interruption") << (3 | 16) << 10.0;
        QTest::newRow("per-phase swell") << (2 | 8 | 64) << 110.0;
        QTest::newRow("plain dip code") << 1 << 90.0;
    }
    void thresholdValueChoosesTheThresholdType()
    {
        QFETCH(int, selector);
        QFETCH(double, percentOfNominal);
        Vtl15Cps settings;
        Vtl15CpsGeneral& general = settings.currentMeasurementPoint().general();
        Vtl15CpsEvent& events = settings.currentMeasurementPoint().event();
        // The mains type is left at its default here, so the thresholds are stored under the
        // channel that eventChannelOf() gives for phase 0, not under a fixed 0.
        const int mapped = general.eventChannelOf(general.mainsType(), MTVoltage, 0);
        // Thresholds are deviations from the nominal voltage: -90 means 10 percent of it, -10
        // means 90 and 10 means 110. The three differ, so picking the wrong type gives a wrong
        // result.
        events.setEventThreshold(MTVoltage, Vtl15CpsSingleEvent::EventThresholdType_MinMin, mapped,
                                 -90.0);
        events.setEventThreshold(MTVoltage, Vtl15CpsSingleEvent::EventThresholdType_Min, mapped,
                                 -10.0);
        events.setEventThreshold(MTVoltage, Vtl15CpsSingleEvent::EventThresholdType_Max, mapped,
                                 10.0);

        const Vtl15CmstEventId id(0, MTVoltage, 0, 3, 0, 0, quint8(selector), 0, 0, 0, 0);
        const float expected = float(general.nominalVoltageOfMains() * percentOfNominal / 100.0);
        // A nominal voltage of zero would make the expected value zero for every row, and the rows
        // could no longer tell the threshold types apart.
        QVERIFY(expected > 0);
        QCOMPARE(id.thresholdValue(settings), expected);
    }

    // Mains 3 (with a neutral), 230 V, 50 Hz: voltages are percent of the nominal voltage,
    // the N-PE channel is in volts as stored, the frequency is percent of 50 Hz.
    void thresholdValueInPhysicalUnits_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("selector");
        QTest::addColumn<float>("expected");
        QTest::newRow("per-phase dip") << int(MTVoltage) << 0 << (1 | 8 | 32) << 207.0f;
        QTest::newRow("polyphase interruption") << int(MTVoltage) << 0 << (3 | 16) << 23.0f;
        QTest::newRow("polyphase swell") << int(MTVoltage) << 0 << (2 | 16) << 253.0f;
        // The stored 5.0 comes back unscaled. Read as a percentage of 230 V it would give 241.5.
        QTest::newRow("N-PE in volts") << int(MTVoltage) << 3 << 2 << 5.0f;
        // Not event codes: a low byte of 240 or more, a kind outside 1 to 3.
        QTest::newRow("low byte 249 is no dip") << int(MTVoltage) << 0 << 249 << 253.0f;
        // 4 | 8 has the low bits of kind 4 and falls back to Max. The 249 above ends in the bits
        // of a dip, but its value of 240 or more rules that out, so it gives 253 and not 207.
        QTest::newRow("kind 4 is no event kind") << int(MTVoltage) << 0 << (4 | 8) << 253.0f;
        // For the frequency, selector 1 takes Min and 2 takes Max: -1 percent of 50 Hz gives 49.5
        // and +1 percent gives 50.5.
        QTest::newRow("frequency below") << int(MTVoltageFreq) << 0 << 1 << 49.5f;
        QTest::newRow("frequency above") << int(MTVoltageFreq) << 0 << 2 << 50.5f;
    }
    void thresholdValueInPhysicalUnits()
    {
        QFETCH(int, measure);
        QFETCH(int, channel);
        QFETCH(int, selector);
        QFETCH(float, expected);
        Vtl15Cps settings;
        Vtl15CpsGeneral& general = settings.currentMeasurementPoint().general();
        // With mains 3 the thresholds below can be stored directly under channels 0 and 3, without
        // going through eventChannelOf().
        general.setMainsType(3);
        general.setNominalVoltage(230);
        // The 0 is a code and not a number of hertz; the frequency rows rely on it meaning 50 Hz.
        general.setNominalFrequency(0);
        Vtl15CpsEvent& events = settings.currentMeasurementPoint().event();
        using Type = Vtl15CpsSingleEvent;
        events.setEventThreshold(MTVoltage, Type::EventThresholdType_MinMin, 0, -90.0);
        events.setEventThreshold(MTVoltage, Type::EventThresholdType_Min, 0, -10.0);
        events.setEventThreshold(MTVoltage, Type::EventThresholdType_Max, 0, 10.0);
        events.setEventThreshold(MTVoltage, Type::EventThresholdType_Max, 3, 5.0);
        events.setEventThreshold(MTVoltageFreq, Type::EventThresholdType_Min, 0, -1.0);
        events.setEventThreshold(MTVoltageFreq, Type::EventThresholdType_Max, 0, 1.0);
        const Vtl15CmstEventId id(0, quint8(measure), quint8(channel), 3, 0, 0, quint8(selector), 0,
                                  0, 0, 0);
        QCOMPARE(id.thresholdValue(settings), expected);
    }

    void unitKeyFollowsThePercentOption()
    {
        Vtl15Cps settings;
        Vtl15CpsEvent& events = settings.currentMeasurementPoint().event();
        const Vtl15CmstEventId dip(0, MTVoltage, 0, 3, 0, 0, 1 | 8 | 32, 0, 0, 0, 0);
        const Vtl15CmstEventId harmonic(0, MTVoltageHarmonics, 0, 3, 0, 0, 5, 0, 0, 0, 0);
        // These two checks come before any option is set, so they show a voltage dip in volts
        // under default settings.
        QCOMPARE(dip.unitKey(settings), MeasureUnitKey::volt());
        QVERIFY(!dip.harmonicsInPercent(settings));

        // The option is set both ways instead of relying on its default, and the unit has to
        // follow it each time on the same unchanged identifier.
        events.setHarmonicThresholdRelative(MTVoltageHarmonics, true);
        QVERIFY(harmonic.harmonicsInPercent(settings));
        QCOMPARE(harmonic.unitKey(settings), MeasureUnitKey::percent());
        events.setHarmonicThresholdRelative(MTVoltageHarmonics, false);
        QVERIFY(!harmonic.harmonicsInPercent(settings));
        QCOMPARE(harmonic.unitKey(settings), MeasureUnitKey::volt());
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file; without
// it the meta-object code is missing and the program does not link.
VTL_TEST_MAIN_CORE(TstVtl15CmstEventId)
#include "tst_vtl15cmsteventid.moc"
