// ctest-variants: de_DE
#include "GroupMaxTime.h"
#include "GroupMaxTimeSerializer.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupEnergy.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupInterharmonics.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupMaxMultiple.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35GroupTemperature.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CmsR35ParameterConfig.h"
#include "Vtl15CssR35msGroupBase_Entire.h"
#include "Vtl15CssR35msGroupCurrent_Entire.h"
#include "Vtl15CssR35msGroupEnergy_Entire.h"
#include "Vtl15CssR35msGroupHarmonics_Entire.h"
#include "Vtl15CssR35msGroupInterharmonics_Entire.h"
#include "Vtl15CssR35msGroupMax_Entire.h"
#include "Vtl15CssR35msGroupMinMax_Entire.h"
#include "Vtl15CssR35msGroupTemperature_Entire.h"
#include "Vtl15CssR35msGroupVoltage_Entire.h"
#include "Vtl15CssR35msParameterConfig_Entire.h"
#include "Vtl15CssR35v2msGroupControlSignal_Entire.h"
#include "Vtl15CssR35v2msGroupTransients_Entire.h"
#include "Vtl15CssR35v3msGroupHarmonics_Entire.h"
#include "Vtl15CssR35v3msGroupInterharmonics_Entire.h"
#include "Vtl15CssR35v6msGroupMaxMultiple_Entire.h"
#include "Vtl15CssR35v6msGroupMinMaxMultiple_Entire.h"
#include "Vtl15CssR35v6msGroupRVC_Entire.h"
#include "Vtl15NumericUtilities.h"
#include "VtlTest.h"

#include <functional>
#include <limits>
#include <memory>

using namespace Vtl15;

namespace {

// Encodes with a fresh codec and returns the hex text of the bytes, or "status n".
template <typename Codec, typename Record, typename... Args>
QByteArray encode(Record& record, Args... args)
{
    // On success the text is lower-case hex, because toHex writes it so, and the expected strings
    // in the tables must be lower case too. "status" contains letters that are no hex digits, so a
    // failure can never be mistaken for encoded bytes.
    QByteArray out;
    const Status status = Codec(&record, args...).serialize(out);
    return status == Status_Ok ? out.toHex() : "status " + QByteArray::number(int(status));
}

// One record of every kind, each bound to its codec by name.
struct Records
{
    // The codecs that codec() returns point at these members, so a Records object has to outlive
    // them. What a read leaves behind lives in the member and not in the codec, which is why a
    // test can read with one codec and write with the next.
    Vtl15CmsR35GroupBase base;
    Vtl15CmsR35GroupCurrent current;
    Vtl15CmsR35GroupEnergy energy;
    Vtl15CmsR35GroupHarmonics harmonics;
    Vtl15CmsR35GroupInterharmonics interharmonics;
    Vtl15CmsR35GroupMax max;
    Vtl15CmsR35GroupMinMax minMax;
    Vtl15CmsR35GroupVoltage voltage;
    Vtl15CmsR35GroupControlSignal controlSignal;
    Vtl15CmsR35GroupTransients transients;
    Vtl15CmsR35GroupTemperature temperature;
    Vtl15CmsR35GroupRVC rvc;
    // The group type chosen here has to agree with the count that codec() passes along with the
    // same member: 2 for minMax2 and max2, 4 for minMax4 and max4.
    Vtl15CmsR35GroupMinMaxMultiple minMax2{Vtl15CmsR35Consts::GroupType_MinMaxDouble};
    Vtl15CmsR35GroupMinMaxMultiple minMax4{Vtl15CmsR35Consts::GroupType_MinMaxQuadruple};
    Vtl15CmsR35GroupMaxMultiple max2{Vtl15CmsR35Consts::GroupType_MaxDouble};
    Vtl15CmsR35GroupMaxMultiple max4{Vtl15CmsR35Consts::GroupType_MaxQuadruple};
    Vtl::GroupMaxTime maxTime;

    Records()
    {
        // Zero gives both values an ordinary wire form. Left unset they would travel as 0080, the
        // form rvcScaling expects for a value that cannot be sent.
        rvc.setFirstValue(0.0f);
        rvc.setSecondValue(0.0f);
    }

    // Builds a new codec on every call, bound to the member that belongs to the name. The
    // harmonics and interharmonics records each serve two names, since two layouts write the same
    // record.
    std::unique_ptr<Vtl15IssSerializer> codec(const QString& name)
    {
        using P = std::unique_ptr<Vtl15IssSerializer>;
        if (name == "base")
            return P(new Vtl15CssR35msGroupBase_Entire(&base));
        if (name == "current")
            return P(new Vtl15CssR35msGroupCurrent_Entire(&current));
        if (name == "energy")
            return P(new Vtl15CssR35msGroupEnergy_Entire(&energy));
        if (name == "harmonics")
            return P(new Vtl15CssR35msGroupHarmonics_Entire(&harmonics));
        if (name == "harmonicsV3")
            return P(new Vtl15CssR35v3msGroupHarmonics_Entire(&harmonics));
        if (name == "interharmonics")
            return P(new Vtl15CssR35msGroupInterharmonics_Entire(&interharmonics));
        if (name == "interharmonicsV3")
            return P(new Vtl15CssR35v3msGroupInterharmonics_Entire(&interharmonics));
        if (name == "max")
            return P(new Vtl15CssR35msGroupMax_Entire(&max));
        if (name == "minMax")
            return P(new Vtl15CssR35msGroupMinMax_Entire(&minMax));
        if (name == "voltage")
            return P(new Vtl15CssR35msGroupVoltage_Entire(&voltage));
        if (name == "controlSignal")
            return P(new Vtl15CssR35v2msGroupControlSignal_Entire(&controlSignal));
        if (name == "transients")
            return P(new Vtl15CssR35v2msGroupTransients_Entire(&transients));
        if (name == "temperature")
            return P(new Vtl15CssR35msGroupTemperature_Entire(&temperature));
        if (name == "rvc")
            return P(new Vtl15CssR35v6msGroupRVC_Entire(&rvc));
        if (name == "minMax2")
            return P(new Vtl15CssR35v6msGroupMinMaxMultiple_Entire(&minMax2, 2));
        if (name == "minMax4")
            return P(new Vtl15CssR35v6msGroupMinMaxMultiple_Entire(&minMax4, 4));
        if (name == "max2")
            return P(new Vtl15CssR35v6msGroupMaxMultiple_Entire(&max2, 2));
        if (name == "max4")
            return P(new Vtl15CssR35v6msGroupMaxMultiple_Entire(&max4, 4));
        if (name == "maxTime")
            return P(new Vtl::GroupMaxTimeSerializer(&maxTime));
        // The tests dereference the result straight away, so a name used in one of their tables
        // needs a branch above.
        return nullptr;
    }
};

// These are the bytes in wire order, lowest first: 1.0f is 0x3F800000 and so appears as 00 00 80
// 3F.
const QByteArray kOne = "0000803f";  // 1.0f
const QByteArray kTwo = "00000040";  // 2.0f
const QByteArray kHalf = "0000003f"; // 0.5f
// What the expected images hold for a float left at invalidFloat(). Read lowest byte first it is
// 0x7FFFFFFF, a NaN. The temperature group uses ffffffff instead.
const QByteArray kNoValue = "ffffff7f";

} // namespace

// Qt Test runs the private slots as tests and calls a slot named like a test plus "_data" first to
// fill its table. The tests build their own records, so no state passes from one to another and
// their order does not matter.
class TstR35GroupCodecs : public QObject
{
    Q_OBJECT

private slots:
    void parameterWord_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("hex");
        // Entry n is the 16-bit word with only bit n set, low byte first: field 3 is 0x0008,
        // written 0800, and field 8 is 0x0100, written 0001. The order has to match the setters
        // array in parameterWord.
        const char* words[] = {"0100", "0200", "0400", "0800", "1000",
                               "2000", "4000", "8000", "0001"};
        for (int field = 0; field < 9; ++field)
            QTest::newRow(qPrintable(QString("bit %1").arg(field)))
                << field << QByteArray(words[field]);
    }

    void parameterWord()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, hex);
        Vtl15CmsR35ParameterConfig config;
        // Indexed by bit number. The threshold value and the measurement base are numbers, yet
        // they own just one bit each, so 1 is the value that sets it; parameterWordErrors covers
        // larger ones.
        const std::function<void()> setters[] = {[&] { config.setRegisterEvents(true); },
                                                 [&] { config.setLogEventWaveforms(true); },
                                                 [&] { config.setLogAverageWaveforms(true); },
                                                 [&] { config.setThresholdValue(1); },
                                                 [&] { config.setRegisterInstantaneous(true); },
                                                 [&] { config.setRegisterAverage(true); },
                                                 [&] { config.setRegisterMaximum(true); },
                                                 [&] { config.setRegisterMinimum(true); },
                                                 [&] { config.setMeasurementBase(1); }};
        setters[field]();
        QCOMPARE(encode<Vtl15CssR35msParameterConfig_Entire>(config), hex);
        Vtl15CmsR35ParameterConfig read;
        // Bits 9-15 carry no field and are ignored.
        QByteArray bytes = QByteArray::fromHex(hex);
        // 0xFE raises bits 1 to 7 of the second byte, which are bits 9 to 15 of the word, and
        // leaves its bit 0 alone because that is field 8. The word 0100 becomes 01 fe and 0001
        // becomes 00 ff, and both must still read as the single field.
        bytes[1] = char(quint8(bytes[1]) | 0xFE);
        QCOMPARE(Vtl15CssR35msParameterConfig_Entire(&read).deserialize(bytes), Status_Ok);
        QCOMPARE(read, config);
    }

    void parameterWordErrors()
    {
        Vtl15CmsR35ParameterConfig config;
        config.setRegisterEvents(true);
        // One bit cannot hold 2, so the codec has to refuse the value rather than cut it down to
        // 0.
        config.setThresholdValue(2);
        // The old content makes a partial write visible: a refused serialize must leave the buffer
        // as it was, even though the events flag before the bad field is valid.
        QByteArray out("x");
        QCOMPARE(Vtl15CssR35msParameterConfig_Entire(&config).serialize(out),
                 Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray("x"));
        // Back to a valid threshold, so that the second refusal can come only from the measurement
        // base.
        config.setThresholdValue(0);
        config.setMeasurementBase(3);
        QCOMPARE(Vtl15CssR35msParameterConfig_Entire(&config).serialize(out),
                 Status_ArgumentInvalid);

        Vtl15CmsR35ParameterConfig read;
        // Set beforehand to show that a one-byte input is refused before any field is assigned;
        // reading zeros into the record would clear this flag.
        read.setRegisterMinimum(true);
        QCOMPARE(Vtl15CssR35msParameterConfig_Entire(&read).deserialize(QByteArray(1, 0)),
                 Status_SizeInvalid);
        QVERIFY(read.registerMinimum());
    }

    // Every group kind decodes hand-built bytes into the expected record and encodes back
    // byte-identically.
    void groupImages()
    {
        // Filled only by decoding. Both Records objects are shared by all cases, which works
        // because each case touches a member of its own.
        Records r;
        Records e; // expected contents
        Vtl15CmsR35ParameterConfig config;
        config.setRegisterEvents(true);
        config.setRegisterAverage(true);
        // Register events is bit 0 and register average is bit 5, so the word is 0x0021, low byte
        // first 21 00.
        const QByteArray word = "2100";

        struct Case
        {
            // Selects the codec, through Records::codec.
            QString name;
            // Used in both directions: as the input to decode and as the exact text expected after
            // encoding.
            QByteArray hex;
            // Puts the values that the bytes stand for into the matching member of e. It captures
            // by reference, so e and config must stay alive until the loop below has run.
            std::function<void()> expect;
        };
        const QList<Case> cases = {
            {"base", word, [&] { e.base.setParameterConfig(config); }},
            {"current", word + kOne + kTwo + kHalf + kNoValue,
             [&] {
                 e.current.setParameterConfig(config);
                 e.current.setRange(Vtl15CmsR35ValueRange(1.0f, 2.0f));
                 // The unset upper limit is the fourth float of the image, kNoValue, so a missing
                 // value has to survive the round trip as well.
                 e.current.setSecondRange(Vtl15CmsR35ValueRange(0.5f, invalidFloat()));
             }},
            {"energy", word + kTwo + kOne,
             [&] {
                 e.energy.setParameterConfig(config);
                 e.energy.setThresholds(Vtl15CmsR35EnergyThresholds(2.0f, 1.0f));
             }},
            {"max", word + kHalf,
             [&] {
                 e.max.setParameterConfig(config);
                 e.max.setValue(0.5f);
             }},
            {"minMax", word + kHalf + kTwo,
             [&] {
                 e.minMax.setParameterConfig(config);
                 e.minMax.setRange(Vtl15CmsR35ValueRange(0.5f, 2.0f));
             }},
            // On the wire: threshold1, threshold2, threshold0, extra threshold.
            {"voltage", word + kTwo + kHalf + kOne + kNoValue,
             [&] {
                 e.voltage.setParameterConfig(config);
                 // The constructor takes thresholds 0, 1 and 2 in that order, here 1.0, 2.0 and
                 // 0.5, while the wire starts with threshold 1. Three different numbers reveal any
                 // swap. The extra threshold is not set and therefore appears as kNoValue.
                 e.voltage.setThresholds(Vtl15CmsR35VoltageThresholds(1.0f, 2.0f, 0.5f));
             }},
            {"controlSignal", word + kTwo + kOne + "0201",
             [&] {
                 e.controlSignal.setParameterConfig(config);
                 e.controlSignal.setFrequency(2.0f);
                 e.controlSignal.setThreshold(1.0f);
                 // Two different bytes prove the byte order: 0x0102 travels as 02 01.
                 e.controlSignal.setRegistrationTime(0x0102);
             }},
            {"transients", word + "0401" + kOne + "10000000" + "04030201",
             [&] {
                 e.transients.setParameterConfig(config);
                 // The sampling frequency and the detection method take one byte each, 04 and 01,
                 // ahead of the float threshold.
                 e.transients.setSamplingFrequency(4);
                 e.transients.setDetectionMethod(1);
                 e.transients.setThreshold(1.0f);
                 // Both periods are 32-bit numbers, low byte first: 16 is 10 00 00 00 and
                 // 0x01020304 is 04 03 02 01.
                 e.transients.setPeriodBefore(16);
                 e.transients.setPeriodAfter(0x01020304);
             }},
            {"temperature", word + "ffffffff" + kTwo,
             [&] {
                 e.temperature.setParameterConfig(config);
                 e.temperature.setThresholds(
                     Vtl15CmsR35TemperatureThresholds(invalidFloat(), 2.0f));
             }},
            {"rvc", word + "7b00" + "9cff",
             [&] {
                 e.rvc.setParameterConfig(config);
                 // The wire holds signed 16-bit hundredths: 1.23 becomes 123, or 0x007B, written
                 // 7b 00, and -1.0 becomes -100, or 0xFF9C, written 9c ff.
                 e.rvc.setFirstValue(1.23f);
                 e.rvc.setSecondValue(-1.0f);
             }},
            {"minMax2", word + kOne + kTwo + kHalf + kOne,
             [&] {
                 e.minMax2.setParameterConfig(config);
                 e.minMax2.setRange(0, Vtl15CmsR35ValueRange(1.0f, 2.0f));
                 e.minMax2.setRange(1, Vtl15CmsR35ValueRange(0.5f, 1.0f));
             }},
            {"minMax4",
             word + kOne + kTwo + kNoValue + kNoValue + kNoValue + kNoValue + kHalf + kOne,
             [&] {
                 e.minMax4.setParameterConfig(config);
                 e.minMax4.setRange(0, Vtl15CmsR35ValueRange(1.0f, 2.0f));
                 // Ranges 1 and 2 are skipped on purpose; their four floats are the run of
                 // kNoValue in the middle of the image. This checks that range 3 lands in the last
                 // place and does not move up.
                 e.minMax4.setRange(3, Vtl15CmsR35ValueRange(0.5f, 1.0f));
             }},
            {"max2", word + kOne + kTwo,
             [&] {
                 e.max2.setParameterConfig(config);
                 e.max2.setValues({1.0f, 2.0f});
             }},
            {"max4", word + kOne + kTwo + kHalf + kNoValue,
             [&] {
                 e.max4.setParameterConfig(config);
                 e.max4.setValues({1.0f, 2.0f, 0.5f, invalidFloat()});
             }},
            {"maxTime", word + kHalf + "4523",
             [&] {
                 e.maxTime.setParameterConfig(config);
                 e.maxTime.setValue(0.5f);
                 // The time follows the float as two bytes, low byte first: 0x2345 is 45 23.
                 e.maxTime.setTime(0x2345);
             }},
        };
        for (const Case& c : cases) {
            c.expect();
            QCOMPARE(r.codec(c.name)->deserialize(QByteArray::fromHex(c.hex)), Status_Ok);
            QByteArray out;
            // This is a new codec on the same record, so it writes what the read above stored and
            // has nothing else to draw on.
            QCOMPARE(r.codec(c.name)->serialize(out), Status_Ok);
            QCOMPARE(out.toHex(), c.hex);
        }
        QVERIFY(r.base == e.base);
        QVERIFY(r.current == e.current);
        QVERIFY(r.energy == e.energy);
        QVERIFY(r.max == e.max);
        QVERIFY(r.minMax == e.minMax);
        QVERIFY(r.voltage == e.voltage);
        QVERIFY(r.controlSignal == e.controlSignal);
        QVERIFY(r.transients == e.transients);
        QVERIFY(r.temperature == e.temperature);
        // The RVC values are compared one by one with QCOMPARE, which allows floats a small
        // tolerance; that suits numbers recovered from whole hundredths.
        QCOMPARE(r.rvc.firstValue(), 1.23f);
        QCOMPARE(r.rvc.secondValue(), -1.0f);
        QVERIFY(r.minMax2 == e.minMax2);
        QVERIFY(r.minMax4 == e.minMax4);
        QVERIFY(r.max2 == e.max2);
        QVERIFY(r.max4 == e.max4);
        QVERIFY(r.maxTime == e.maxTime);
    }

    // Each codec's size: a default record encodes to it, an exact input decodes, one byte more
    // or less is refused and changes nothing.
    void sizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        // The sizes are the two-byte parameter word plus the fields: 18 is 2 + 4 * 4, and
        // transients is 2 + 1 + 1 + 3 * 4 = 16. Harmonics go from 49 floats (198) to 64 (258) in
        // layout 3, interharmonics from 51 (206) to 66 (266).
        const QList<QPair<QString, int>> rows = {{"base", 2},
                                                 {"current", 18},
                                                 {"energy", 10},
                                                 {"harmonics", 198},
                                                 {"harmonicsV3", 258},
                                                 {"interharmonics", 206},
                                                 {"interharmonicsV3", 266},
                                                 {"max", 6},
                                                 {"minMax", 10},
                                                 {"voltage", 18},
                                                 {"controlSignal", 12},
                                                 {"transients", 16},
                                                 {"temperature", 10},
                                                 {"rvc", 6},
                                                 {"minMax2", 18},
                                                 {"minMax4", 34},
                                                 {"max2", 10},
                                                 {"max4", 18},
                                                 {"maxTime", 8}};
        for (const auto& row : rows)
            QTest::newRow(qPrintable(row.first)) << row.first << row.second;
    }

    void sizes()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        Records records;
        QByteArray image;
        // Default harmonics and interharmonics records must already hold 49 and 51 thresholds for
        // this to succeed, since the older layouts refuse other counts.
        QCOMPARE(records.codec(name)->serialize(image), Status_Ok);
        QCOMPARE(image.size(), size);

        QByteArray changed = image;
        // One differing bit in the first field is enough to notice a read that assigned something
        // before it checked the size.
        changed[0] = char(0x01); // register events
        QCOMPARE(records.codec(name)->deserialize(changed + '\0'), Status_SizeInvalid);
        QCOMPARE(records.codec(name)->deserialize(changed.left(size - 1)), Status_SizeInvalid);
        QCOMPARE(records.codec(name)->deserialize(QByteArray()), Status_SizeInvalid);
        QByteArray again;
        QCOMPARE(records.codec(name)->serialize(again), Status_Ok);
        // After three refused reads the record still encodes to its first image, not to the
        // changed one.
        QCOMPARE(again, image);
        // The same bytes at their exact size are accepted, so the refusals above were due to the
        // length alone.
        QCOMPARE(records.codec(name)->deserialize(changed), Status_Ok);
        again.clear();
        QCOMPARE(records.codec(name)->serialize(again), Status_Ok);
        QCOMPARE(again, changed);
    }

    void harmonicsSlots()
    {
        Vtl15CmsR35GroupHarmonics group;
        QVector<float> values(49, 1.0f);
        group.setThresholds(Vtl15CmsR35HarmonicsThresholds(values));
        // Layout 3 pads the 49 values with 0.0 up to 64 slots.
        QByteArray v3 = QByteArray::fromHex(encode<Vtl15CssR35v3msGroupHarmonics_Entire>(group));
        QCOMPARE(v3.size(), 258);
        // Slot 48 is the last one with a real value. It starts at byte 2 + 48 * 4 = 194, after the
        // parameter word.
        QCOMPARE(v3.mid(2 + 48 * 4, 4).toHex(), kOne);
        // The padding begins at byte 198 and fills 15 slots, 60 bytes, up to 258. A float 0.0 is
        // four zero bytes.
        QCOMPARE(v3.mid(2 + 49 * 4), QByteArray(15 * 4, '\0'));
        // An analyzer that fills all 64 slots: only the first 49 are kept.
        QByteArray full = v3.left(2);
        for (int i = 0; i < 64; ++i)
            full += QByteArray::fromHex(kTwo);
        Vtl15CmsR35GroupHarmonics read;
        QCOMPARE(Vtl15CssR35v3msGroupHarmonics_Entire(&read).deserialize(full), Status_Ok);
        QCOMPARE(read.thresholds().values(), QVector<float>(49, 2.0f));
        // Writing the record again gives zeros in the last 15 slots, which shows that the 2.0
        // values received there were dropped and not kept aside.
        QCOMPARE(
            QByteArray::fromHex(encode<Vtl15CssR35v3msGroupHarmonics_Entire>(read)).mid(2 + 49 * 4),
            QByteArray(15 * 4, '\0'));
        // One value more than the 64 slots can hold: the codec refuses the group instead of
        // cutting the list short.
        group.setThresholds(Vtl15CmsR35HarmonicsThresholds(QVector<float>(65, 1.0f)));
        QCOMPARE(encode<Vtl15CssR35v3msGroupHarmonics_Entire>(group), QByteArray("status -4"));
    }

    // Layouts 1 and 2 carry one threshold per slot: a vector of another length is refused there
    // (padding would send 0 for a missing order), while layout 3 pads up to its slots.
    void olderLayoutsNeedEveryThreshold_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("interharmonics");
        // The counts lie on either side of the exact ones, 49 for harmonics and 51 for
        // interharmonics, with the empty list as the extreme. They all fit the 64 or 66 slots of
        // layout 3.
        QTest::newRow("48 harmonics") << 48 << false;
        QTest::newRow("no harmonics") << 0 << false;
        QTest::newRow("50 harmonics") << 50 << false;
        QTest::newRow("50 interharmonics") << 50 << true;
        QTest::newRow("no interharmonics") << 0 << true;
        QTest::newRow("52 interharmonics") << 52 << true;
    }
    void olderLayoutsNeedEveryThreshold()
    {
        QFETCH(int, count);
        QFETCH(bool, interharmonics);
        const QVector<float> values(count, 1.0f);
        if (interharmonics) {
            Vtl15CmsR35GroupInterharmonics group;
            group.setThresholds(Vtl15CmsR35InterharmonicsThresholds(values));
            QCOMPARE(encode<Vtl15CssR35msGroupInterharmonics_Entire>(group),
                     QByteArray("status -4"));
            // If encoding failed here, fromHex would skip the characters of the status text that
            // are no hex digits and leave a single byte, so the size check below catches that too.
            const QByteArray v3 =
                QByteArray::fromHex(encode<Vtl15CssR35v3msGroupInterharmonics_Entire>(group));
            QCOMPARE(v3.size(), 266);
        } else {
            Vtl15CmsR35GroupHarmonics group;
            group.setThresholds(Vtl15CmsR35HarmonicsThresholds(values));
            QCOMPARE(encode<Vtl15CssR35msGroupHarmonics_Entire>(group), QByteArray("status -4"));
            const QByteArray v3 =
                QByteArray::fromHex(encode<Vtl15CssR35v3msGroupHarmonics_Entire>(group));
            QCOMPARE(v3.size(), 258);
        }
    }

    void rvcScaling_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QByteArray>("hex");
        // The value times 100 is rounded to the nearest whole number: 123.4 gives 123, or 0x7B,
        // and 123.6 in the next row gives 124, or 0x7C.
        QTest::newRow("1.234") << 1.234f << QByteArray("7b00");
        QTest::newRow("1.236") << 1.236f << QByteArray("7c00");
        // Halves of the single-precision product (just below the half in double precision).
        QTest::newRow("1.005") << 1.005f << QByteArray("6500");
        QTest::newRow("0.015") << 0.015f << QByteArray("0200");
        // 267.5 rounds up to 268, or 0x010C, which travels as 0c 01.
        QTest::newRow("2.675") << 2.675f << QByteArray("0c01");
        // Halves round away from zero on the negative side as well: -123.5 becomes -124, or
        // 0xFF84.
        QTest::newRow("-1.235") << -1.235f << QByteArray("84ff");
        // This row and the next are the ends of the signed 16-bit range, 32767 and -32768. The
        // lower end has the same bytes as a value without a 16-bit form.
        QTest::newRow("327.67") << 327.67f << QByteArray("ff7f");
        QTest::newRow("-327.68") << -327.68f << QByteArray("0080");
        // A value without a 16-bit form travels as -32768, the group is still written: an unset
        // threshold must not refuse the whole measurement point.
        QTest::newRow("one past the largest") << 327.68f << QByteArray("0080");
        // -32769 is just out of range. Wrapped to 16 bits it would turn into 32767, a large
        // positive threshold, so the expected bytes rule wrapping out.
        QTest::newRow("one below the smallest") << -327.69f << QByteArray("0080");
        QTest::newRow("too large") << 400.0f << QByteArray("0080");
        QTest::newRow("no value") << invalidFloat() << QByteArray("0080");
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << QByteArray("0080");
    }

    void rvcScaling()
    {
        QFETCH(float, value);
        QFETCH(QByteArray, hex);
        Vtl15CmsR35GroupRVC group;
        group.setFirstValue(value);
        // Only the first value is under test; the second stays at a plain zero.
        group.setSecondValue(0.0f);
        const QByteArray out = encode<Vtl15CssR35v6msGroupRVC_Entire>(group);
        // Hex digits 0 to 3 are the parameter word and 4 to 7 the first value. A status text is
        // passed on whole, so that a failed row shows the status and not a piece cut out of it.
        QCOMPARE(out.startsWith("status") ? out : out.mid(4, 4), hex);
    }

    void fieldFailures()
    {
        // A transients code without a table row: refused, nothing written.
        Vtl15CmsR35GroupTransients transients;
        transients.setSamplingFrequency(5);
        QCOMPARE(encode<Vtl15CssR35v2msGroupTransients_Entire>(transients),
                 QByteArray("status -5"));
        // With the sampling code set back to 0, the detection method is the field under test.
        transients.setSamplingFrequency(0);
        transients.setDetectionMethod(2);
        QCOMPARE(encode<Vtl15CssR35v2msGroupTransients_Entire>(transients),
                 QByteArray("status -5"));

        // Reading stops at the failing field; the fields before it keep their new values.
        Vtl15CmsR35GroupTransients read;
        // The input has the full 16 bytes, so it passes the size check and fails only at the
        // detection code 07, the third field.
        QByteArray bytes = QByteArray::fromHex("0100"
                                               "02"
                                               "07"
                                               + kOne
                                               + "00000000"
                                                 "00000000");
        QCOMPARE(Vtl15CssR35v2msGroupTransients_Entire(&read).deserialize(bytes),
                 Status_ArgumentInvalid);
        QVERIFY(read.parameterConfig().registerEvents());
        QCOMPARE(read.samplingFrequency(), 2);
        // The threshold comes after the failing field. It keeps its unset NaN although the input
        // holds 1.0 for it.
        QVERIFY(qIsNaN(read.threshold()));

        // A temperature threshold whose bytes are FF FF FF FF reads as no value.
        Vtl15CmsR35GroupTemperature temperature;
        // The parameter word is zero and both thresholds are unset, hence eight ff bytes.
        QCOMPARE(encode<Vtl15CssR35msGroupTemperature_Entire>(temperature),
                 QByteArray("0000ffffffffffffffff"));

        // Seven bytes of a waveshape group: refused, time untouched.
        Vtl::GroupMaxTime maxTime;
        // A known time that differs from what the 01 bytes below would give, so that a partial
        // read would show.
        maxTime.setTime(7);
        QCOMPARE(Vtl::GroupMaxTimeSerializer(&maxTime).deserialize(QByteArray(7, '\x01')),
                 Status_SizeInvalid);
        QCOMPARE(maxTime.time(), 7);
        // A waveshape group whose parameter word fails writes nothing at all.
        Vtl15CmsR35ParameterConfig bad;
        // The value 2 does not fit the single threshold bit, so the parameter word, the first part
        // of the group, cannot be written.
        bad.setThresholdValue(2);
        maxTime.setParameterConfig(bad);
        QCOMPARE(encode<Vtl::GroupMaxTimeSerializer>(maxTime), QByteArray("status -5"));
    }
};

// The class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be included
// here, after the class definition.
VTL_TEST_MAIN_CORE(TstR35GroupCodecs)
#include "tst_r35groupcodecs.moc"
