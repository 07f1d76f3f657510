// ctest-variants: dst de_DE
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR26En50160.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CmsR26MinMax.h"
#include "Vtl15CmsR26Tolerance.h"
#include "Vtl15CmsR26ValueRange.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"
#include "Vtl15CssR26msMeasurementPoint_Entire.h"
#include "VtlTest.h"

#include <functional>

using namespace Vtl15;

namespace {

using Point = Vtl15CmsR26MeasurementPoint;

// The index counts from 0 while the name and the stored number count from 1: index 0 gives "Point
// 1". Several tests build the same point twice and compare the two or their images, so the same
// index must give the same point at every call.
Point defaultPoint(int index = 0)
{
    Point point;
    point.setDefaults(Vtl15CmgMeasurementPointNumber(index));
    return point;
}

// Takes the point by value, so the serializer works on the address of a local copy and the
// caller's point stays as it was. A refused point gives an empty array; the callers therefore
// check for 987 bytes, since two empty images would compare equal.
QByteArray imageOf(Point point)
{
    QByteArray image;
    if (Vtl15CssR26msMeasurementPoint_Entire(&point).serialize(image) != Status_Ok)
        return QByteArray();
    return image;
}

// A point that differs from the defaults in many members, so that a round trip shows each one.
Point busyPoint()
{
    // Index 2 differs from the indexes 1 and 3 whose images are fed to the failing reads. A value
    // stored by such a read would then show as a difference from this point.
    Point point = defaultPoint(2);
    point.setName("Substation West");
    point.setNominalVoltage(400.0f);
    point.setNominalFrequency(Frequency_60Hz);
    point.setMainsType(Mains_Wye);
    point.setClamp(Wire_L2, Clamps_K45);
    point.setClamp(Wire_N, Clamps_None);
    point.setVoltageTransducer(Wire_L3, 20000.0f, 100.0f);
    point.setCurrentTransducer(Wire_N, 500.0f, 5.0f);
    point.setScaleFactors({1.5f, 0.25f});
    point.setAveragingTime(Averaging_120min);
    point.setBorderAvgVoltageTime(Averaging_5s);
    point.setBorderAvgCurrentTime(Averaging_Period);
    point.setUvHysteresis(2.5f);
    point.setEventsHysteresis(-0.5f);
    point.setStartMode(StartMode_AccordingTime);
    Vtl15CmtDateTime start;
    start.setDateTime(2024, 5, 17, 8, 0, 0);
    Vtl15CmtDateTime end;
    end.setDateTime(2024, 6, 17, 8, 0, 0);
    // Fixed dates, not the current time: the failure tests compare a point with a second call of
    // this function.
    point.setRegistrationPeriod(RegistrationPeriod_3, Vtl15CmsTimeInterval(start, end, true, true));
    point.setNpeAgregation(true);
    point.setVoltageInterphaseAgregation(true);
    point.setPassivePowerCalculationMode(0);
    point.setThdCalculationRange40(1);
    // Works on copies: the range and the group reach the point only through setGroup and
    // setParameterMinMax below. The flicker slot has six bytes, a group word and the maximum, so
    // the minimum must stay at 0 for the round trip to compare equal.
    Vtl15CmsR26MinMax pst = point.parameterMinMax(Point::ParameterType_FlickerPst);
    pst.setRange(Vtl15CmsR26ValueRange(0.0f, 1.25f));
    Vtl15CmsR26Group group = pst.group();
    group.setAverages(Vtl15CmsR26Averages(true, true, false, false));
    group.setLoggingEnabled(false);
    pst.setGroup(group);
    point.setParameterMinMax(Point::ParameterType_FlickerPst, pst);
    Vtl15CmsR26Group angles;
    angles.setAverages(Vtl15CmsR26Averages(false, false, true, true));
    point.setHarmonicsGroup(Point::HarmonicsGroup_Angles, angles);
    return point;
}

// A change of one or more members of a point.
using Change = std::function<void(Point&)>;

// Moves only the maximum, because the six-byte slots store no minimum and a change there would not
// reach the image. The voltage crest factor of 1 to 2.5 becomes 1 to 10, and a THD maximum of 10
// becomes 17.5.
Vtl15CmsR26MinMax raised(Vtl15CmsR26MinMax minMax)
{
    Vtl15CmsR26ValueRange range = minMax.range();
    range.setMaximum(range.maximum() + 7.5f);
    minMax.setRange(range);
    return minMax;
}

// Returns a change to be run later by the test, so the type is captured by value; a reference to
// the parameter would dangle once this function has returned.
Change raisePower(int type)
{
    return [type](Point& p) { p.setPowerMinMax(type, raised(p.powerMinMax(type))); };
}

// Same pattern for the parameter slots. Some of them have ten bytes with minimum and maximum,
// others six bytes with the maximum alone; raising the maximum shows in both kinds.
Change raiseParameter(int type)
{
    return [type](Point& p) { p.setParameterMinMax(type, raised(p.parameterMinMax(type))); };
}

// The apparent energy has a six-byte slot while active and reactive energy have ten bytes, so here
// too only the maximum is moved.
Change raiseEnergy(int type)
{
    return [type](Point& p) { p.setEnergyMinMax(type, raised(p.energyMinMax(type))); };
}

// Filled by keepWarning. It is global because a Qt message handler is a plain function pointer and
// can carry no state of its own. Each test that installs the handler clears the list first, or it
// would count warnings of an earlier row.
QStringList g_warnings;

// Keeps warnings in the order they arrive. Messages of other types are dropped while this handler
// is installed, because nothing is passed on to the previous one.
void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

} // namespace

// Lets the test table carry a Change: addColumn and QFETCH move values through Qt's meta-type
// system. The macro specializes a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TstR26PointImage : public QObject
{
    Q_OBJECT

private slots:
    // Pins the fixed part of the image by absolute offsets. Numbers are little-endian: the voltage
    // bytes 00 00 66 43 are the float 0x43660000, which is 230.0.
    void defaultPointLayout()
    {
        const QByteArray image = imageOf(defaultPoint());
        // The parts follow each other without gaps, and the last one, flicker Plt, starts at 981
        // and takes 6 bytes: 981 + 6 = 987.
        QCOMPARE(image.size(), 987);
        // The name field is 32 bytes filled up with zeros: 7 letters and 25 zero bytes.
        QCOMPARE(image.left(32), QByteArray("Point 1") + QByteArray(25, '\0'));
        QCOMPARE(image.mid(32, 4).toHex(), QByteArray("00006643"));
        QCOMPARE(int(image.at(36)), 0);
        QCOMPARE(int(image.at(37)), 1);
        // One clamp byte per wire, in the order L1, L2, L3, N.
        QCOMPARE(image.mid(38, 4).toHex(), QByteArray("01010101"));
        // Voltage transducer L1 (100, 100), scale factors (1, 1).
        QCOMPARE(image.mid(42, 8).toHex(), QByteArray("0000c8420000c842"));
        // The transducers take 8 bytes per wire, first four for voltage from 42, then four for
        // current from 74, so the scale factors start at 74 + 32 = 106.
        QCOMPARE(image.mid(106, 8).toHex(), QByteArray("0000803f0000803f"));
        QCOMPARE(int(image.at(114)), 7);
        // Hysteresis 1.5 as 15; period 1 from 2009-01-01 with both boundaries disabled.
        QCOMPARE(image.mid(117, 4).toHex(), QByteArray("0f000f00"));
        // A boundary takes 7 bytes: a year word, then month, day, hour, minute and second. The top
        // bit of the year word marks the boundary as disabled: d9 87 is 0x87d9, which is 0x8000
        // plus 0x07d9, the year 2009.
        QCOMPARE(image.mid(122, 14).toHex(), QByteArray("d9870101000000d9870101000000"));
        // Flags: IEEE 1459 only.
        QCOMPARE(int(image.at(178)), 0x08);
        // EN 50160 starts with tolerance 0 (99.5, 1.0, -1.0).
        QCOMPARE(image.mid(179, 6).toHex(), QByteArray("e3030a00f6ff"));
    }

    // The sub-images of a point set by setDefaults, worked out by hand from the layout: group
    // words from the groups' default flags, ranges and tolerances from the defaults' numbers.
    void defaultPointSubImages_data()
    {
        // Each row gives the start of a part and its first bytes. Percentages of the EN 50160 part
        // are words in signed tenths: e3 03 is 995 for 99.5, and 22 fc is -990 for -99. Ranges of
        // the other parts are 4-byte floats: 00 00 b4 c2 is -90 and 00 00 20 41 is 10. The 180
        // seconds are stored unscaled as b4 00.
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // 99.5 / 1 / -1, 4 / -6, 95 / 10 / -10, 10 / -15, 95 / 2, 95 / 1, 95 / 0.8 (tolerance 6
        // has no place), time limit 95, the limits of orders 2 to 25 and 25 zeros, 10 / -10 /
        // -99, 180 s and the three oscillogram flags.
        QTest::newRow("EN 50160") << 179
                                  << QByteArray::fromHex("e3030a00f6ff"
                                                         "2800c4ff"
                                                         "b60364009cff"
                                                         "64006aff"
                                                         "b6031400"
                                                         "b6030a00"
                                                         "b6030800"
                                                         "b603"
                                                         "14003200 0a003c00 05003200 05000f00"
                                                         "05002300 05001e00 05000500 05001400"
                                                         "05000f00 05000500 05000f00 05000f00")
                + QByteArray(50, '\0') + QByteArray::fromHex("64009cff22fcb4000700");
        // Value type, both oscillograms and logging on; fall, swell, interruption per wire.
        QTest::newRow("voltage") << 321
                                 << QByteArray::fromHex("0f00")
                + QByteArray::fromHex("0000b4c2000020410000b4c2")
                + QByteArray::fromHex("0000b4c2000020410000b4c2")
                + QByteArray::fromHex("0000b4c2000020410000b4c2")
                + QByteArray::fromHex("0000b4c2000020410000b4c2");
        // A group word and four ranges of 0 to 100, one per wire: 2 + 4 * 8 = 34 bytes, which
        // leads to the voltage crest factor at 371 + 34 = 405.
        QTest::newRow("current") << 371
                                 << QByteArray::fromHex("0700"
                                                        "000000000000c842000000000000c842"
                                                        "000000000000c842000000000000c842");
        // The ten-byte form: a group word, the minimum and the maximum. 00 00 80 3f is 1.0 and 00
        // 00 20 40 is 2.5.
        QTest::newRow("voltage crest factor 1 to 2.5")
            << 405 << QByteArray::fromHex("01000000803f00002040");
        QTest::newRow("frequency 0 to 0") << 425 << QByteArray::fromHex("01000000000000000000");
        QTest::newRow("tan phi 0 to 10") << 495 << QByteArray::fromHex("01000000000000002041");
        QTest::newRow("active energy, current flag only")
            << 505 << QByteArray::fromHex("01000000000000000000");
        // The six-byte form: a group word and one float. The slot is 4 bytes shorter than those of
        // the other two energies, so the harmonics follow at 525 + 6 = 531.
        QTest::newRow("apparent energy maximum only") << 525 << QByteArray::fromHex("010000000000");
        // A group word and 49 float thresholds, all 0 by default: 2 + 49 * 4 = 198 bytes, so the
        // current harmonics start at 531 + 198 = 729.
        QTest::newRow("voltage harmonics")
            << 531 << QByteArray::fromHex("0100") + QByteArray(196, '\0');
        // Three group words without any range; by default no flag is set in them.
        QTest::newRow("harmonics groups") << 927 << QByteArray(6, '\0');
        QTest::newRow("voltage DC keeps 100") << 933 << QByteArray::fromHex("01000000c842");
        QTest::newRow("voltage THD 10") << 945 << QByteArray::fromHex("010000002041");
        QTest::newRow("flicker Plt 1, last bytes") << 981 << QByteArray::fromHex("01000000803f");
    }
    void defaultPointSubImages()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        const QByteArray image = imageOf(defaultPoint());
        QCOMPARE(image.size(), 987);
        // Only as many bytes as the row lists are compared, so a row may cover the beginning of a
        // part. Both sides are turned into hex to make a failure readable.
        QCOMPARE(image.mid(offset, bytes.size()).toHex(), bytes.toHex());
    }

    // Each sub-record is read into a new record of its kind: the EN 50160 tolerance that has no
    // place in the image comes back as a new tolerance, whatever the point held.
    void subRecordsAreReadIntoNewRecords()
    {
        const QByteArray image = imageOf(defaultPoint());
        Point point = defaultPoint();
        Vtl15CmsR26En50160 en50160 = point.en50160();
        // Tolerance 6 is not in the image, so the values 1, 2, 3 can only disappear if the reader
        // replaces the whole record and does not fill the one the point already holds.
        en50160.setTolerance(6, Vtl15CmsR26Tolerance(1.0f, 2.0f, 3.0f));
        point.setEn50160(en50160);
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&point).deserialize(image), Status_Ok);
        QCOMPARE(point.en50160().tolerance(6), Vtl15CmsR26Tolerance());
        // Tolerance 7 is stored as two words, 950 and 8, which give 95 and 0.8. The third value
        // has no place in the image and comes back as 0.
        QCOMPARE(point.en50160().tolerance(7), Vtl15CmsR26Tolerance(95.0f, 0.8f, 0.0f));
    }

    void roundTrip_data()
    {
        QTest::addColumn<Point>("point");
        QTest::newRow("defaults") << defaultPoint();
        QTest::newRow("busy") << busyPoint();
    }
    // Two checks complete each other: the points must be equal, and the point read must write the
    // same bytes again. The second one also covers what the comparison of points might pass over.
    void roundTrip()
    {
        QFETCH(Point, point);
        const QByteArray image = imageOf(point);
        QCOMPARE(image.size(), 987);
        Point read;
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read, point);
        QCOMPARE(imageOf(read), image);
    }

    void wrongSizeChangesNothing_data()
    {
        // One byte less and one byte more than the image, and no byte at all: the size must match
        // exactly, so surplus bytes are refused as well.
        QTest::addColumn<int>("size");
        QTest::newRow("986") << 986;
        QTest::newRow("988") << 988;
        QTest::newRow("empty") << 0;
    }
    void wrongSizeChangesNothing()
    {
        QFETCH(int, size);
        // One zero byte is added first, so that left() can cut all three sizes from the same 988
        // bytes. The first 986 or 987 bytes are those of a valid image, which leaves the size as
        // the only reason to refuse it.
        const QByteArray image = (imageOf(defaultPoint(1)) + QByteArray(1, '\0')).left(size);
        Point point = busyPoint();
        // The expected message must be announced before the call that logs it. The test also fails
        // if the message does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QString("invalid size: %1 expected 987").arg(size)));
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&point).deserialize(image),
                 Status_SizeInvalid);
        // The expected value is built anew, since the point under test may have been altered by
        // the read.
        QCOMPARE(point, busyPoint());
    }

    // A refused code byte fails the read, and the record keeps all its old values: the name and
    // the nominal voltage read before the code are not half-stored.
    void refusedCodeByteChangesNothing_data()
    {
        // The offsets hit single code bytes of the layout: clamp L3 is 38 + 2 = 40. For mains,
        // averaging and start mode one row lies below the accepted codes and one above them, so 0
        // is not taken as "not set".
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("warning");
        QTest::newRow("frequency 2") << 36 << 2 << "invalid frequency value: 2";
        QTest::newRow("mains 0") << 37 << 0 << "invalid mains value: 0";
        QTest::newRow("mains 6") << 37 << 6 << "invalid mains value: 6";
        QTest::newRow("clamp L3 6") << 40 << 6 << "invalid clamps value: 6";
        QTest::newRow("averaging 0") << 114 << 0 << "invalid averaging time value: 0";
        QTest::newRow("averaging 18") << 114 << 18 << "invalid averaging time value: 18";
        QTest::newRow("voltage border 7")
            << 115 << 7 << "invalid voltage border averaging time value: 7";
        QTest::newRow("current border 0")
            << 116 << 0 << "invalid current border averaging time value: 0";
        QTest::newRow("start mode 0") << 121 << 0 << "invalid start mode value: 0";
        QTest::newRow("start mode 4") << 121 << 4 << "invalid start mode value: 4";
    }
    void refusedCodeByteChangesNothing()
    {
        QFETCH(int, offset);
        QFETCH(int, byte);
        QFETCH(QString, warning);
        // The image of another point, valid except for one byte. Its name and nominal voltage lie
        // at 0 and 32, before each code byte tested, and differ from those of the busy point, so
        // storing them early would be noticed.
        QByteArray image = imageOf(defaultPoint(3));
        image[offset] = char(byte);
        Point point = busyPoint();
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&point).deserialize(image),
                 Status_ArgumentInvalid);
        QCOMPARE(point, busyPoint());
    }

    void refusedCodeIsNotWritten_data()
    {
        // The number selects the setter in the switch of the test below. The warnings show the
        // enumerator's number, for example 16 for Clamps_Auto: a member can hold values for which
        // the image has no code.
        QTest::addColumn<int>("member");
        QTest::addColumn<QString>("warning");
        QTest::newRow("frequency") << 0 << "invalid frequency: 2";
        QTest::newRow("mains") << 1 << "invalid mains: 6";
        QTest::newRow("clamps") << 2 << "invalid clamps: 16";
        QTest::newRow("averaging") << 3 << "invalid averaging time: 18";
        QTest::newRow("voltage border") << 4 << "invalid voltage border averaging time: 7";
        QTest::newRow("current border") << 5 << "invalid current border averaging time: 0";
        QTest::newRow("start mode") << 6 << "invalid start mode: 4";
    }
    void refusedCodeIsNotWritten()
    {
        QFETCH(int, member);
        QFETCH(QString, warning);
        Point point = defaultPoint();
        // The setters take these values without a warning; the refusal comes only when the point
        // is written. That is why the message is announced after the switch.
        switch (member) {
        case 0: point.setNominalFrequency(Frequency_DC); break;
        case 1: point.setMainsType(Mains_DeltaAron); break;
        case 2: point.setClamp(Wire_N, Clamps_Auto); break;
        case 3: point.setAveragingTime(Averaging_Pqa10min); break;
        case 4: point.setBorderAvgVoltageTime(Averaging_10s); break;
        // No enumerator is used for 0 here, so the value is made by a cast.
        case 5: point.setBorderAvgCurrentTime(Averaging(0)); break;
        default: point.setStartMode(StartMode_Inrush); break;
        }
        // The array starts with content to show that a refused write leaves it untouched, neither
        // emptied nor holding the parts written before the refusal.
        QByteArray out("keep");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&point).serialize(out),
                 Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray("keep"));
    }

    // An analyzer whose registration period was never set reports a date that does not exist;
    // it reads as unset and the point must still be written back, the period as 1970-01-01
    // with its boundary flags kept.
    void unsetRegistrationPeriodWritesBack()
    {
        // Period 4 is the last of four periods of 14 bytes from 122: 122 + 42 = 164, ending just
        // before the flags at 178.
        const int periodOffset = 122 + 3 * 14;
        QByteArray image = imageOf(defaultPoint());
        // The start has the year word 0x8000, that is year 0 with the disabled bit set; the stop
        // is all zeros, so its bit is clear. Month and day 0 exist in no calendar. 14 bytes
        // replace 14 bytes, which keeps the size the reader asks for.
        image.replace(periodOffset, 14,
                      QByteArray::fromHex("00800000000000"
                                          "00000000000000"));
        Point point;
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&point).deserialize(image), Status_Ok);
        const Vtl15CmsTimeInterval period = point.registrationPeriod(RegistrationPeriod_4);
        // The dates are lost as invalid, but the flags are read independently of them: start
        // disabled, stop enabled.
        QVERIFY(!period.start().isValid());
        QVERIFY(!period.stop().isValid());
        QVERIFY(!period.startEnabled());
        QVERIFY(period.stopEnabled());

        QByteArray out("old");
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&point).serialize(out), Status_Ok);
        QCOMPARE(out.size(), 987);
        // b2 87 is 0x8000 plus 0x07b2, the year 1970 with the disabled bit; b2 07 is the same year
        // without it. Month and day are now 1.
        QCOMPARE(out.mid(periodOffset, 14).toHex(), QByteArray("b2870101000000b2070101000000"));
        // The old content of the output is replaced, not appended to, and the substitute date
        // touches no byte outside its own period.
        QCOMPARE(out.left(periodOffset), image.left(periodOffset));
        QCOMPARE(out.mid(periodOffset + 14), image.mid(periodOffset + 14));
        Point again;
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&again).deserialize(out), Status_Ok);
        // The period written as 1970-01-01 must read back equal to the unset one, so a point does
        // not change further by being written and read repeatedly.
        QCOMPARE(again, point);
    }

    void names_data()
    {
        // The field holds at most 32 bytes. A name of full length has no zero byte behind it, so
        // the reader has to stop at the field's end; otherwise it would run into the nominal
        // voltage.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("40 characters cut to 32")
            << QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd")
            << QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        QTest::newRow("exactly 32, no zero byte") << QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")
                                                  << QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        QTest::newRow("tab ends it") << QString("North\tfeeder") << QString("North");
        QTest::newRow("empty") << QString() << QString();
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, readBack);
        Point point = defaultPoint();
        point.setName(name);
        const QByteArray image = imageOf(point);
        QCOMPARE(image.size(), 987);
        // Filling with 32 zeros before cutting to 32 gives the expected field for short, full and
        // overlong names alike. The tab name is written whole, "feeder" included; it is the reader
        // that stops at the tab.
        QCOMPARE(image.left(32), (name.toLatin1() + QByteArray(32, '\0')).left(32));
        Point read;
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read.name(), readBack);
    }

    // Only the codes 1 become set bits; other values read back as 0.
    void calculationModeBits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("range40");
        QTest::addColumn<int>("flags");
        // Bit 0x08 stands for IEEE 1459 and bit 0x10 for the THD range of 40, together 0x18.
        QTest::newRow("IEEE 1459, THD 40") << 1 << 1 << 0x18;
        QTest::newRow("Budeanu") << 0 << 0 << 0x00;
        QTest::newRow("mode 2 is not 1") << 2 << 2 << 0x00;
    }
    void calculationModeBits()
    {
        QFETCH(int, mode);
        QFETCH(int, range40);
        QFETCH(int, flags);
        Point point = defaultPoint();
        point.setPassivePowerCalculationMode(mode);
        point.setThdCalculationRange40(range40);
        const QByteArray image = imageOf(point);
        // The byte is made unsigned before it is widened to int, so a set top bit could not turn
        // the value negative.
        QCOMPARE(int(quint8(image.at(178))), flags);
        Point read;
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&read).deserialize(image), Status_Ok);
        // A mode of 2 is written as a clear bit and comes back as 0, so this is a case where the
        // point read differs from the point written.
        QCOMPARE(read.passivePowerCalculationMode(), mode == 1 ? 1 : 0);
        QCOMPARE(read.thdCalculationRange40(), range40 == 1 ? 1 : 0);
    }

    void en50160FlagForcesTenMinutes()
    {
        Point point = defaultPoint();
        point.setEn50160Enabled(true);
        const QByteArray image = imageOf(point);
        // The flag does not alter what is written: the byte keeps the default code 7. The ten
        // minutes are put in place on reading, where the time becomes 13 although the image says
        // 7.
        QCOMPARE(int(image.at(114)), 7);
        Point read;
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&read).deserialize(image), Status_Ok);
        QVERIFY(read.en50160Enabled());
        QCOMPARE(int(read.averagingTime()), 13);
        // The groups come from the image, not from the preset.
        QCOMPARE(read.voltage().group(), point.voltage().group());
    }

    void maximumOnlySlots()
    {
        Point point = defaultPoint();
        // The two slots treat the missing minimum differently. The energy takes the stored maximum
        // for both ends, so 0 to 500 comes back as 500 to 500; the voltage DC takes 0, so -3 to 4
        // comes back as 0 to 4.
        Vtl15CmsR26MinMax apparent = point.energyMinMax(Point::EnergyType_Apparent);
        apparent.setRange(Vtl15CmsR26ValueRange(0.0f, 500.0f));
        point.setEnergyMinMax(Point::EnergyType_Apparent, apparent);
        Vtl15CmsR26MinMax dc = point.parameterMinMax(Point::ParameterType_VoltageDc);
        dc.setRange(Vtl15CmsR26ValueRange(-3.0f, 4.0f));
        point.setParameterMinMax(Point::ParameterType_VoltageDc, dc);
        Point read;
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&read).deserialize(imageOf(point)),
                 Status_Ok);
        QCOMPARE(read.energyMinMax(Point::EnergyType_Apparent).range(),
                 Vtl15CmsR26ValueRange(500.0f, 500.0f));
        QCOMPARE(read.parameterMinMax(Point::ParameterType_VoltageDc).range(),
                 Vtl15CmsR26ValueRange(0.0f, 4.0f));
    }

    void numberedRoundTrip()
    {
        Vtl15CmsR26MeasurementPointNumbered numbered;
        numbered.setPointNumber(Vtl15CmgMeasurementPointNumber(3));
        numbered.setMeasurementPoint(busyPoint());
        QByteArray image;
        QCOMPARE(Vtl15CssR26msMeasurementPointNumbered_Entire(&numbered).serialize(image),
                 Status_Ok);
        // One number byte stands before the 987 bytes of the point. Index 3 is stored as number 4,
        // and the rest is identical to the image of the point written alone.
        QCOMPARE(image.size(), 988);
        QCOMPARE(int(image.at(0)), 4);
        QCOMPARE(image.mid(1), imageOf(busyPoint()));

        Vtl15CmsR26MeasurementPointNumbered read;
        QCOMPARE(Vtl15CssR26msMeasurementPointNumbered_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read, numbered);
        QCOMPARE(read.pointNumber().number(), 4);
    }

    void numberedWrongSizeIsRefused()
    {
        Vtl15CmsR26MeasurementPointNumbered numbered;
        // A new record's periods start now, so the record is compared with itself before the read.
        const Vtl15CmsR26MeasurementPointNumbered before = numbered;
        // A point image without its number byte is one byte short, and is refused by size before
        // its first byte could be taken for a number.
        QTest::ignoreMessage(QtWarningMsg, "invalid size: 987 expected 988");
        QCOMPARE(Vtl15CssR26msMeasurementPointNumbered_Entire(&numbered).deserialize(
                     imageOf(defaultPoint())),
                 Status_SizeInvalid);
        QCOMPARE(numbered, before);
    }

    // Neither the point number nor the point changes when any part is refused.
    void numberedRefusalChangesNothing_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("warning");
        // Points are numbered 1 to 4, so 0 and 5 are the nearest values outside.
        QTest::newRow("number 0") << 0 << 0 << "invalid point number value: 0";
        QTest::newRow("number 5") << 0 << 5 << "invalid point number value: 5";
        // All offsets of the point move by one here: mains lies at 1 + 37 = 38. The number before
        // it is valid, so this row shows that it is not stored when the point behind it is
        // refused.
        QTest::newRow("valid number, refused mains") << 38 << 9 << "invalid mains value: 9";
    }
    void numberedRefusalChangesNothing()
    {
        QFETCH(int, offset);
        QFETCH(int, byte);
        QFETCH(QString, warning);
        // The leading byte is number 2, index 1, while the record under test holds index 3; an
        // early store of the number would show.
        QByteArray image = QByteArray(1, '\2') + imageOf(defaultPoint(1));
        image[offset] = char(byte);
        Vtl15CmsR26MeasurementPointNumbered numbered;
        numbered.setPointNumber(Vtl15CmgMeasurementPointNumber(3));
        numbered.setMeasurementPoint(busyPoint());
        const Vtl15CmsR26MeasurementPointNumbered before = numbered;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QCOMPARE(Vtl15CssR26msMeasurementPointNumbered_Entire(&numbered).deserialize(image),
                 Status_ArgumentInvalid);
        QCOMPARE(numbered, before);
        QCOMPARE(numbered.pointNumber().index(), 3);
    }

    void numberedInvalidIndexIsNotWritten()
    {
        Vtl15CmsR26MeasurementPointNumbered numbered;
        // Index 4 is outside 0 to 3 and already logs a warning while the number is made or set.
        // The pattern matches any text, since only the later warning of the serializer is the
        // subject here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
        numbered.setPointNumber(Vtl15CmgMeasurementPointNumber(4));
        QByteArray out("keep");
        // The serializer reports -1, not 4, so the refused index itself is no longer known at this
        // point.
        QTest::ignoreMessage(QtWarningMsg, "invalid point number: -1");
        QCOMPARE(Vtl15CssR26msMeasurementPointNumbered_Entire(&numbered).serialize(out),
                 Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray("keep"));
    }

    // Each part lies at its offset: changing one member of a default point changes only the
    // bytes of its part, and the image read back writes the same image again.
    void eachPartAtItsOffset_data()
    {
        // The rows run through the image in ascending order, each part starting where the one
        // before it ends. A new part needs its own row, and all rows behind it must move.
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<Change>("change");
        QTest::newRow("name") << 0 << 32 << Change([](Point& p) { p.setName("Feeder 7"); });
        QTest::newRow("nominal voltage")
            << 32 << 4 << Change([](Point& p) { p.setNominalVoltage(110.0f); });
        QTest::newRow("frequency")
            << 36 << 1 << Change([](Point& p) { p.setNominalFrequency(Frequency_60Hz); });
        QTest::newRow("mains") << 37 << 1 << Change([](Point& p) { p.setMainsType(Mains_Wye); });
        const Wire wires[] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
        const char* const wireNames[] = {"L1", "L2", "L3", "N"};
        for (int i = 0; i < 4; ++i) {
            // The loop variable is copied for the capture by value: the changes run in the test
            // function, after this function and its arrays are gone.
            const Wire wire = wires[i];
            QTest::addRow("clamps %s", wireNames[i])
                << 38 + i << 1 << Change([wire](Point& p) { p.setClamp(wire, Clamps_K45); });
            // Voltage transducers lie at 42, 50, 58 and 66, current transducers at 74, 82, 90 and
            // 98. Both values of a pair change, but the test would accept a change in either half.
            QTest::addRow("voltage transducer %s", wireNames[i])
                << 42 + 8 * i << 8
                << Change([wire](Point& p) { p.setVoltageTransducer(wire, 20000.0f, 100.0f); });
            QTest::addRow("current transducer %s", wireNames[i])
                << 74 + 8 * i << 8
                << Change([wire](Point& p) { p.setCurrentTransducer(wire, 500.0f, 5.0f); });
        }
        QTest::newRow("voltage scale factor")
            << 106 << 4
            << Change([](Point& p) { p.setScaleFactor(Point::ScaleFactor_Voltage, 1.5f); });
        QTest::newRow("current scale factor")
            << 110 << 4
            << Change([](Point& p) { p.setScaleFactor(Point::ScaleFactor_Current, 0.25f); });
        QTest::newRow("averaging time")
            << 114 << 1 << Change([](Point& p) { p.setAveragingTime(Averaging_120min); });
        QTest::newRow("voltage border averaging time")
            << 115 << 1 << Change([](Point& p) { p.setBorderAvgVoltageTime(Averaging_5s); });
        QTest::newRow("current border averaging time")
            << 116 << 1 << Change([](Point& p) { p.setBorderAvgCurrentTime(Averaging_Period); });
        QTest::newRow("uv hysteresis")
            << 117 << 2 << Change([](Point& p) { p.setUvHysteresis(2.5f); });
        QTest::newRow("events hysteresis")
            << 119 << 2 << Change([](Point& p) { p.setEventsHysteresis(-0.5f); });
        QTest::newRow("start mode")
            << 121 << 1 << Change([](Point& p) { p.setStartMode(StartMode_AccordingTime); });
        const RegistrationPeriod periods[] = {RegistrationPeriod_1, RegistrationPeriod_2,
                                              RegistrationPeriod_3, RegistrationPeriod_4};
        for (int i = 0; i < 4; ++i) {
            const RegistrationPeriod period = periods[i];
            // The four periods start at 122, 136, 150 and 164; the last one ends at 178, where the
            // flags begin.
            QTest::addRow("registration period %d", i + 1) << 122
                    + 14 * i << 14 << Change([period](Point& p) {
                Vtl15CmtDateTime start;
                start.setDateTime(2024, 5, 17, 8, 0, 0);
                Vtl15CmtDateTime end;
                end.setDateTime(2024, 6, 17, 8, 0, 0);
                p.setRegistrationPeriod(period, Vtl15CmsTimeInterval(start, end, true, true));
            });
        }
        QTest::newRow("flags") << 178 << 1 << Change([](Point& p) { p.setNpeAgregation(true); });
        QTest::newRow("EN 50160") << 179 << 142 << Change([](Point& p) {
            Vtl15CmsR26En50160 en50160 = p.en50160();
            // The limit is stored in tenths, so a step must be large enough to survive the
            // rounding: 95 + 1.5 becomes 96.5, the word 965 in place of 950.
            en50160.setHarmonicsTimeLimit(en50160.harmonicsTimeLimit() + 1.5f);
            p.setEn50160(en50160);
        });
        QTest::newRow("voltage") << 321 << 50 << Change([](Point& p) {
            Vtl15CmsR26Voltage voltage = p.voltage();
            Vtl15CmsR26Group group = voltage.group();
            group.setAverages(Vtl15CmsR26Averages(true, false, true, false));
            voltage.setGroup(group);
            p.setVoltage(voltage);
        });
        QTest::newRow("current") << 371 << 34 << Change([](Point& p) {
            Vtl15CmsR26Current current = p.current();
            current.setRange(Wire_L2, Vtl15CmsR26ValueRange(1.0f, 77.0f));
            p.setCurrent(current);
        });
        QTest::newRow("voltage crest factor")
            << 405 << 10
            << Change([](Point& p) { p.setVoltageCrestFactor(raised(p.voltageCrestFactor())); });
        QTest::newRow("current crest factor")
            << 415 << 10
            << Change([](Point& p) { p.setCurrentCrestFactor(raised(p.currentCrestFactor())); });
        QTest::newRow("frequency range")
            << 425 << 10 << Change([](Point& p) { p.setFrequency(raised(p.frequency())); });
        QTest::newRow("power P") << 435 << 10 << raisePower(Point::PowerType_P);
        QTest::newRow("power Q") << 445 << 10 << raisePower(Point::PowerType_Q);
        QTest::newRow("power S") << 455 << 10 << raisePower(Point::PowerType_S);
        QTest::newRow("power D") << 465 << 10 << raisePower(Point::PowerType_D);
        QTest::newRow("cos phi") << 475 << 10
                                 << raiseParameter(Point::ParameterType_DisplacementPowerFactor);
        QTest::newRow("power factor")
            << 485 << 10 << raiseParameter(Point::ParameterType_PowerFactor);
        QTest::newRow("tan phi") << 495 << 10 << raiseParameter(Point::ParameterType_TanPhi);
        QTest::newRow("active energy") << 505 << 10 << raiseEnergy(Point::EnergyType_Active);
        QTest::newRow("reactive energy") << 515 << 10 << raiseEnergy(Point::EnergyType_Reactive);
        QTest::newRow("apparent energy") << 525 << 6 << raiseEnergy(Point::EnergyType_Apparent);
        QTest::newRow("voltage harmonics") << 531 << 198 << Change([](Point& p) {
            Vtl15CmsR26Harmonics harmonics = p.voltageHarmonics();
            QVector<float> thresholds = harmonics.thresholds();
            // The first threshold is changed here and the last one, index 48, in the current
            // harmonics below, so both ends of the 49-value list are shown to lie inside their
            // part.
            thresholds[0] += 1.5f;
            harmonics.setThresholds(thresholds);
            p.setVoltageHarmonics(harmonics);
        });
        QTest::newRow("current harmonics") << 729 << 198 << Change([](Point& p) {
            Vtl15CmsR26Harmonics harmonics = p.currentHarmonics();
            QVector<float> thresholds = harmonics.thresholds();
            thresholds[48] += 1.5f;
            harmonics.setThresholds(thresholds);
            p.setCurrentHarmonics(harmonics);
        });
        const int groups[] = {Point::HarmonicsGroup_Angles, Point::HarmonicsGroup_ActivePower,
                              Point::HarmonicsGroup_ReactivePower};
        for (int i = 0; i < 3; ++i) {
            const int group = groups[i];
            QTest::addRow("harmonics group %d", group)
                << 927 + 2 * i << 2 << Change([group](Point& p) {
                       // The minimum flag is inverted, not set, and the other three are passed on
                       // unchanged. The group word therefore changes whatever the default of the
                       // group is.
                       Vtl15CmsR26Group changed = p.harmonicsGroup(group);
                       const Vtl15CmsR26Averages a = changed.averages();
                       changed.setAverages(Vtl15CmsR26Averages(!a.minimum(), a.maximum(),
                                                               a.average(), a.current()));
                       p.setHarmonicsGroup(group, changed);
                   });
        }
        // From here to the end each part has six bytes, without a minimum; the nine slots fill 933
        // to 986.
        QTest::newRow("voltage DC") << 933 << 6 << raiseParameter(Point::ParameterType_VoltageDc);
        QTest::newRow("current DC") << 939 << 6 << raiseParameter(Point::ParameterType_CurrentDc);
        QTest::newRow("voltage THD") << 945 << 6 << raiseParameter(Point::ParameterType_VoltageThd);
        QTest::newRow("current THD") << 951 << 6 << raiseParameter(Point::ParameterType_CurrentThd);
        QTest::newRow("current K-factor")
            << 957 << 6 << raiseParameter(Point::ParameterType_CurrentKFactor);
        QTest::newRow("voltage unbalance")
            << 963 << 6 << raiseParameter(Point::ParameterType_VoltageUnbalance);
        QTest::newRow("current unbalance")
            << 969 << 6 << raiseParameter(Point::ParameterType_CurrentUnbalance);
        QTest::newRow("flicker Pst") << 975 << 6 << raiseParameter(Point::ParameterType_FlickerPst);
        QTest::newRow("flicker Plt") << 981 << 6 << raiseParameter(Point::ParameterType_FlickerPlt);
    }
    void eachPartAtItsOffset()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(Change, change);
        const QByteArray before = imageOf(defaultPoint());
        Point point = defaultPoint();
        change(point);
        const QByteArray after = imageOf(point);
        QCOMPARE(after.size(), 987);
        // The part itself must differ, or a change that never reached the image would pass. The
        // two comparisons after it then show that the bytes before and behind the part are still
        // the default ones.
        QVERIFY(after.mid(offset, size) != before.mid(offset, size));
        QCOMPARE(after.left(offset).toHex(), before.left(offset).toHex());
        QCOMPARE(after.mid(offset + size).toHex(), before.mid(offset + size).toHex());
        Point read;
        QCOMPARE(Vtl15CssR26msMeasurementPoint_Entire(&read).deserialize(after), Status_Ok);
        QCOMPARE(imageOf(read).toHex(), after.toHex());
    }

    // Writing stops at the first refused part in image order: only its warning is logged.
    void firstRefusalEndsTheWriting_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("warning");
        // The member that comes later in the image is set first in each row, so the order of the
        // setters cannot be what decides the warning.
        QTest::newRow("frequency before averaging time") << Change([](Point& p) {
            p.setAveragingTime(Averaging_Pqa10min);
            p.setNominalFrequency(Frequency_DC);
        }) << "invalid frequency: 2";
        // The border time lies at 116 and the events hysteresis at 119. The hysteresis would be
        // refused too: -4000 in tenths is -40000, below the smallest 16-bit value of -32768.
        QTest::newRow("border averaging time before hysteresis") << Change([](Point& p) {
            p.setEventsHysteresis(-4000.0f);
            p.setBorderAvgCurrentTime(Averaging_10s);
        }) << "invalid current border averaging time: 7";
        // The hysteresis at 117 comes before the start mode at 121. 5000 in tenths is 50000, above
        // the largest signed word of 32767.
        QTest::newRow("hysteresis before start mode") << Change([](Point& p) {
            p.setStartMode(StartMode_Inrush);
            p.setUvHysteresis(5000.0f);
        }) << "value out of 16-bit range: 5000 factor: 10";
    }
    void firstRefusalEndsTheWriting()
    {
        QFETCH(Change, change);
        QFETCH(QString, warning);
        Point point = defaultPoint();
        change(point);
        QByteArray out("keep");
        g_warnings.clear();
        // The warnings are collected instead of being announced with ignoreMessage, which would
        // not by itself show that no second warning was logged.
        const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
        const Status status = Vtl15CssR26msMeasurementPoint_Entire(&point).serialize(out);
        // The previous handler must be back before the first QCOMPARE. A failing QCOMPARE leaves
        // the function at once, and the rest of the run would then lose its messages.
        qInstallMessageHandler(previous);
        QCOMPARE(status, Status_ArgumentInvalid);
        QCOMPARE(g_warnings, QStringList{warning});
        QCOMPARE(out, QByteArray("keep"));
    }

    // Reading stops at the first refused byte: the later refused bytes give no warning.
    void firstRefusalEndsTheReading()
    {
        QByteArray image = imageOf(defaultPoint());
        // Three bytes are spoiled: mains, current border averaging time and start mode. Each is
        // refused for a 0 when it is the only one, so a reader that went on would log three
        // warnings where one is expected.
        image[37] = '\0';
        image[116] = '\0';
        image[121] = '\0';
        Point point = busyPoint();
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
        const Status status = Vtl15CssR26msMeasurementPoint_Entire(&point).deserialize(image);
        qInstallMessageHandler(previous);
        QCOMPARE(status, Status_ArgumentInvalid);
        QCOMPARE(g_warnings, QStringList{"invalid mains value: 0"});
        QCOMPARE(point, busyPoint());
    }
};

VTL_TEST_MAIN_CORE(TstR26PointImage)
#include "tst_r26pointimage.moc"
