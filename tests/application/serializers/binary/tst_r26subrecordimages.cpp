// ctest-variants: de_DE
#include "Vtl15CmsR26Current.h"
#include "Vtl15CmsR26En50160.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26Harmonics.h"
#include "Vtl15CmsR26MinMax.h"
#include "Vtl15CmsR26Tolerance.h"
#include "Vtl15CmsR26ValueRange.h"
#include "Vtl15CmsR26Voltage.h"
#include "Vtl15CmsR26VoltageThreshold.h"
#include "Vtl15CssR26msCurrent_Entire.h"
#include "Vtl15CssR26msEn50160_Entire.h"
#include "Vtl15CssR26msGroup_Averages.h"
#include "Vtl15CssR26msGroup_CurrentAndThresholdLogging.h"
#include "Vtl15CssR26msGroup_EventAndThresholdLogging.h"
#include "Vtl15CssR26msGroup_EventHarmonicsBase.h"
#include "Vtl15CssR26msGroup_EventHarmonicsBaseThreshold.h"
#include "Vtl15CssR26msGroup_EventLogging.h"
#include "Vtl15CssR26msGroup_VoltageCurrent.h"
#include "Vtl15CssR26msHarmonics_Entire.h"
#include "Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire.h"
#include "Vtl15CssR26msMinMax_EnergySEntire.h"
#include "Vtl15CssR26msMinMax_EventAndThresholdLoggingEntire.h"
#include "Vtl15CssR26msMinMax_EventHarmonicsBaseMax.h"
#include "Vtl15CssR26msMinMax_EventLoggingEntire.h"
#include "Vtl15CssR26msMinMax_EventLoggingMax.h"
#include "Vtl15CssR26msTolerance_Entire.h"
#include "Vtl15CssR26msTolerance_LimitPlus.h"
#include "Vtl15CssR26msTolerance_PlusMinus.h"
#include "Vtl15CssR26msValueRange_Entire.h"
#include "Vtl15CssR26msValueRange_Max.h"
#include "Vtl15CssR26msVoltageThreshold_Entire.h"
#include "Vtl15CssR26msVoltage_Entire.h"
#include "VtlTest.h"

#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

// Shared starting group for the word tests. It sets more fields than a single variant carries, so
// each expected word shows both what its variant writes and what it leaves out. It returns a fresh
// equal value on each call, which groupWordOfWrongLengthIsRefused uses to check that nothing
// changed.
Vtl15CmsR26Group sampleGroup()
{
    Vtl15CmsR26Group group;
    // The arguments follow the bit order minimum, maximum, average, current, so this gives 1010 in
    // the upper four bits, the a in a0.
    group.setAverages(Vtl15CmsR26Averages(true, false, true, false));
    group.setLoggingEnabled(true);
    group.setValueType(true);
    group.setEventOscillogramEnabled(true);
    group.setAverageOscillogramEnabled(true);
    // H01 shows up as a set bit 2 in the two harmonics base words, a5 and ad.
    group.setHarmonicsBase(OqtCommunication::HarmonicsBase_H01);
    return group;
}

// The caller owns the codec but keeps the group: the codec works on it through the pointer, so the
// group has to outlive the codec.
std::unique_ptr<Vtl15IssR26Serializer> groupCodec(const QString& variant, Vtl15CmsR26Group* group)
{
    if (variant == "Averages")
        return std::make_unique<Vtl15CssR26msGroup_Averages>(group);
    if (variant == "CurrentAndThresholdLogging")
        return std::make_unique<Vtl15CssR26msGroup_CurrentAndThresholdLogging>(group);
    if (variant == "EventAndThresholdLogging")
        return std::make_unique<Vtl15CssR26msGroup_EventAndThresholdLogging>(group);
    if (variant == "EventHarmonicsBase")
        return std::make_unique<Vtl15CssR26msGroup_EventHarmonicsBase>(group);
    if (variant == "EventHarmonicsBaseThreshold")
        return std::make_unique<Vtl15CssR26msGroup_EventHarmonicsBaseThreshold>(group);
    if (variant == "EventLogging")
        return std::make_unique<Vtl15CssR26msGroup_EventLogging>(group);
    // VoltageCurrent is also the fallback, so a mistyped variant name in a data row ends up here
    // instead of failing by itself.
    return std::make_unique<Vtl15CssR26msGroup_VoltageCurrent>(group);
}

using MinMaxCodec = std::function<std::unique_ptr<Vtl15IssR26Serializer>(Vtl15CmsR26MinMax*)>;

// Turns a codec type into a value that a data row can hold. The row picks the type, and the test
// later builds one codec for each record it wants to write or read.
template <typename Codec>
MinMaxCodec minMaxCodec()
{
    // Nothing is captured; each call makes a new codec bound to the given record, and the returned
    // pointer converts to the serializer base type.
    return [](Vtl15CmsR26MinMax* record) { return std::make_unique<Codec>(record); };
}

} // namespace

// QTest columns hold their values as QVariant, so the function type has to be known to the meta
// type system before addColumn and QFETCH use it. The macro specialises a Qt template and
// therefore has to stand outside the namespace.
Q_DECLARE_METATYPE(MinMaxCodec)

class TstR26SubrecordImages : public QObject
{
    Q_OBJECT

private slots:
    // Bits 7 minimum, 6 maximum, 5 average, 4 current; 3 value type, 2 average oscillogram or
    // harmonics base, 1 event oscillogram, 0 logging - as far as each variant carries them.
    void groupWordOfEachVariant_data()
    {
        // The column names and types have to match the QFETCH calls in the test function of the
        // same name without _data.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QByteArray>("bytes");
        // af is 1010 1111: minimum and average, then value type, average oscillogram, event
        // oscillogram and logging. The flags sit in the first byte and the second is 0.
        QTest::newRow("VoltageCurrent") << "VoltageCurrent" << QByteArray::fromHex("af00");
        // The sample has current off, so bit 4 stays 0 and logging alone gives 01; minimum and
        // average are set in the group but do not appear.
        QTest::newRow("CurrentAndThresholdLogging")
            << "CurrentAndThresholdLogging" << QByteArray::fromHex("0100");
        QTest::newRow("Averages") << "Averages" << QByteArray::fromHex("a000");
        // a9 is a0 plus value type (8) and logging (1). Both oscillogram flags are on in the
        // sample and are left out.
        QTest::newRow("EventAndThresholdLogging")
            << "EventAndThresholdLogging" << QByteArray::fromHex("a900");
        // a5 is a0 plus harmonics base (4) and logging (1); the threshold variant below adds value
        // type (8) and gives ad.
        QTest::newRow("EventHarmonicsBase") << "EventHarmonicsBase" << QByteArray::fromHex("a500");
        QTest::newRow("EventHarmonicsBaseThreshold")
            << "EventHarmonicsBaseThreshold" << QByteArray::fromHex("ad00");
        QTest::newRow("EventLogging") << "EventLogging" << QByteArray::fromHex("a100");
    }
    // Serializes the same sample through each codec, so the differences between the words come
    // from the variants. The one exception is the harmonics base for VoltageCurrent.
    void groupWordOfEachVariant()
    {
        QFETCH(QString, variant);
        QFETCH(QByteArray, bytes);
        Vtl15CmsR26Group group = sampleGroup();
        // With the base moved away from H01, the set bit 2 in af has to come from the average
        // oscillogram flag.
        if (variant == "VoltageCurrent")
            group.setHarmonicsBase(OqtCommunication::HarmonicsBase_Rms);
        // The old content has to be replaced: a codec that appended would leave 6f6c64 in front of
        // the word.
        QByteArray out("old");
        QCOMPARE(groupCodec(variant, &group)->serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), bytes.toHex());
    }

    // The group starts with averages and logging opposite to what the word says, so both have to
    // be stored for the checks to hold.
    void currentOnlyWordReadsCurrentAndLogging()
    {
        Vtl15CmsR26Group group;
        group.setAverages(Vtl15CmsR26Averages(true, true, true, false));
        group.setLoggingEnabled(false);
        group.setValueType(true);
        // 11 sets bit 4 (current) and bit 0 (logging). The ff in the second byte has no effect on
        // the fields checked here and does not make the read fail.
        QCOMPARE(Vtl15CssR26msGroup_CurrentAndThresholdLogging(&group).deserialize(
                     QByteArray::fromHex("11ff")),
                 Status_Ok);
        // The averages are replaced as a whole: minimum, maximum and average were on and are now
        // off, although this variant has no bits for them.
        QCOMPARE(group.averages(), Vtl15CmsR26Averages(false, false, false, true));
        QVERIFY(group.loggingEnabled());
        // Not carried by this variant: kept.
        QVERIFY(group.valueType());
    }

    void voltageCurrentWordReadsEveryFlag()
    {
        Vtl15CmsR26Group group;
        // 58 is 0101 1000: maximum (bit 6), current (bit 4) and value type (bit 3). The zero bits
        // have to switch their flags off as well.
        QCOMPARE(Vtl15CssR26msGroup_VoltageCurrent(&group).deserialize(QByteArray::fromHex("5800")),
                 Status_Ok);
        QCOMPARE(group.averages(), Vtl15CmsR26Averages(false, true, false, true));
        QVERIFY(group.valueType());
        QVERIFY(!group.averageOscillogramEnabled());
        QVERIFY(!group.eventOscillogramEnabled());
        QVERIFY(!group.loggingEnabled());
    }

    // The word is exactly two bytes long. The ff bytes would turn on maximum and current, which
    // the sample has off, so a partial store would be noticed.
    void groupWordOfWrongLengthIsRefused_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one") << QByteArray(1, '\xff');
        QTest::newRow("three") << QByteArray(3, '\xff');
    }
    void groupWordOfWrongLengthIsRefused()
    {
        QFETCH(QByteArray, input);
        Vtl15CmsR26Group group = sampleGroup();
        QCOMPARE(Vtl15CssR26msGroup_VoltageCurrent(&group).deserialize(input), Status_SizeInvalid);
        // Compares with a newly built sample, which proves that the refused input left the group
        // as it was.
        QCOMPARE(group, sampleGroup());
    }

    // Entire carries minimum then maximum as two 4-byte floats, Max the maximum alone.
    void valueRanges()
    {
        Vtl15CmsR26ValueRange range(-1.0f, 230.0f);
        QByteArray out;
        QCOMPARE(Vtl15CssR26msValueRange_Entire(&range).serialize(out), Status_Ok);
        // Floats are IEEE 754 singles, low byte first: -1.0 is bf800000 and 230.0 is 43660000.
        QCOMPARE(out.toHex(), QByteArray("000080bf00006643"));
        // The same array is used again, so the 8 bytes from before have to shrink to 4.
        QCOMPARE(Vtl15CssR26msValueRange_Max(&range).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), QByteArray("00006643"));

        Vtl15CmsR26ValueRange read(5.0f, 6.0f);
        // 0000803f is 1.0. It replaces the maximum 6.0, while the minimum 5.0 stays because Max
        // does not carry it.
        QCOMPARE(Vtl15CssR26msValueRange_Max(&read).deserialize(QByteArray::fromHex("0000803f")),
                 Status_Ok);
        QCOMPARE(read, Vtl15CmsR26ValueRange(5.0f, 1.0f));
        // Seven bytes are one short of two floats, so neither end of the range may change.
        QCOMPARE(Vtl15CssR26msValueRange_Entire(&read).deserialize(QByteArray(7, '\0')),
                 Status_SizeInvalid);
        QCOMPARE(read, Vtl15CmsR26ValueRange(5.0f, 1.0f));
    }

    // What each min/max image gives back, whatever the record held before.
    void minMaxRoundTrip_data()
    {
        QTest::addColumn<MinMaxCodec>("codec");
        QTest::addColumn<int>("sizeBytes");
        QTest::addColumn<float>("minimumRead");
        // Ten bytes are the two-byte group word and two floats, so both ends of the range come
        // back.
        QTest::newRow("EventLoggingEntire")
            << minMaxCodec<Vtl15CssR26msMinMax_EventLoggingEntire>() << 10 << -2.0f;
        QTest::newRow("EventAndThresholdLoggingEntire")
            << minMaxCodec<Vtl15CssR26msMinMax_EventAndThresholdLoggingEntire>() << 10 << -2.0f;
        QTest::newRow("CurrentAndThresholdLoggingEntire")
            << minMaxCodec<Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire>() << 10 << -2.0f;
        // Six bytes leave room for one float, the maximum. The minimum reads as 0, not as the
        // value the record held before.
        QTest::newRow("EventLoggingMax")
            << minMaxCodec<Vtl15CssR26msMinMax_EventLoggingMax>() << 6 << 0.0f;
        QTest::newRow("EventHarmonicsBaseMax")
            << minMaxCodec<Vtl15CssR26msMinMax_EventHarmonicsBaseMax>() << 6 << 0.0f;
        // This variant also has one float, but the reading sets both ends from it: -2 to 500 is
        // written and 500 to 500 comes back.
        QTest::newRow("EnergySEntire")
            << minMaxCodec<Vtl15CssR26msMinMax_EnergySEntire>() << 6 << 500.0f;
    }
    // Writes one record and reads the image into another that holds a different range, then checks
    // the length limits on the second record.
    void minMaxRoundTrip()
    {
        QFETCH(MinMaxCodec, codec);
        QFETCH(int, sizeBytes);
        QFETCH(float, minimumRead);
        Vtl15CmsR26MinMax written;
        written.setRange(Vtl15CmsR26ValueRange(-2.0f, 500.0f));
        QByteArray image;
        QCOMPARE(codec(&written)->serialize(image), Status_Ok);
        QCOMPARE(image.size(), sizeBytes);

        Vtl15CmsR26MinMax read;
        // Neither 7 nor 8 is expected in any row, so a value left over from before the read would
        // show.
        read.setRange(Vtl15CmsR26ValueRange(7.0f, 8.0f));
        QCOMPARE(codec(&read)->deserialize(image), Status_Ok);
        QCOMPARE(read.range(), Vtl15CmsR26ValueRange(minimumRead, 500.0f));

        // One byte short or long: refused before anything is stored.
        const Vtl15CmsR26MinMax before = read;
        QCOMPARE(codec(&read)->deserialize(image.left(sizeBytes - 1)), Status_SizeInvalid);
        // Adding a char appends one byte even when it is zero, so the input is sizeBytes + 1 long.
        QCOMPARE(codec(&read)->deserialize(image + '\0'), Status_SizeInvalid);
        QCOMPARE(read, before);
    }

    // Reading takes a new group, so the fields the word does not carry get their defaults.
    void minMaxReadResetsUncarriedGroupFields()
    {
        // This differs from reading a bare group word, where currentOnlyWordReadsCurrentAndLogging
        // shows that an uncarried value type is kept.
        Vtl15CmsR26MinMax record;
        Vtl15CmsR26Group group;
        // The EventLogging word carries neither value type nor average oscillogram, so these two
        // settings must not survive the read.
        group.setValueType(true);
        group.setAverageOscillogramEnabled(false);
        record.setGroup(group);
        // 81 is minimum (bit 7) and logging (bit 0); the eight zero bytes are the range 0.0 to 0.0
        // that completes the ten-byte image.
        QCOMPARE(Vtl15CssR26msMinMax_EventLoggingEntire(&record).deserialize(
                     QByteArray::fromHex("8100") + QByteArray(8, '\0')),
                 Status_Ok);
        Vtl15CmsR26Group expected;
        expected.setAverages(Vtl15CmsR26Averages(true, false, false, false));
        QCOMPARE(record.group(), expected);
    }

    // The image order is dip, swell, interruption.
    void voltageThresholdOrder()
    {
        Vtl15CmsR26VoltageThreshold threshold;
        QByteArray out;
        QCOMPARE(Vtl15CssR26msVoltageThreshold_Entire(&threshold).serialize(out), Status_Ok);
        // The defaults are -90.0 (c2b40000), 10.0 (41200000) and -90.0 again.
        QCOMPARE(out.toHex(), QByteArray("0000b4c2000020410000b4c2"));
        Vtl15CmsR26VoltageThreshold read;
        // The three different values 1.0, 2.0 and 3.0 tell fall and powerFailure apart, which
        // share -90.0 by default.
        QCOMPARE(Vtl15CssR26msVoltageThreshold_Entire(&read).deserialize(
                     QByteArray::fromHex("0000803f0000004000004040")),
                 Status_Ok);
        QCOMPARE(read.fall(), 1.0f);
        QCOMPARE(read.supertension(), 2.0f);
        QCOMPARE(read.powerFailure(), 3.0f);
    }

    // Both images start with two bytes and then hold one entry for each of four wires: three
    // floats per wire for voltage, two for current.
    void voltageAndCurrentRoundTrip()
    {
        Vtl15CmsR26Voltage voltage;
        Vtl15CmsR26VoltageThreshold threshold;
        threshold.setSupertension(15.0f);
        voltage.setThreshold(Wire_N, threshold);
        QByteArray image;
        QCOMPARE(Vtl15CssR26msVoltage_Entire(&voltage).serialize(image), Status_Ok);
        // 2 + 4 * 12 bytes.
        QCOMPARE(image.size(), 50);
        // Wire_N is the fourth entry and starts at 2 + 3 * 12 = 38; the swell value is its second
        // float, hence + 4. 00007041 is 15.0.
        QCOMPARE(image.mid(38 + 4, 4).toHex(), QByteArray("00007041"));
        Vtl15CmsR26Voltage voltageRead;
        // Gives the target a threshold on a wire that the image has at its default, so the read
        // has to overwrite it for the records to be equal.
        voltageRead.setThreshold(Wire_L1, threshold);
        QCOMPARE(Vtl15CssR26msVoltage_Entire(&voltageRead).deserialize(image), Status_Ok);
        QCOMPARE(voltageRead, voltage);

        Vtl15CmsR26Current current;
        current.setRange(Wire_L3, Vtl15CmsR26ValueRange(1.0f, 2.0f));
        QCOMPARE(Vtl15CssR26msCurrent_Entire(&current).serialize(image), Status_Ok);
        // 2 + 4 * 8 bytes. Wire_L3 is the third entry and starts at 2 + 2 * 8 = 18.
        QCOMPARE(image.size(), 34);
        QCOMPARE(image.mid(18, 8).toHex(), QByteArray("0000803f00000040"));
        Vtl15CmsR26Current currentRead;
        QCOMPARE(Vtl15CssR26msCurrent_Entire(&currentRead).deserialize(image), Status_Ok);
        QCOMPARE(currentRead, current);

        const Vtl15CmsR26Current before = currentRead;
        QCOMPARE(Vtl15CssR26msCurrent_Entire(&currentRead).deserialize(image.left(33)),
                 Status_SizeInvalid);
        QCOMPARE(currentRead, before);
    }

    // A tolerance holds time, plus and minus, each stored as a signed 16-bit count of tenths, low
    // byte first.
    void tolerances()
    {
        Vtl15CmsR26Tolerance tolerance(95.0f, 1.0f, -1.0f);
        QByteArray out;
        QCOMPARE(Vtl15CssR26msTolerance_Entire(&tolerance).serialize(out), Status_Ok);
        // 95.0 becomes 950 (03b6), 1.0 becomes 10 (000a) and -1.0 becomes -10, which is fff6 in
        // two's complement.
        QCOMPARE(out.toHex(), QByteArray("b6030a00f6ff"));
        QCOMPARE(Vtl15CssR26msTolerance_LimitPlus(&tolerance).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), QByteArray("b6030a00"));
        QCOMPARE(Vtl15CssR26msTolerance_PlusMinus(&tolerance).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), QByteArray("0a00f6ff"));

        // 0.04 is 0.4 tenths, less than the smallest step the image can hold, and goes out as 0.
        Vtl15CmsR26Tolerance small(0.04f, 0.0f, 0.0f);
        QCOMPARE(Vtl15CssR26msTolerance_LimitPlus(&small).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), QByteArray("00000000"));

        // PlusMinus carries no time: it is kept.
        Vtl15CmsR26Tolerance read(3.0f, 0.0f, 0.0f);
        QCOMPARE(
            Vtl15CssR26msTolerance_PlusMinus(&read).deserialize(QByteArray::fromHex("6400f6ff")),
            Status_Ok);
        // 6400 is 100 tenths, so plus is 10.0; f6ff is -10 tenths, so minus is -1.0.
        QCOMPARE(read, Vtl15CmsR26Tolerance(3.0f, 10.0f, -1.0f));
        // Four bytes would do for LimitPlus, but Entire needs six, so the record stays as it was.
        QCOMPARE(Vtl15CssR26msTolerance_Entire(&read).deserialize(QByteArray::fromHex("b6030a00")),
                 Status_SizeInvalid);
        QCOMPARE(read, Vtl15CmsR26Tolerance(3.0f, 10.0f, -1.0f));
    }

    // The image has two leading bytes and then 49 floats, 2 + 49 * 4 = 198 bytes. Marking the
    // first and last threshold pins down both ends of the list.
    void harmonicsImage()
    {
        Vtl15CmsR26Harmonics harmonics;
        QVector<float> thresholds(49, 0.0f);
        thresholds[0] = 2.0f;
        thresholds[48] = -1.0f;
        harmonics.setThresholds(thresholds);
        QByteArray image;
        QCOMPARE(Vtl15CssR26msHarmonics_Entire(&harmonics).serialize(image), Status_Ok);
        QCOMPARE(image.size(), 198);
        QCOMPARE(image.mid(2, 4).toHex(), QByteArray("00000040"));
        // The threshold with index 48 starts at 2 + 48 * 4 = 194 and ends the image.
        QCOMPARE(image.mid(194, 4).toHex(), QByteArray("000080bf"));

        Vtl15CmsR26Harmonics read;
        QCOMPARE(Vtl15CssR26msHarmonics_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read, harmonics);
        QCOMPARE(Vtl15CssR26msHarmonics_Entire(&read).deserialize(image.left(197)),
                 Status_SizeInvalid);
        QCOMPARE(read, harmonics);
    }

    // The seventh tolerance, index 6, has no place in the image. Reading leaves it alone, so the
    // result equals the written record in everything but that slot.
    void en50160RoundTripKeepsSeventhTolerance()
    {
        Vtl15CmsR26En50160 limits;
        limits.setDefaults();
        // 65535 is the largest unsigned 16-bit value and has to come through as ffff.
        limits.setLongShortPowerFailureThreshold(65535);
        limits.setFallOscillogramEnabled(false);
        QByteArray image;
        QCOMPARE(Vtl15CssR26msEn50160_Entire(&limits).serialize(image), Status_Ok);
        QCOMPARE(image.size(), 142);
        // tolerances[0] (99.5, 1.0, -1.0) first; the flags word last: bits 2 and 0.
        QCOMPARE(image.left(6).toHex(), QByteArray("e3030a00f6ff"));
        // The threshold takes bytes 138 and 139, the flags word 140 and 141; 0500 is 0x0005, low
        // byte first.
        QCOMPARE(image.mid(138).toHex(), QByteArray("ffff0500"));

        Vtl15CmsR26En50160 read;
        // This value differs from the one in limits, so the check shows that it was kept and not
        // read.
        read.setTolerance(6, Vtl15CmsR26Tolerance(1.0f, 2.0f, 3.0f));
        QCOMPARE(Vtl15CssR26msEn50160_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read.tolerance(6), Vtl15CmsR26Tolerance(1.0f, 2.0f, 3.0f));
        Vtl15CmsR26En50160 expected = limits;
        expected.setTolerance(6, Vtl15CmsR26Tolerance(1.0f, 2.0f, 3.0f));
        QCOMPARE(read, expected);
    }

    // Shows that a slot is not updated field by field: a part its form does not carry becomes 0,
    // whereas the bare PlusMinus codec in tolerances() keeps the time.
    void en50160ReadNewTolerancePerSlot()
    {
        Vtl15CmsR26En50160 read;
        // Filling the slots with 7.0 makes a leftover field visible, since the image holds nothing
        // but zeros.
        for (int i = 0; i < Vtl15CmsR26En50160::kToleranceCount; ++i)
            read.setTolerance(i, Vtl15CmsR26Tolerance(7.0f, 7.0f, 7.0f));
        QCOMPARE(Vtl15CssR26msEn50160_Entire(&read).deserialize(QByteArray(142, '\0')), Status_Ok);
        // PlusMinus slot (1): the time is not carried and becomes 0; LimitPlus slot (4): negative.
        QCOMPARE(read.tolerance(1), Vtl15CmsR26Tolerance());
        QCOMPARE(read.tolerance(4), Vtl15CmsR26Tolerance());
    }

    // 141 bytes are one short of the full image, and the defaults must still be there after the
    // refusal.
    void en50160ShortImageChangesNothing()
    {
        Vtl15CmsR26En50160 limits;
        limits.setDefaults();
        const Vtl15CmsR26En50160 before = limits;
        QCOMPARE(Vtl15CssR26msEn50160_Entire(&limits).deserialize(QByteArray(141, '\0')),
                 Status_SizeInvalid);
        QCOMPARE(limits, before);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class is complete.
VTL_TEST_MAIN_CORE(TstR26SubrecordImages)
#include "tst_r26subrecordimages.moc"
