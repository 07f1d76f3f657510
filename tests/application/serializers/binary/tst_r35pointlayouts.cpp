/*
 * Checks that measurement point records and their fixed-size byte images convert into each other
 * correctly for layouts 1, 2, 3, 6 and 7 and for the layout 5 image of the R57 codecs. One helper
 * composes an image apart from the point codecs, another supplies a record that can be written,
 * and a third binds the codec for a layout number to a record. The tests then spoil a byte, a
 * length or a field and check the status, the bytes and what the record still holds. Positions are
 * sums of a header and a body offset: the header is the point byte in layouts 1 and 2, with a
 * version byte before it from layout 3 on.
 */
#include "GroupsV7_Entire.h"
#include "MeasurementPoint_EntireV7.h"
#include "Vtl15CmsR35ConfigurationFlags.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssHQZR57msMeasurementPoint_Entire.h"
#include "Vtl15CssR35msConfigurationFlags_Entire.h"
#include "Vtl15CssR35msGroups_Entire.h"
#include "Vtl15CssR35msMeasurementPoint_Entire.h"
#include "Vtl15CssR35msPoint_Entire.h"
#include "Vtl15CssR35msTimeInterval_SecondsResolution.h"
#include "Vtl15CssR35v2msGroups_Entire.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v3msGroups_Entire.h"
#include "Vtl15CssR35v3msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v6msConfigurationFlags_Entire.h"
#include "Vtl15CssR35v6msGroups_Entire.h"
#include "Vtl15CssR35v6msMeasurementPoint_Entire.h"
#include "Vtl15CssR57msMeasurementPoint_Entire.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>

#include <memory>

using namespace Vtl15;
using Config = OqtMeterRecordingConfiguration;

namespace {

// The codec works on the record passed in: deserialize fills it and serialize reads it, so the
// record must outlive the returned object. Layout 5 has no case here and would get the version 7
// codec through the default, so the R57 tests construct their codecs directly and kLayouts leaves
// 5 out.
std::unique_ptr<Vtl15IssR35msMeasurementPoint> pointCodec(int layout,
                                                          Vtl15CmsR35MeasurementPoint* point)
{
    switch (layout) {
    case 1: return std::make_unique<Vtl15CssR35msMeasurementPoint_Entire>(point);
    case 2: return std::make_unique<Vtl15CssR35v2msMeasurementPoint_Entire>(point);
    case 3: return std::make_unique<Vtl15CssR35v3msMeasurementPoint_Entire>(point);
    case 6: return std::make_unique<Vtl15CssR35v6msMeasurementPoint_Entire>(point);
    default: return std::make_unique<Vtl::MeasurementPoint_EntireV7>(point);
    }
}

// The layout 1 group codec serves as the common base type, so a codec added here has to derive
// from it. Layouts 3 and 5 share a group codec, and the group part is equally long in both: 1520 -
// 188 = 1332 bytes in layout 3.
std::unique_ptr<Vtl15CssR35msGroups_Entire> groupCodec(int layout, Vtl15CmsR35Groups* groups)
{
    switch (layout) {
    case 1: return std::make_unique<Vtl15CssR35msGroups_Entire>(groups);
    case 2: return std::make_unique<Vtl15CssR35v2msGroups_Entire>(groups);
    case 3:
    case 5: return std::make_unique<Vtl15CssR35v3msGroups_Entire>(groups);
    case 6: return std::make_unique<Vtl15CssR35v6msGroups_Entire>(groups);
    default: return std::make_unique<Vtl::GroupsV7_Entire>(groups);
    }
}

// The RVC values have no wire form while unset, so every record that is written sets them.
void makeWritable(Vtl15CmsR35Groups& groups)
{
    // The list passed in has to contain the RVC group already; a default constructed one does. The
    // values are fixed, so two records prepared this way compare equal, which the comparisons with
    // a fresh writablePoint() rely on.
    auto* rvc = groups.groupAs<Vtl15CmsR35GroupRVC>(Vtl15CmsR35Consts::GroupId_37_RVC);
    rvc->setFirstValue(1.5f);
    rvc->setSecondValue(-2.25f);
}

QByteArray floatBytes(float value)
{
    // The bytes are copied in the order of the host. On a little-endian host 230.0f becomes 00 00
    // 66 43, which agrees with the low-byte-first order that dateBytes builds by hand.
    QByteArray bytes(4, '\0');
    memcpy(bytes.data(), &value, 4);
    return bytes;
}

QByteArray dateBytes(quint16 year, quint8 month, quint8 day, quint8 hour, quint8 minute,
                     quint8 second)
{
    // A date takes seven bytes, the year first with its low byte leading: 2024 is 0x07e8 and gives
    // e8 07. The high year byte is therefore at index 1, and its top bit is free to carry the
    // disabled mark that handBuiltImage sets.
    QByteArray bytes;
    bytes.append(char(year & 0xff)).append(char(year >> 8));
    bytes.append(char(month)).append(char(day)).append(char(hour)).append(char(minute));
    bytes.append(char(second));
    return bytes;
}

Vtl15CmtDateTime moment(quint16 year, quint8 month, quint8 day, quint8 hour, quint8 minute,
                        quint8 second)
{
    Vtl15CmtDateTime value;
    value.setDateTime(year, month, day, hour, minute, second);
    return value;
}

// A complete image of the layout, built field by field: point 2 named "Point A", 230 V / 60 Hz,
// mains code 6, interval 1 with an enabled start and a disabled stop (top bit of the stop year).
// Layout 5 is the R57 image: layout 3 with the wide name and flags.
QByteArray handBuiltImage(int layout)
{
    // The wide form adds 224 bytes of name (256 instead of 32) and 2 bytes of flags (4 instead of
    // 2). That is the whole difference between layouts 3 and 5: 1520 + 226 = 1746.
    const bool wide = layout >= 5;
    QByteArray image;
    if (layout >= 3)
        image.append(char(layout));
    // Point codes count from one while the record's index counts from zero, so byte 2 is read as
    // index 1.
    image.append(char(2));
    QByteArray name("Point A");
    // The padding fills the field exactly, 25 zero bytes after the 7 letters in the narrow field
    // and 249 in the wide one. A test name put here must stay shorter than the field, or the
    // repeat count is no longer positive and the zero byte that ends the text is lost.
    name.append(QByteArray((wide ? 256 : 32) - name.size(), '\0'));
    image.append(name);
    image.append(floatBytes(230.0f));
    image.append(char(1)).append(char(6));
    // One clamp code per wire, beginning with L1, L2 and L3. roundTrip expects code 1 to read as
    // Clamps_V16 and hex 10, that is 16, as Clamps_Auto.
    image.append(QByteArray::fromHex("01021000"));
    // Four voltage transducers come first, then four current ones, each as primary and secondary.
    // The primaries all differ (100 to 400, then 5 to 20), so a codec that mixed up two wires
    // would be noticed: roundTrip expects 400 at Wire_PE and 20 at Wire_N.
    for (int i = 0; i < 4; ++i)
        image.append(floatBytes(100.0f * (i + 1))).append(floatBytes(1.0f));
    for (int i = 0; i < 4; ++i)
        image.append(floatBytes(5.0f * (i + 1))).append(floatBytes(0.5f));
    // Averaging codes in the order general, voltage, current: 13 reads as 10 minutes, 3 as 200 ms
    // and 4 as 1 s.
    image.append(char(13)).append(char(3)).append(char(4));
    // Two hystereses in tenths, 16 bits each with the low byte first: 0f00 is 15 and reads as 1.5,
    // 1400 is 20 and reads as 2.0. The first belongs to voltage and current, the second to the
    // general kind.
    image.append(QByteArray::fromHex("0f001400"));
    image.append(char(3));
    QByteArray interval1 = dateBytes(2024, 5, 17, 12, 30, 0) + dateBytes(2024, 5, 18, 0, 0, 0);
    // The start date takes bytes 0 to 6, so byte 8 is the high year byte of the stop. 0x07 becomes
    // 0x87, and the codec has to strip the mark again to get 2024 back.
    interval1[8] = char(quint8(interval1[8]) | 0x80);
    image.append(interval1);
    // Both ends of intervals 2 to 4 are disabled but still carry full dates. roundTrip expects the
    // start of interval 4 to come back as 4 January 2024, so a disabled end must not lose its
    // date.
    for (int n = 2; n <= 4; ++n) {
        QByteArray interval = dateBytes(2024, 1, n, 0, 0, 0) + dateBytes(2024, 2, n, 0, 0, 0);
        interval[1] = char(quint8(interval[1]) | 0x80);
        interval[8] = char(quint8(interval[8]) | 0x80);
        image.append(interval);
    }
    image.append(QByteArray::fromHex("05000a00"
                                     "14001e00"));
    // The flags here and the groups below are written by their own codecs from default or fixed
    // values. The image therefore pins their place and size within the point, while their inner
    // bytes are only as independent as those codecs.
    Vtl15CmsR35ConfigurationFlags flags;
    if (wide)
        Vtl15CssR35v6msConfigurationFlags_Entire(&flags).appendTo(image);
    else
        Vtl15CssR35msConfigurationFlags_Entire(&flags).appendTo(image);
    // Current zeroing takes five bytes, an enabled byte and a float threshold, and exists from
    // layout 2 on.
    if (layout >= 2)
        image.append(char(1)).append(floatBytes(0.5f));
    if (layout >= 3)
        image.append(char(40));
    Vtl15CmsR35Groups groups;
    makeWritable(groups);
    groupCodec(layout, &groups)->appendTo(image);
    return image;
}

// A record every layout can write.
Vtl15CmsR35MeasurementPoint writablePoint()
{
    Vtl15CmsR35MeasurementPoint point;
    // Index 0, Mains_WyeN and the default 50 Hz all differ from the hand-built image, which holds
    // index 1, Mains_WyeAron and 60 Hz. A refused read that still changed one of them would show
    // up in the tests that compare these fields.
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(0));
    Config config;
    config.setNominalVoltage(230.0f);
    config.setMainsType(Mains_WyeN);
    config.setAveragingTime(Config::ValueKind_General, Averaging_10min);
    config.setAveragingTime(Config::ValueKind_Voltage, Averaging_200ms);
    config.setAveragingTime(Config::ValueKind_Current, Averaging_200ms);
    // Interval 1 runs from 1 January to 1 February 2024, not over the May dates of the hand-built
    // image, so the R57 test can tell whose interval survived.
    for (int n = 1; n <= 4; ++n)
        config.setRegistrationInterval(
            static_cast<Vtl15CmgR35Consts::RegIntervalNumber>(n),
            Vtl15CmsTimeInterval(moment(2024, 1, n, 0, 0, 0), moment(2024, 2, n, 0, 0, 0)));
    makeWritable(config.groups());
    point.setPointConfiguration(config);
    return point;
}

const QList<int> kLayouts = {1, 2, 3, 6, 7};

// The coded one-byte fields of a point and where they lie in a layout 3 image (version byte,
// point byte, then the body).
enum CodedField {
    CodedField_Frequency,
    CodedField_Mains,
    CodedField_GeneralAveraging,
    CodedField_VoltageAveraging,
    CodedField_CurrentAveraging,
    CodedField_StartMode,
    CodedField_Harmonics
};

int layoutThreeOffset(CodedField field)
{
    // Offsets add up the fields before them. Start mode: 32 name + 4 voltage + 2 codes + 4 clamps
    // + 64 transducers + 3 averaging + 4 hysteresis = 113. Harmonics: 114 + 56 intervals + 8
    // pretrigger + 2 flags + 5 zeroing = 185. A change to any earlier field shifts all later ones.
    constexpr int kBody = 2;
    switch (field) {
    case CodedField_Frequency: return kBody + 36;
    case CodedField_Mains: return kBody + 37;
    case CodedField_GeneralAveraging: return kBody + 106;
    case CodedField_VoltageAveraging: return kBody + 107;
    case CodedField_CurrentAveraging: return kBody + 108;
    case CodedField_StartMode: return kBody + 113;
    case CodedField_Harmonics: return kBody + 185;
    }
    return -1;
}

// The value is cast without a range check on purpose of the callers: codesOutsideTheTablesRefused
// stores numbers such as 18 or 0xFF that no table holds and leaves it to serialize to refuse them.
void setCoded(Config& config, CodedField field, int value)
{
    switch (field) {
    case CodedField_Frequency: config.setNominalFrequency(static_cast<Frequency>(value)); break;
    case CodedField_Mains: config.setMainsType(static_cast<Mains>(value)); break;
    case CodedField_GeneralAveraging:
        config.setAveragingTime(Config::ValueKind_General, static_cast<Averaging>(value));
        break;
    case CodedField_VoltageAveraging:
        config.setAveragingTime(Config::ValueKind_Voltage, static_cast<Averaging>(value));
        break;
    case CodedField_CurrentAveraging:
        config.setAveragingTime(Config::ValueKind_Current, static_cast<Averaging>(value));
        break;
    case CodedField_StartMode: config.setStartMode(static_cast<StartMode>(value)); break;
    case CodedField_Harmonics: config.setHarmonics(static_cast<Harmonics>(value)); break;
    }
}

// Returns the value as the record holds it, not the byte of the image. The two differ for mains,
// where value 7 travels as code 6.
int coded(const Config& config, CodedField field)
{
    switch (field) {
    case CodedField_Frequency: return int(config.nominalFrequency());
    case CodedField_Mains: return int(config.mainsType());
    case CodedField_GeneralAveraging: return int(config.averagingTime(Config::ValueKind_General));
    case CodedField_VoltageAveraging: return int(config.averagingTime(Config::ValueKind_Voltage));
    case CodedField_CurrentAveraging: return int(config.averagingTime(Config::ValueKind_Current));
    case CodedField_StartMode: return int(config.startMode());
    case CodedField_Harmonics: return int(config.harmonics());
    }
    return -1;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to get its rows. Column names and types there must match the QFETCH lines of the test.
class TstR35PointLayouts : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        // The sizes grow by known parts. Layout 2 adds 5 bytes of zeroing and 50 of groups; layout
        // 3 adds a version byte, a harmonics byte and 240 of groups; layout 6 adds 226 for the
        // wide name and flags and 240 of groups; layout 7 adds 14 of groups.
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("size");
        QTest::newRow("layout 1") << 1 << 1223;
        QTest::newRow("layout 2") << 2 << 1278;
        QTest::newRow("layout 3") << 3 << 1520;
        QTest::newRow("layout 6") << 6 << 1986;
        QTest::newRow("layout 7") << 7 << 2000;
    }
    void roundTrip()
    {
        QFETCH(int, layout);
        QFETCH(int, size);
        const QByteArray image = handBuiltImage(layout);
        // This checks the helper before the codec, so a mistake in the hand-built bytes is not
        // taken for one in the codec.
        QCOMPARE(image.size(), size);

        Vtl15CmsR35MeasurementPoint point;
        auto codec = pointCodec(layout, &point);
        QCOMPARE(codec->sizeBytes(), size);
        QCOMPARE(codec->deserialize(image), Status_Ok);
        const Config& config = point.pointConfiguration();
        QCOMPARE(point.pointNumber().index(), 1);
        QCOMPARE(config.pointName(), QString("Point A"));
        QCOMPARE(config.nominalVoltage(), 230.0f);
        QCOMPARE(config.nominalFrequency(), Frequency_60Hz);
        QCOMPARE(config.mainsType(), Mains_WyeAron); // code 6
        QCOMPARE(config.clamps(Wire_L1), Clamps_V16);
        QCOMPARE(config.clamps(Wire_L3), Clamps_Auto);
        QCOMPARE(config.transducer(Config::ValueKind_Voltage, Wire_PE),
                 Vtl15CmsR35Transducer(400.0f, 1.0f));
        QCOMPARE(config.transducer(Config::ValueKind_Current, Wire_N),
                 Vtl15CmsR35Transducer(20.0f, 0.5f));
        QCOMPARE(config.averagingTime(Config::ValueKind_General), Averaging_10min);
        QCOMPARE(config.averagingTime(Config::ValueKind_Voltage), Averaging_200ms);
        QCOMPARE(config.averagingTime(Config::ValueKind_Current), Averaging_1s);
        QCOMPARE(config.hysteresis(Config::ValueKind_VoltageCurrent), 1.5f);
        QCOMPARE(config.hysteresis(Config::ValueKind_General), 2.0f);
        QCOMPARE(config.startMode(), StartMode_AccordingTime);
        const Vtl15CmsTimeInterval first =
            config.registrationInterval(Vtl15CmgR35Consts::RegIntervalNumber_1);
        QCOMPARE(first,
                 Vtl15CmsTimeInterval(moment(2024, 5, 17, 12, 30, 0), moment(2024, 5, 18, 0, 0, 0),
                                      true, false));
        QCOMPARE(config.registrationInterval(Vtl15CmgR35Consts::RegIntervalNumber_4).start(),
                 moment(2024, 1, 4, 0, 0, 0));
        QCOMPARE(config.pretrigger(Config::ValueKind_Waveforms), Vtl15CmsR35Pretrigger(5, 10));
        QCOMPARE(config.pretrigger(Config::ValueKind_Rms), Vtl15CmsR35Pretrigger(20, 30));
        // Fields that a layout does not carry keep the defaults of a new record: an unset
        // threshold, which is NaN, in layout 1, and 50 harmonics in layouts 1 and 2. NaN compares
        // unequal to itself, hence qIsNaN instead of a comparison.
        if (layout >= 2)
            QCOMPARE(config.currentZeroing(), Vtl15CmsR35CurrentZeroing(true, 0.5f));
        else
            QVERIFY(qIsNaN(config.currentZeroing().threshold()));
        QCOMPARE(config.harmonics(), layout >= 3 ? Harmonics_40 : Harmonics_50);

        // The old content proves that serialize replaces the buffer rather than appending to it.
        // Comparing as hex makes a failure readable.
        QByteArray again("old content");
        QCOMPARE(codec->serialize(again), Status_Ok);
        QCOMPARE(again.toHex(), image.toHex());
    }

    void r57ImageKeepsTheRecordsIntervals()
    {
        const QByteArray image = handBuiltImage(5);
        QCOMPARE(image.size(), 1746);
        // The record needs intervals of its own here, because the R57 codec takes none from the
        // image and serialize has to write some.
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        const Vtl15CmsTimeInterval before =
            point.pointConfiguration().registrationInterval(Vtl15CmgR35Consts::RegIntervalNumber_1);
        Vtl15CssR57msMeasurementPoint_Entire codec(&point);
        QCOMPARE(codec.deserialize(image), Status_Ok);
        const Config& config = point.pointConfiguration();
        // The image names point 2; the record keeps its own.
        QCOMPARE(point.pointNumber().index(), 0);
        QCOMPARE(config.pointName(), QString("Point A"));
        QCOMPARE(config.harmonics(), Harmonics_40);
        QCOMPARE(config.currentZeroing(), Vtl15CmsR35CurrentZeroing(true, 0.5f));
        QCOMPARE(config.registrationInterval(Vtl15CmgR35Consts::RegIntervalNumber_1), before);

        // Written back, only the point byte and the intervals differ: they are the record's own.
        constexpr int kPointOffset = 1;
        // The sum follows the layout 5 fields: version, point, name, voltage, frequency and mains,
        // clamps, transducers, averaging, hysteresis, start mode. It gives 340, which is the
        // narrow offset 2 + 114 plus the 224 extra bytes of the name.
        constexpr int kIntervalsOffset = 1 + 1 + 256 + 4 + 2 + 4 + 64 + 3 + 4 + 1;
        // Four intervals of two seven-byte dates each.
        constexpr int kIntervalsBytes = 4 * 14;
        QByteArray again;
        QCOMPARE(codec.serialize(again), Status_Ok);
        QCOMPARE(again.size(), image.size());
        // The record kept index 0, so its point byte is 1 where the image had 2. The byte is then
        // overwritten with the image's, so that everything before the intervals can be compared in
        // one go.
        QCOMPARE(int(again.at(kPointOffset)), 1);
        again[kPointOffset] = image.at(kPointOffset);
        QCOMPARE(again.left(kIntervalsOffset).toHex(), image.left(kIntervalsOffset).toHex());
        QCOMPARE(again.mid(kIntervalsOffset + kIntervalsBytes).toHex(),
                 image.mid(kIntervalsOffset + kIntervalsBytes).toHex());
        // The interval codec takes a pointer to a record it may also fill, so it gets a copy that
        // is not const.
        Vtl15CmsTimeInterval kept = before;
        QByteArray keptBytes;
        QCOMPARE(Vtl15CssR35msTimeInterval_SecondsResolution(&kept).serialize(keptBytes),
                 Status_Ok);
        QCOMPARE(again.mid(kIntervalsOffset, 14).toHex(), keptBytes.toHex());

        // One byte less than 1746 is refused as a whole. The comparison with a second fresh record
        // covers all that the equality operator looks at.
        Vtl15CmsR35MeasurementPoint untouched = writablePoint();
        QCOMPARE(Vtl15CssR57msMeasurementPoint_Entire(&untouched).deserialize(image.left(1745)),
                 Status_SizeInvalid);
        QVERIFY(untouched == writablePoint());
    }

    // The point byte of the R57 line's images is never read back: whatever it holds, even a
    // code no point has, the record keeps its number and takes the configuration.
    void r57LinePointByteNotRead_data()
    {
        QTest::addColumn<bool>("twin");
        QTest::addColumn<int>("code");
        // Both codecs of the R57 line get the same codes: 3, which names another point than the
        // image usually does, and 0, 5 and 255, which name none.
        for (const bool twin : {false, true}) {
            const char* model = twin ? "HQZR57" : "R57";
            QTest::addRow("%s, point 3", model) << twin << 3;
            QTest::addRow("%s, code 0", model) << twin << 0;
            QTest::addRow("%s, code 5", model) << twin << 5;
            QTest::addRow("%s, code 255", model) << twin << 255;
        }
    }
    void r57LinePointByteNotRead()
    {
        QFETCH(bool, twin);
        QFETCH(int, code);
        QByteArray image = handBuiltImage(5);
        // Index 1 is the point byte, after the version byte. Code 255 does not fit a signed char,
        // but the cast keeps its eight bits.
        image[1] = char(code);
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        // Index 3 is point 4, and no row uses code 4, so the check below cannot pass by reading
        // the byte.
        point.setPointNumber(Vtl15CmgMeasurementPointNumber(3));
        const Status status = twin
            ? Vtl15CssHQZR57msMeasurementPoint_Entire(&point).deserialize(image)
            : Vtl15CssR57msMeasurementPoint_Entire(&point).deserialize(image);
        QCOMPARE(status, Status_Ok);
        QCOMPARE(point.pointNumber().index(), 3);
        QCOMPARE(point.pointConfiguration().pointName(), QString("Point A"));
    }

    void versionByteIgnored()
    {
        QByteArray image = handBuiltImage(6);
        // The image has the length of layout 6 but claims version 3. The codec goes by its own
        // layout and the length, so choosing the right codec is up to the caller.
        image[0] = char(3);
        Vtl15CmsR35MeasurementPoint point;
        QCOMPARE(Vtl15CssR35v6msMeasurementPoint_Entire(&point).deserialize(image), Status_Ok);
        QCOMPARE(point.pointConfiguration().pointName(), QString("Point A"));
    }

    // Every layout refuses any other length, names the expected one and changes nothing.
    void wrongLength_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("delta");
        for (const int layout : kLayouts) {
            QTest::addRow("layout %d short", layout) << layout << -1;
            QTest::addRow("layout %d long", layout) << layout << 1;
        }
    }
    void wrongLength()
    {
        // The size message is a debug message of this category, so its output has to be on for the
        // expectation below to be met.
        const VtlTest::DebugOutputOn debugOutput("vtl.serializers.binary");
        QFETCH(int, layout);
        QFETCH(int, delta);
        QByteArray image = handBuiltImage(layout);
        image.resize(image.size() + delta);
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        const Vtl15CmsR35MeasurementPoint before = point;
        auto codec = pointCodec(layout, &point);
        // The expectation has to be set up before deserialize runs, and the test fails if the
        // message does not come. For layout 1 one byte short it reads "a: 1222 e: 1223", the
        // actual size before the expected one.
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(QString("a: %1 e: %2").arg(image.size()).arg(codec->sizeBytes())));
        QCOMPARE(codec->deserialize(image), Status_SizeInvalid);
        QCOMPARE(point.pointConfiguration().pointName(), before.pointConfiguration().pointName());
        QCOMPARE(point.pointConfiguration().nominalVoltage(), 230.0f);
        QCOMPARE(point.pointNumber().index(), 0);
    }

    void mainsSixRefused_data()
    {
        QTest::addColumn<int>("layout");
        for (const int layout : kLayouts)
            QTest::addRow("layout %d", layout) << layout;
    }
    void mainsSixRefused()
    {
        QFETCH(int, layout);
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        // Mains_DeltaAron has no code in any of these layouts; code 6 is taken by Mains_WyeAron.
        // The untouched output shows that serialize hands over its bytes only on success.
        point.pointConfiguration().setMainsType(Mains_DeltaAron);
        QByteArray output("kept");
        QCOMPARE(pointCodec(layout, &point)->serialize(output), Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("kept"));
    }

    // Code 7 names no mains type: the point number is taken, the configuration is not.
    void mainsCodeSevenRefused()
    {
        QByteArray image = handBuiltImage(1);
        // Layout 1 has no version byte, so the body starts at 1 and the mains code is at 38. The
        // index check below shows that the point byte is applied before the configuration is
        // checked, so a refused image can still change the point number.
        image[1 + 37] = char(7);
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        QCOMPARE(Vtl15CssR35msMeasurementPoint_Entire(&point).deserialize(image),
                 Status_ArgumentInvalid);
        QCOMPARE(point.pointNumber().index(), 1);
        QCOMPARE(point.pointConfiguration().mainsType(), Mains_WyeN);
    }

    void badCodesRefused_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("code");
        // Offset 0 is the point byte, which accepts only 1 to 4; the other rows add 1 to the body
        // offset. In the date row 114 is the first interval and 2 skips its year, which leaves the
        // month.
        QTest::newRow("point number 0") << 0 << 0;
        QTest::newRow("point number 5") << 0 << 5;
        QTest::newRow("frequency 3") << 1 + 36 << 3;
        QTest::newRow("general averaging 18") << 1 + 106 << 18;
        QTest::newRow("voltage averaging 7") << 1 + 107 << 7;
        QTest::newRow("start mode 0") << 1 + 113 << 0;
        QTest::newRow("invalid date") << 1 + 114 + 2 << 13; // month 13
    }
    void badCodesRefused()
    {
        QFETCH(int, offset);
        QFETCH(int, code);
        QByteArray image = handBuiltImage(1);
        image[offset] = char(code);
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        QCOMPARE(Vtl15CssR35msMeasurementPoint_Entire(&point).deserialize(image),
                 Status_ArgumentInvalid);
        // The image says 60 Hz and Mains_WyeAron, so these values prove that nothing of the
        // configuration was taken. The point number is not checked, since it may already have been
        // set when the configuration is refused.
        QCOMPARE(point.pointConfiguration().nominalFrequency(), Frequency_50Hz);
        QCOMPARE(point.pointConfiguration().mainsType(), Mains_WyeN);
    }

    // Every row of the code tables: the value goes out as its byte and the byte reads back as
    // the value.
    void codeTablesBothWays_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("code");
        for (int value : {0, 1, 2})
            QTest::addRow("frequency %d", value) << int(CodedField_Frequency) << value << value;
        // Pairs of value and code. They are equal except for 7, which goes out as 6; value 6 and
        // code 7 are absent and have refusal tests of their own.
        const QList<QPair<int, int>> mains = {{1, 1}, {2, 2}, {3, 3},   {4, 4},   {5, 5},  {7, 6},
                                              {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}};
        for (const auto& row : mains)
            QTest::addRow("mains %d", row.first)
                << int(CodedField_Mains) << row.first << row.second;
        for (int value : {1, 2, 3, 4})
            QTest::addRow("start mode %d", value) << int(CodedField_StartMode) << value << value;
        // The general kind has 17 averaging codes, but voltage and current have only the first 6.
        for (int value = 1; value <= 17; ++value)
            QTest::addRow("general averaging %d", value)
                << int(CodedField_GeneralAveraging) << value << value;
        for (int value = 1; value <= 6; ++value) {
            QTest::addRow("voltage averaging %d", value)
                << int(CodedField_VoltageAveraging) << value << value;
            QTest::addRow("current averaging %d", value)
                << int(CodedField_CurrentAveraging) << value << value;
        }
        for (int value : {40, 50, 65})
            QTest::addRow("harmonics %d", value) << int(CodedField_Harmonics) << value << value;
    }
    void codeTablesBothWays()
    {
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(int, code);
        const auto which = static_cast<CodedField>(field);
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        setCoded(point.pointConfiguration(), which, value);
        QByteArray image;
        // Layout 3 is used because it is the first one with a harmonics byte, so one image covers
        // every coded field.
        QCOMPARE(Vtl15CssR35v3msMeasurementPoint_Entire(&point).serialize(image), Status_Ok);
        QCOMPARE(int(quint8(image.at(layoutThreeOffset(which)))), code);

        Vtl15CmsR35MeasurementPoint read;
        QCOMPARE(Vtl15CssR35v3msMeasurementPoint_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(coded(read.pointConfiguration(), which), value);
    }

    // A value outside its table is not written, and a byte outside it is not read.
    void codesOutsideTheTablesRefused_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::newRow("frequency 3") << int(CodedField_Frequency) << 3;
        QTest::newRow("mains 0") << int(CodedField_Mains) << 0;
        QTest::newRow("mains 13") << int(CodedField_Mains) << 13;
        QTest::newRow("general averaging 0") << int(CodedField_GeneralAveraging) << 0;
        QTest::newRow("general averaging 18") << int(CodedField_GeneralAveraging) << 18;
        // One number serves as both the record's value and the image's byte, so a row must be
        // invalid in both directions. Mains 6 and 7 do not qualify, as each is valid in one of
        // them.
        QTest::newRow("general averaging not set") << int(CodedField_GeneralAveraging) << 0xFF;
        QTest::newRow("voltage averaging 7") << int(CodedField_VoltageAveraging) << 7;
        QTest::newRow("current averaging 0") << int(CodedField_CurrentAveraging) << 0;
        // Code 13 is valid for the general kind, where it means 10 minutes. This row and voltage 7
        // show that each kind is checked against its own table.
        QTest::newRow("current averaging 13") << int(CodedField_CurrentAveraging) << 13;
        QTest::newRow("start mode 5") << int(CodedField_StartMode) << 5;
        QTest::newRow("harmonics 0") << int(CodedField_Harmonics) << 0;
        QTest::newRow("harmonics 64") << int(CodedField_Harmonics) << 64;
    }
    void codesOutsideTheTablesRefused()
    {
        QFETCH(int, field);
        QFETCH(int, value);
        const auto which = static_cast<CodedField>(field);
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        QByteArray image;
        // This good image is the base for the reading half below, where only the one coded byte is
        // changed, so the refusal can come from nothing else.
        QCOMPARE(Vtl15CssR35v3msMeasurementPoint_Entire(&point).serialize(image), Status_Ok);

        Vtl15CmsR35MeasurementPoint refused = writablePoint();
        setCoded(refused.pointConfiguration(), which, value);
        QByteArray output("kept");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Measurement point not written"));
        QCOMPARE(Vtl15CssR35v3msMeasurementPoint_Entire(&refused).serialize(output),
                 Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("kept"));

        image[layoutThreeOffset(which)] = char(value);
        Vtl15CmsR35MeasurementPoint read = writablePoint();
        const Vtl15CmsR35MeasurementPoint before = read;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Measurement point not read"));
        QCOMPARE(Vtl15CssR35v3msMeasurementPoint_Entire(&read).deserialize(image),
                 Status_ArgumentInvalid);
        QVERIFY(read.pointConfiguration() == before.pointConfiguration());
    }

    void harmonicsCodeRefused()
    {
        QByteArray image = handBuiltImage(3);
        // Position 187 is the harmonics byte, after the two header bytes. It is a code and not a
        // free count, so 41 is refused although 40 and 50 are accepted.
        image[2 + 185] = char(41);
        Vtl15CmsR35MeasurementPoint point;
        QCOMPARE(Vtl15CssR35v3msMeasurementPoint_Entire(&point).deserialize(image),
                 Status_ArgumentInvalid);
    }

    // Names of 32 bytes or more are cut by whole characters so that a zero byte follows.
    void longNamesCut_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        // The limit follows the field width: 31 bytes of text in layouts 1 to 3 and 255 in layouts
        // 6 and 7. It counts UTF-8 bytes, not characters.
        const QString ascii32(32, QChar('a'));
        QTest::newRow("32 ascii") << 1 << ascii32 << QString(31, QChar('a'));
        QTest::newRow("31 ascii kept") << 2 << QString(31, QChar('b')) << QString(31, QChar('b'));
        // 15 two-byte letters (30 bytes) and one more: the last one would leave no zero byte.
        QTest::newRow("two-byte letters")
            << 3 << QString(16, QChar(0x0142)) << QString(15, QChar(0x0142));
        QTest::newRow("wide field keeps 32") << 6 << ascii32 << ascii32;
        QTest::newRow("wide field cut")
            << 7 << QString(300, QChar('c')) << QString(255, QChar('c'));
    }
    void longNamesCut()
    {
        QFETCH(int, layout);
        QFETCH(QString, name);
        QFETCH(QString, written);
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        point.pointConfiguration().setPointName(name);
        QByteArray image;
        QCOMPARE(pointCodec(layout, &point)->serialize(image), Status_Ok);
        Vtl15CmsR35MeasurementPoint read;
        QCOMPARE(pointCodec(layout, &read)->deserialize(image), Status_Ok);
        QCOMPARE(read.pointConfiguration().pointName(), written);
    }

    // The R57 image's name field holds 255 bytes of text and a zero byte; longer names are cut
    // by whole characters.
    void r57NamesCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::newRow("255 ascii kept") << QString(255, QChar('a')) << QString(255, QChar('a'));
        QTest::newRow("256 ascii") << QString(256, QChar('b')) << QString(255, QChar('b'));
        QTest::newRow("300 ascii") << QString(300, QChar('c')) << QString(255, QChar('c'));
        // 128 two-byte letters fill 256 bytes: one goes, two zero bytes follow.
        QTest::newRow("two-byte letters")
            << QString(128, QChar(0x0142)) << QString(127, QChar(0x0142));
        // 253 ascii and a three-byte sign reach byte 256: the sign goes whole.
        QTest::newRow("three-byte sign at the end")
            << QString(253, QChar('d')) + QChar(0x20AC) << QString(253, QChar('d'));
        QTest::newRow("empty") << QString() << QString();
    }
    void r57NamesCut()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        point.pointConfiguration().setPointName(name);
        QByteArray image;
        QCOMPARE(Vtl15CssR57msMeasurementPoint_Entire(&point).serialize(image), Status_Ok);
        QCOMPARE(image.size(), 1746);
        QCOMPARE(int(image.at(0)), 5);
        // The name field follows the version and point bytes. The text must end at the first zero
        // byte and the rest of the field must be zeros only; the 253-letter row, for example,
        // needs exactly three of them.
        const QByteArray field = image.mid(2, 256);
        QCOMPARE(field.left(field.indexOf('\0')), written.toUtf8());
        QVERIFY(field.mid(written.toUtf8().size()).count('\0') == 256 - written.toUtf8().size());
        Vtl15CmsR35MeasurementPoint read = writablePoint();
        QCOMPARE(Vtl15CssR57msMeasurementPoint_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read.pointConfiguration().pointName(), written);
    }

    // Only an image of 1746 bytes is read, whatever its format byte; any other size, the R35
    // layout-3 image among them, is refused and the record keeps what it had.
    void r57ImageSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("formatByte");
        QTest::addColumn<bool>("read");
        QTest::newRow("1746, format 5") << 1746 << 5 << true;
        QTest::newRow("1746, format 9") << 1746 << 9 << true;
        QTest::newRow("1746, format 0") << 1746 << 0 << true;
        QTest::newRow("layout-3 size") << 1520 << 5 << false;
        QTest::newRow("one short") << 1745 << 5 << false;
        QTest::newRow("one over") << 1747 << 5 << false;
        QTest::newRow("empty") << 0 << 5 << false;
    }
    void r57ImageSizes()
    {
        QFETCH(int, size);
        QFETCH(int, formatByte);
        QFETCH(bool, read);
        QByteArray image = handBuiltImage(5);
        image.resize(size);
        // An empty image has no first byte to set, and the resize must come first because it
        // decides whether there is one.
        if (size > 0)
            image[0] = char(formatByte);
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        const Vtl15CmsR35MeasurementPoint before = point;
        const Status status = Vtl15CssR57msMeasurementPoint_Entire(&point).deserialize(image);
        if (read) {
            QCOMPARE(status, Status_Ok);
            QCOMPARE(point.pointConfiguration().pointName(), QString("Point A"));
        } else {
            QCOMPARE(status, Status_SizeInvalid);
            QVERIFY(point == before);
        }
    }

    // Clamps never fail: an unknown value goes out as 0, an unknown code reads as 0.
    void clampsFallBackToNone()
    {
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        point.pointConfiguration().setClamps(Wire_L2, static_cast<Clamps>(99));
        QByteArray image;
        QCOMPARE(Vtl15CssR35msMeasurementPoint_Entire(&point).serialize(image), Status_Ok);
        // The clamp codes start at body offset 38 in wire order, so + 1 is L2 and + 2 is L3.
        // Unlike the other coded fields, an unknown clamp does not make the whole point fail in
        // either direction.
        QCOMPARE(quint8(image[1 + 38 + 1]), quint8(0));
        image[1 + 38 + 2] = char(99);
        Vtl15CmsR35MeasurementPoint read;
        QCOMPARE(Vtl15CssR35msMeasurementPoint_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read.pointConfiguration().clamps(Wire_L3), Clamps_None);
    }

    // An unset N-PE voltage transducer is written as NaN/NaN; the hysteresis 1.5 as 15.
    void unsetTransducerAndHysteresis()
    {
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        point.pointConfiguration().setHysteresis(Config::ValueKind_VoltageCurrent, 1.5f);
        QByteArray image;
        QCOMPARE(Vtl15CssR35msMeasurementPoint_Entire(&point).serialize(image), Status_Ok);
        float primary = 0.0f;
        float secondary = 0.0f;
        // The transducers start at body offset 42 with 8 bytes each, so the fourth voltage one
        // lies 24 bytes in and its secondary at 28. memcpy is needed because these offsets are not
        // aligned for a float.
        memcpy(&primary, image.constData() + 1 + 42 + 24, 4);
        memcpy(&secondary, image.constData() + 1 + 42 + 28, 4);
        QVERIFY(qIsNaN(primary));
        QVERIFY(qIsNaN(secondary));
        QCOMPARE(image.mid(1 + 109, 2).toHex(), QByteArray("0f00"));
    }

    // Hystereses from the settings reach the analyzer as the single-precision product with 10,
    // truncated: 0.7f * 10 is 7 there (in double it is 6.99999988); a negative product is rounded
    // to the nearest integer, halves away from zero.
    void hysteresisTruncatesTheSinglePrecisionProduct_data()
    {
        QTest::addColumn<float>("hysteresis");
        QTest::addColumn<QByteArray>("hex");
        // The bytes are a 16-bit two's complement number, low byte first. 1.29 gives 12.9 and is
        // cut to 12 = 0c00; -1.25 gives -12.5 and is rounded to -13 = f3ff; 3276.7 gives 32767 =
        // ff7f, the top of the range.
        QTest::newRow("0.7") << 0.7f << QByteArray("0700");
        QTest::newRow("0.9") << 0.9f << QByteArray("0900");
        QTest::newRow("1.3") << 1.3f << QByteArray("0d00");
        QTest::newRow("2.3") << 2.3f << QByteArray("1700");
        QTest::newRow("1.29 truncated") << 1.29f << QByteArray("0c00");
        QTest::newRow("-1.5") << -1.5f << QByteArray("f1ff");
        QTest::newRow("-1.25, half away from zero") << -1.25f << QByteArray("f3ff");
        QTest::newRow("3276.7, the largest") << 3276.7f << QByteArray("ff7f");
    }
    void hysteresisTruncatesTheSinglePrecisionProduct()
    {
        QFETCH(float, hysteresis);
        QFETCH(QByteArray, hex);
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        point.pointConfiguration().setHysteresis(Config::ValueKind_VoltageCurrent, hysteresis);
        point.pointConfiguration().setHysteresis(Config::ValueKind_General, hysteresis);
        QByteArray image;
        QCOMPARE(Vtl15CssR35msMeasurementPoint_Entire(&point).serialize(image), Status_Ok);
        // Both hystereses were set to the same value and lie side by side, so the four bytes are
        // the expected pair twice.
        QCOMPARE(image.mid(1 + 109, 4).toHex(), hex + hex);
    }

    // A point index without a code is refused before anything is written.
    void invalidPointRefused()
    {
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        point.setPointNumber(Vtl15CmgMeasurementPointNumber(-1));
        QByteArray output;
        // Only a failure is required, not a particular status. What matters is that the buffer
        // stays empty.
        QVERIFY(pointCodec(7, &point)->serialize(output) != Status_Ok);
        QVERIFY(output.isEmpty());
    }

    // The default group list, whose RVC values are unset, is written in every layout: the unset
    // values travel as -32768 and the point still reaches the analyzer.
    void unsetRvcIsWrittenInEveryLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("size");
        // These sizes equal those in roundTrip_data, so an unset value takes as much room as a set
        // one.
        QTest::newRow("layout 3") << 3 << 1520;
        QTest::newRow("layout 6") << 6 << 1986;
        QTest::newRow("layout 7") << 7 << 2000;
    }
    void unsetRvcIsWrittenInEveryLayout()
    {
        QFETCH(int, layout);
        QFETCH(int, size);
        Vtl15CmsR35MeasurementPoint point = writablePoint();
        // writablePoint() has already set the RVC values, so a new group list is needed to get
        // back to unset ones.
        point.pointConfiguration().setGroups(Vtl15CmsR35Groups());
        QByteArray output;
        QCOMPARE(pointCodec(layout, &point)->serialize(output), Status_Ok);
        QCOMPARE(output.size(), size);
    }
};

// The class is declared in a source file, so the moc output has to be included here, after the
// class, for its meta-object code to be compiled.
VTL_TEST_MAIN_CORE(TstR35PointLayouts)
#include "tst_r35pointlayouts.moc"
