// ctest-variants: dst
#include "GroupMaxTime.h"
#include "GroupTDD.h"
#include "PQCFrameInterpreter.h"
#include "PqcFrames.h"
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
#include "Vtl15CmsR35MeasurementPoint.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>

#include <cstring>
#include <stdexcept>

using namespace Vtl15;
using Vtl::PQCFrameInterpreter;
using Config = OqtMeterRecordingConfiguration;
using C = Vtl15CmsR35Consts;
using N = Vtl15CmgR35Consts;

namespace {

// Byte offsets of a revision-8 frame that the tests look at.
constexpr int kPointNumberOffset = 1;
// The point number at offset 1 is followed by 256 bytes of point name, so the voltage starts at 2
// + 256 = 258.
constexpr int kNominalVoltageOffset = 258;
// Three averaging codes of one byte each lie here (332 to 334), then the two 16-bit hystereses and
// the start mode byte at 339.
constexpr int kAveragingOffset = 332;
constexpr int kHysteresisVoltageCurrentOffset = 335;
constexpr int kHysteresisGeneralOffset = 337;
constexpr int kStartModeOffset = 339;
// A stamp takes 7 bytes: a little-endian year word, then month, day, hour, minute and second in
// one byte each. The stop stamp therefore follows at 340 + 7 = 347.
constexpr int kInterval1StartOffset = 340;
constexpr int kInterval1StopOffset = 347;
constexpr int kThdRangeOffset = 413;
// The group records tested here begin with a 16-bit parameter word, so their values start 2 bytes
// further on. The voltage group holds four floats after it and takes 2 + 16 = 18 bytes, which puts
// the current group at 432 and its first value at 434.
constexpr int kVoltageGroupOffset = 414;
constexpr int kHarmonicsVoltageGroupOffset = 576;
constexpr int kRvcGroupOffset = 1762;

Vtl15CmtDateTime at(quint16 year, quint8 month, quint8 day, quint8 hour, quint8 minute,
                    quint8 second)
{
    Vtl15CmtDateTime moment;
    moment.setDateTime(year, month, day, hour, minute, second);
    return moment;
}

// Reads without a bounds check, so offset + 2 must lie within the frame. The frame address needn't
// be aligned.
quint16 word(const QByteArray& frame, int offset)
{
    return qFromLittleEndian<quint16>(frame.constData() + offset);
}

// Copies the bit pattern instead of converting the number, so even a NaN can be checked bit by
// bit. Needs four bytes from the offset on.
float floatAt(const QByteArray& frame, int offset)
{
    float value = 0;
    const quint32 bits = qFromLittleEndian<quint32>(frame.constData() + offset);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The interpreter works through a pointer to a changeable record, so a copy is handed to it and
// callers can pass constant records. The status is dropped; a record that can't be written leaves
// here as an exception, which serializeRefusalOf() catches instead.
QByteArray frameOf(const Vtl15CmsR35MeasurementPoint& point)
{
    Vtl15CmsR35MeasurementPoint copy(point);
    QByteArray frame;
    PQCFrameInterpreter(&copy).serialize(frame);
    return frame;
}

// Reads into a default record, so whatever the frame doesn't carry shows up as its default value.
// lossesTheFrameDefines() relies on this.
Vtl15CmsR35MeasurementPoint pointOf(const QByteArray& frame)
{
    Vtl15CmsR35MeasurementPoint point;
    PQCFrameInterpreter(&point).deserialize(frame);
    return point;
}

// Steps of 0.25 are exact in binary, so the values survive the trip through a 32-bit float and can
// be compared for equality. ramp(64, 150) runs from 150 to 165.75.
QVector<float> ramp(int count, float start)
{
    QVector<float> values;
    for (int i = 0; i < count; ++i)
        values.append(start + 0.25f * float(i));
    return values;
}

// Gives one group values that differ from its defaults and from the other groups.
void fillGroup(int id, Vtl15CmsR35GroupBase& group)
{
    // Tens keep the groups apart: group 1 gets values from 11 and group 2 from 21, so a value in a
    // wrong slot can be traced to its group.
    const float base = float(id) * 10.0f;
    // The divisors give neighbouring groups different patterns. Group 0 gets true, true, true, 0,
    // false, true, false, true, 0, which its frame word shows as 0x00A7. Both quint8 arguments
    // stay at 0 or 1, because a threshold value of 2 has no frame code and would make the whole
    // record unwritable.
    group.setParameterConfig(Vtl15CmsR35ParameterConfig(
        id % 2 == 0, id % 3 == 0, id % 5 == 0, quint8(id % 2), id % 7 != 0, true, id % 2 != 0,
        id % 4 == 0, quint8((id / 2) % 2)));
    const Vtl15CmsR35ValueRange range(base + 1.0f, base + 2.0f);
    // The first cast that succeeds decides and ends the chain. A class derived from another one in
    // this chain must therefore stand before it, or the base class branch would take the group and
    // leave its extra fields at their defaults.
    if (auto* g = dynamic_cast<Vtl15CmsR35GroupVoltage*>(&group)) {
        g->setThresholds(Vtl15CmsR35VoltageThresholds(90.0f, 110.0f, 5.0f));
        g->setExtraThreshold(120.0f);
    } else if (auto* g = dynamic_cast<Vtl15CmsR35GroupCurrent*>(&group)) {
        g->setRange(range);
        g->setSecondRange(Vtl15CmsR35ValueRange(base + 3.0f, base + 4.0f));
    } else if (auto* g = dynamic_cast<Vtl15CmsR35GroupMinMax*>(&group)) {
        g->setRange(range);
    } else if (auto* g = dynamic_cast<Vtl15CmsR35GroupEnergy*>(&group)) {
        g->setThresholds(Vtl15CmsR35EnergyThresholds(base + 1.0f, base + 2.0f));
    } else if (auto* g = dynamic_cast<Vtl15CmsR35GroupTemperature*>(&group)) {
        g->setThresholds(Vtl15CmsR35TemperatureThresholds(-20.0f, 60.0f));
    } else if (auto* g = dynamic_cast<Vtl15CmsR35GroupHarmonics*>(&group)) {
        g->setThresholds(Vtl15CmsR35HarmonicsThresholds(ramp(64, base)));
    } else if (auto* g = dynamic_cast<Vtl15CmsR35GroupInterharmonics*>(&group)) {
        g->setThresholds(Vtl15CmsR35InterharmonicsThresholds(ramp(66, base)));
    } else if (auto* g = dynamic_cast<Vtl15CmsR35GroupMinMaxMultiple*>(&group)) {
        QVector<Vtl15CmsR35ValueRange> ranges;
        // Range i runs from base - i to base + i + 1, so no two ranges of a group are alike. For
        // base 410 the third range (i = 2) is 408 to 413.
        for (int i = 0; i < g->rangeCount(); ++i)
            ranges.append(Vtl15CmsR35ValueRange(base - float(i), base + float(i) + 1.0f));
        g->setRanges(ranges);
    } else if (auto* g = dynamic_cast<Vtl15CmsR35GroupControlSignal*>(&group)) {
        g->setFrequency(216.5f + base);
        g->setThreshold(3.5f);
        g->setRegistrationTime(quint16(120 + id));
    } else if (auto* g = dynamic_cast<Vtl15CmsR35GroupTransients*>(&group)) {
        g->setSamplingFrequency(3);
        g->setDetectionMethod(1);
        g->setThreshold(50.0f);
        g->setPeriodBefore(1000);
        g->setPeriodAfter(3000);
    } else if (auto* g = dynamic_cast<Vtl15CmsR35GroupRVC*>(&group)) {
        g->setFirstValue(0.5f);
        g->setSecondValue(1.25f);
    } else if (auto* g = dynamic_cast<Vtl15CmsR35GroupMaxMultiple*>(&group)) {
        QVector<float> values;
        // Value i is base + i, so the position can be read off the number: the fourth value for
        // base 470 is 473.
        for (int i = 0; i < g->valueCount(); ++i)
            values.append(base + float(i));
        g->setValues(values);
    } else if (auto* g = dynamic_cast<Vtl::GroupMaxTime*>(&group)) {
        g->setValue(base);
        g->setTime(1234);
    } else if (auto* g = dynamic_cast<Vtl::GroupTDD*>(&group)) {
        g->setValue(base);
        g->setTddParameter(8.5f);
    } else if (auto* g = dynamic_cast<Vtl15CmsR35GroupMax*>(&group)) {
        // The extra 0.5 marks values set by this branch: a plain maximum of group 14 is 140.5,
        // while the GroupMaxTime and GroupTDD branches store the bare base.
        g->setValue(base + 0.5f);
    }
}

// A record with every field the frame carries set to a value other than its default, each within
// the range its frame field holds.
Vtl15CmsR35MeasurementPoint fullRecord()
{
    Vtl15CmsR35MeasurementPoint point;
    // The index counts from 0, so the frame carries this point as number 3.
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(2));
    Config& config = point.pointConfiguration();
    // The letter d is written as \x64 because a hexadecimal escape takes in all hex digits that
    // follow; a plain d after \xb3 would become part of that escape.
    config.setPointName(QString::fromUtf8("Rozdzielnia \xc5\x81\xc3\xb3\x64\xc5\xba"));
    config.setNominalVoltage(230.5f);
    config.setNominalFrequency(Frequency_60Hz);
    config.setMainsType(Mains_WyeN);
    config.setClamps(Wire_L1, Clamps_V16);
    config.setClamps(Wire_L2, Clamps_K12);
    config.setClamps(Wire_L3, Clamps_K34);
    config.setClamps(Wire_N, Clamps_V16A);
    const Wire wires[] = {Wire_L1, Wire_L2, Wire_L3, Wire_PE, Wire_N};
    for (int i = 0; i < 4; ++i) {
        // Both sides of the ratio change with the wire, from 15000/100 to 15003/103, so values
        // stored under the wrong wire break the equality after a round trip.
        config.setTransducer(Config::ValueKind_Voltage, wires[i],
                             Vtl15CmsR35Transducer(15000.0f + float(i), 100.0f + float(i)));
    }
    for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
        config.setTransducer(Config::ValueKind_Current, wire,
                             Vtl15CmsR35Transducer(400.0f + float(wire), 5.0f));
    }
    config.setAveragingTime(Config::ValueKind_General, Averaging_10min);
    config.setAveragingTime(Config::ValueKind_Voltage, Averaging_1s);
    config.setAveragingTime(Config::ValueKind_Current, Averaging_5s);
    // Whole numbers only: the frame cuts off the fraction, and a value such as 2.5 would come back
    // as 2 and spoil the round trip.
    config.setHysteresis(Config::ValueKind_VoltageCurrent, 2.0f);
    config.setHysteresis(Config::ValueKind_General, 5.0f);
    config.setStartMode(StartMode_AccordingTime);
    // The four intervals cover the four combinations of start and stop being enabled. Their times
    // have whole seconds, since a stamp holds nothing finer.
    config.setRegistrationInterval(
        N::RegIntervalNumber_1,
        Vtl15CmsTimeInterval(at(2024, 5, 17, 12, 30, 0), at(2024, 6, 1, 0, 0, 0), true, false));
    // Central European clocks skip from 02:00 to 03:00 on this date, and the two times lie on
    // either side of that gap. They must come back unchanged, whatever time zone the test runs in.
    config.setRegistrationInterval(
        N::RegIntervalNumber_2,
        Vtl15CmsTimeInterval(at(2024, 3, 31, 1, 59, 59), at(2024, 3, 31, 3, 0, 1), false, true));
    config.setRegistrationInterval(
        N::RegIntervalNumber_3,
        Vtl15CmsTimeInterval(at(2030, 12, 31, 23, 59, 59), at(2031, 1, 1, 0, 0, 0), true, true));
    // 2000 is a leap year although it is divisible by 100, because it is also divisible by 400, so
    // 29 February is a real date here.
    config.setRegistrationInterval(
        N::RegIntervalNumber_4,
        Vtl15CmsTimeInterval(at(2000, 2, 29, 6, 7, 8), at(2001, 2, 28, 9, 10, 11), false, false));
    config.setPretrigger(Config::ValueKind_Waveforms, Vtl15CmsR35Pretrigger(10, 20));
    config.setPretrigger(Config::ValueKind_Rms, Vtl15CmsR35Pretrigger(30, 40));
    config.setConfigurationFlags(Vtl15CmsR35ConfigurationFlags(
        RegistrationStandardMode::EN50160, 0x1234, true, true, 0, 1, true, true, true));
    config.setCurrentZeroing(Vtl15CmsR35CurrentZeroing(true, 0.25f));
    config.setHarmonics(Harmonics_65);
    // Groups 20 and 21 keep their defaults because the frame has no record for them. Filling them
    // would make a record read back differ from this one.
    for (int id : config.groups().groupIds()) {
        if (id != C::GroupId_20_DC_Voltage && id != C::GroupId_21_DC_Current)
            fillGroup(id, *config.groups().group(id));
    }
    return point;
}

// Gives the text of the exception, or an empty string when the frame was accepted. Only
// std::out_of_range counts as a refusal; another exception goes through to the caller. The record
// is taken by reference so that the test can look at it afterwards.
QString refusalOf(const QByteArray& frame, Vtl15CmsR35MeasurementPoint& point)
{
    try {
        PQCFrameInterpreter(&point).deserialize(frame);
    } catch (const std::out_of_range& refusal) {
        return QString::fromLatin1(refusal.what());
    }
    return QString();
}

// The writing counterpart of refusalOf(). The caller's buffer is passed on directly, so the test
// can see whether a refused write has touched it.
QString serializeRefusalOf(Vtl15CmsR35MeasurementPoint& point, QByteArray& output)
{
    try {
        PQCFrameInterpreter(&point).serialize(output);
    } catch (const std::out_of_range& refusal) {
        return QString::fromLatin1(refusal.what());
    }
    return QString();
}

// The configuration's log text: equal records print alike, and unlike equality it also works for
// records whose RVC thresholds are unset.
QString logOf(const Vtl15CmsR35MeasurementPoint& point)
{
    QString text;
    // The temporary QDebug writes into the string and is destroyed at the end of this statement,
    // so the text is complete before it is returned.
    QDebug(&text) << point;
    return text;
}

} // namespace

// Most tests write a record with frameOf(), look at the bytes at known offsets and read the frame
// back with pointOf(). fullRecord() supplies the values where slots or losses are checked. The
// refusal tests go through refusalOf() and serializeRefusalOf(), because there the exception text
// and the untouched target are the result.
class TstPQCFrameInterpreter : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and each data row, so the rule holds for all of
    // them.
    void init()
    {
        // The group list's log form names groups 22 and 23 with a warning each.
        QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    }

    void defaultRecordGivesARevision8Frame()
    {
        Vtl15CmsR35MeasurementPoint point;
        // The old content must be replaced and not added to, which the exact size below proves.
        QByteArray frame("previous");
        QCOMPARE(PQCFrameInterpreter(&point).serialize(frame), Status_Ok);
        QCOMPARE(frame.size(), 2012);
        QCOMPARE(quint8(frame.at(0)), quint8(8));
        QCOMPARE(quint8(frame.at(kPointNumberOffset)), quint8(1));
        // An unset nominal voltage travels as a NaN with this bit pattern. The bits are compared
        // because a NaN is not equal to itself.
        QCOMPARE(VtlTest::bitsOf(floatAt(frame, kNominalVoltageOffset)), 0x7FFFFFFFu);
        // An averaging time that isn't set is written as 0xFF in each of the three bytes.
        QCOMPARE(frame.mid(kAveragingOffset, 3), QByteArray("\xFF\xFF\xFF", 3));
        QCOMPARE(quint8(frame.at(kStartModeOffset)), quint8(1));
        QCOMPARE(quint8(frame.at(kThdRangeOffset)), quint8(50));
        // Unset RVC thresholds (NaN) are written as 0.
        QCOMPARE(word(frame, kRvcGroupOffset + 2), quint16(0));
        QCOMPARE(word(frame, kRvcGroupOffset + 4), quint16(0));
        // Only the text before the first "reg interval 1" is compared. The records can't be
        // compared as a whole, since unset RVC thresholds go out as NaN and come back as 0.
        QCOMPARE(logOf(pointOf(frame)).section("reg interval 1", 0, 0),
                 logOf(point).section("reg interval 1", 0, 0));
    }

    void pointNumbers_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("frameNumber");
        QTest::newRow("first") << 0 << 1;
        QTest::newRow("fourth") << 3 << 4;
    }
    // The record counts points from 0 and the frame from 1: index 3 is written as 4 and must be
    // read back as index 3.
    void pointNumbers()
    {
        QFETCH(int, index);
        QFETCH(int, frameNumber);
        Vtl15CmsR35MeasurementPoint point;
        point.setPointNumber(Vtl15CmgMeasurementPointNumber(index));
        const QByteArray frame = frameOf(point);
        QCOMPARE(int(quint8(frame.at(kPointNumberOffset))), frameNumber);
        const Vtl15CmsR35MeasurementPoint read = pointOf(frame);
        QCOMPARE(read.pointNumber().index(), index);
        QCOMPARE(read.pointNumber().number(), frameNumber);
    }

    // The fraction is cut towards zero and the low 16 bits are kept: -1.5 becomes -1 and then
    // 65535, and 70000.7 becomes 70000 - 65536 = 4464. NaN, infinity and numbers too large for the
    // conversion give 0.
    void hysteresisIsTruncatedTo16Bits_data()
    {
        QTest::addColumn<float>("hysteresis");
        QTest::addColumn<int>("code");
        QTest::newRow("2.9") << 2.9f << 2;
        QTest::newRow("-1.5") << -1.5f << 65535;
        QTest::newRow("70000.7") << 70000.7f << (70000 & 0xFFFF);
        QTest::newRow("NaN") << float(qQNaN()) << 0;
        QTest::newRow("infinity") << float(qInf()) << 0;
        QTest::newRow("1e30") << 1e30f << 0;
    }
    void hysteresisIsTruncatedTo16Bits()
    {
        QFETCH(float, hysteresis);
        QFETCH(int, code);
        Vtl15CmsR35MeasurementPoint point;
        point.pointConfiguration().setHysteresis(Config::ValueKind_General, hysteresis);
        // The opposite sign goes into the other hysteresis, so the two slots differ: 2.9 gives 2
        // in one and -2, that is 65534, in the other.
        point.pointConfiguration().setHysteresis(Config::ValueKind_VoltageCurrent, -hysteresis);
        const QByteArray frame = frameOf(point);
        QCOMPARE(int(word(frame, kHysteresisGeneralOffset)), code);
        const Config read = pointOf(frame).pointConfiguration();
        // The word is read back as unsigned, so a negative hysteresis doesn't return: -1.5 comes
        // back as 65535. A float holds all 16-bit codes exactly.
        QCOMPARE(read.hysteresis(Config::ValueKind_General), float(code));
        QCOMPARE(read.hysteresis(Config::ValueKind_VoltageCurrent),
                 float(word(frame, kHysteresisVoltageCurrentOffset)));
    }

    // Values are multiplied by 100 and rounded, with halves going away from zero: 0.125 gives 12.5
    // and then 13, read back as 0.13, while 1.234 gives 123.4 and then 123.
    void rvcValuesAreScaledBy100_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("code");
        QTest::addColumn<float>("firstReadBack");
        QTest::addColumn<float>("secondReadBack");
        QTest::newRow("0.125") << 0.125f << 13 << 0.13f << 0.13f;
        QTest::newRow("1.234") << 1.234f << 123 << 1.23f << 1.23f;
        QTest::newRow("1.236") << 1.236f << 124 << 1.24f << 1.24f;
        // -0.5 rounds away from zero to -1: low 16 bits 65535, which the signed first field
        // reads as -1 and the unsigned second as 65535.
        QTest::newRow("-0.005") << -0.005f << 65535 << -0.01f << 655.35f;
        QTest::newRow("NaN") << float(qQNaN()) << 0 << 0.0f << 0.0f;
    }
    void rvcValuesAreScaledBy100()
    {
        QFETCH(float, value);
        QFETCH(int, code);
        QFETCH(float, firstReadBack);
        QFETCH(float, secondReadBack);
        Vtl15CmsR35MeasurementPoint point;
        // The pointer leads into the group list of this record, so setting values through it
        // changes what frameOf() writes below.
        auto* rvc =
            point.pointConfiguration().groups().groupAs<Vtl15CmsR35GroupRVC>(C::GroupId_37_RVC);
        rvc->setFirstValue(value);
        rvc->setSecondValue(value);
        const QByteArray frame = frameOf(point);
        QCOMPARE(int(word(frame, kRvcGroupOffset + 2)), code);
        QCOMPARE(int(word(frame, kRvcGroupOffset + 4)), code);
        // The record read back needs a name of its own: the group pointer taken from it would
        // dangle if it came from a temporary.
        const Vtl15CmsR35MeasurementPoint readPoint = pointOf(frame);
        const auto* read =
            readPoint.pointConfiguration().groups().groupAs<Vtl15CmsR35GroupRVC>(C::GroupId_37_RVC);
        // QCOMPARE allows floats a small relative difference, so the division by 100 needn't hit
        // the last bit.
        QCOMPARE(read->firstValue(), firstReadBack);
        QCOMPARE(read->secondValue(), secondReadBack);
    }

    void voltageThresholdsTravelInFrameOrder()
    {
        Vtl15CmsR35MeasurementPoint point;
        auto* voltage = point.pointConfiguration().groups().groupAs<Vtl15CmsR35GroupVoltage>(
            C::GroupId_0_Voltage);
        // The frame stores the second constructor value first: 1, 2, 3 and the extra 4 lie in the
        // frame as 2, 1, 3, 4. Four different numbers make any swap visible.
        voltage->setThresholds(Vtl15CmsR35VoltageThresholds(1.0f, 2.0f, 3.0f));
        voltage->setExtraThreshold(4.0f);
        const QByteArray frame = frameOf(point);
        QCOMPARE(floatAt(frame, kVoltageGroupOffset + 2), 2.0f);
        QCOMPARE(floatAt(frame, kVoltageGroupOffset + 6), 1.0f);
        QCOMPARE(floatAt(frame, kVoltageGroupOffset + 10), 3.0f);
        QCOMPARE(floatAt(frame, kVoltageGroupOffset + 14), 4.0f);
        const Vtl15CmsR35MeasurementPoint readPoint = pointOf(frame);
        const auto* read = readPoint.pointConfiguration().groups().groupAs<Vtl15CmsR35GroupVoltage>(
            C::GroupId_0_Voltage);
        // Compares the groups as a whole, so writing and reading must undo the same change of
        // order.
        QCOMPARE(*read, *voltage);
    }

    void groupValuesLandInTheirFrameSlots_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<float>("value");
        // Values of fullRecord(); offsets of the revision-8 layout.
        QTest::newRow("current minimum 1") << 434 << 11.0f;
        QTest::newRow("current maximum 1") << 438 << 12.0f;
        QTest::newRow("current minimum 2") << 442 << 13.0f;
        QTest::newRow("current maximum 2") << 446 << 14.0f;
        // The current group ends at 432 + 18 = 450, so this group's values start at 452. Its base
        // is 20, hence 21 and 22.
        QTest::newRow("crest factor minimum") << 452 << 21.0f;
        QTest::newRow("crest factor maximum") << 456 << 22.0f;
        QTest::newRow("energy first") << 552 << 121.0f;
        QTest::newRow("energy second") << 556 << 122.0f;
        QTest::newRow("energy Es maximum") << 572 << 140.5f;
        // 216.5 plus the base 350 of this group.
        QTest::newRow("control signal frequency") << 1714 << 566.5f;
        QTest::newRow("control signal threshold") << 1718 << 3.5f;
        QTest::newRow("transients threshold") << 1740 << 50.0f;
        QTest::newRow("temperature first") << 1754 << -20.0f;
        QTest::newRow("temperature second") << 1758 << 60.0f;
        // Parameter word, then two ranges of 8 bytes: 2 + 16 leads to the minimum of the third
        // range, which fillGroup() sets to 410 - 2.
        QTest::newRow("power Q 4Q range 3 minimum") << 1786 + 2 + 16 << 408.0f;
        // Parameter word, then three floats of 4 bytes: 2 + 12 leads to the fourth value, 470 + 3.
        QTest::newRow("energy Eq 4Q fourth") << 1958 + 2 + 12 << 473.0f;
        QTest::newRow("waveshape maximum") << 1988 << 490.0f;
        // The parameter lies in front of the maximum, although fillGroup() sets the maximum first.
        QTest::newRow("TDD parameter") << 2002 << 8.5f;
        QTest::newRow("TDD maximum") << 2006 << 510.0f;
    }
    void groupValuesLandInTheirFrameSlots()
    {
        QFETCH(int, offset);
        QFETCH(float, value);
        const QByteArray frame = frameOf(fullRecord());
        QCOMPARE(floatAt(frame, offset), value);
    }

    void groupWordsAndCodesLandInTheirFrameSlots()
    {
        const QByteArray frame = frameOf(fullRecord());
        // Group 0: events, both waveform logs, averages and minima recorded.
        QCOMPARE(word(frame, kVoltageGroupOffset), quint16(0x00A7));
        // 120 plus the group number 35.
        QCOMPARE(word(frame, 1722), quint16(155));   // control signal 1 registration time
        QCOMPARE(quint8(frame.at(1738)), quint8(3)); // transients sampling frequency
        QCOMPARE(quint8(frame.at(1739)), quint8(1)); // transients detection method
        // The periods are 32-bit integers, unlike the 16-bit times of the control signal and
        // waveshape groups.
        QCOMPARE(qFromLittleEndian<qint32>(frame.constData() + 1744), 1000);
        QCOMPARE(qFromLittleEndian<qint32>(frame.constData() + 1748), 3000);
        QCOMPARE(word(frame, 1992), quint16(1234)); // waveshape time
        // The thresholds 0.5 and 1.25 times 100, as rvcValuesAreScaledBy100() describes.
        QCOMPARE(word(frame, kRvcGroupOffset + 2), quint16(50));
        QCOMPARE(word(frame, kRvcGroupOffset + 4), quint16(125));
    }

    void intervalFlagIsBit15OfTheYear()
    {
        Vtl15CmsR35MeasurementPoint point;
        // The start gets 999999999 nanoseconds on top, just short of the next second. They must be
        // dropped and not rounded up, so the stamp still says 12:30:00.
        point.pointConfiguration().setRegistrationInterval(
            N::RegIntervalNumber_1,
            Vtl15CmsTimeInterval(at(2024, 5, 17, 12, 30, 0) + Vtl15CmtDateTimeSpan(999999999),
                                 at(2024, 5, 18, 0, 0, 0), false, true));
        const QByteArray frame = frameOf(point);
        // 2024 is 0x07E8. The start is switched off, so bit 15 makes it 0x87E8, stored as E8 87;
        // month 5, day 17 (0x11), hour 12 (0x0C) and minute 30 (0x1E) follow. The enabled stop
        // keeps the plain 07 in its high byte.
        QCOMPARE(frame.mid(kInterval1StartOffset, 7),
                 QByteArray("\xE8\x87\x05\x11\x0C\x1E\x00", 7));
        QCOMPARE(frame.mid(kInterval1StopOffset, 7), QByteArray("\xE8\x07\x05\x12\x00\x00\x00", 7));
        const Vtl15CmsTimeInterval read =
            pointOf(frame).pointConfiguration().registrationInterval(N::RegIntervalNumber_1);
        QVERIFY(!read.startEnabled());
        QVERIFY(read.stopEnabled());
        QCOMPARE(read.start(), at(2024, 5, 17, 12, 30, 0)); // whole seconds only
        QCOMPARE(read.stop(), at(2024, 5, 18, 0, 0, 0));
    }

    void unusableFrameTimesGiveNoTime()
    {
        QByteArray frame = frameOf(fullRecord());
        // 1969 is 0x07B1, so B1 and then 07 are stored and bit 15 stays clear. The year lies
        // before 1970, where time stamps start.
        frame[kInterval1StartOffset] = char(1969 & 0xFF); // year 1969, little-endian
        frame[kInterval1StartOffset + 1] = char(1969 >> 8);
        // The month is the third byte of a stamp. Start and stop are broken in different ways, and
        // each must read as no time without the frame being refused.
        frame[kInterval1StopOffset + 2] = char(13); // month 13
        const Vtl15CmsTimeInterval read =
            pointOf(frame).pointConfiguration().registrationInterval(N::RegIntervalNumber_1);
        QCOMPARE(read.start(), Vtl15CmtDateTime());
        QCOMPARE(read.stop(), Vtl15CmtDateTime());
    }

    // A frame stamp reads as the UTC time of its fields when that time lies in the range of
    // time stamps (1970 to 2106-02-07 06:28:15), else as no time; bit 15 of the year word is the
    // switched-off flag and never part of the year.
    void frameStampsAtTheEdgesOfTheCalendar_data()
    {
        QTest::addColumn<QByteArray>("stamp");
        QTest::addColumn<quint64>("nanoseconds");
        QTest::addColumn<bool>("enabled");
        // 0x083A is 2106. The time is 4294967295 seconds after 1970, the largest count that fits
        // in 32 bits; the next row adds one second and must give no time.
        QTest::newRow("last second of the range")
            << QByteArray("\x3A\x08\x02\x07\x06\x1C\x0F", 7) << 4294967295000000000ull << true;
        QTest::newRow("one second past the range")
            << QByteArray("\x3A\x08\x02\x07\x06\x1C\x10", 7) << quint64(0) << true;
        QTest::newRow("year 2600")
            << QByteArray("\x28\x0A\x01\x01\x00\x00\x00", 7) << quint64(0) << true;
        // With bit 15 taken off, 0xFFFF leaves the year 32767, which is out of range. The
        // switched-off flag must still be read although the time is unusable.
        QTest::newRow("every year bit, switched off")
            << QByteArray("\xFF\xFF\x01\x01\x00\x00\x00", 7) << quint64(0) << false;
        // 0x1D is 29. The same day and month in 2023 don't exist and must give no time instead of
        // rolling over to 1 March.
        QTest::newRow("leap day 2024")
            << QByteArray("\xE8\x07\x02\x1D\x00\x00\x00", 7) << 1709164800000000000ull << true;
        QTest::newRow("29 February 2023")
            << QByteArray("\xE7\x07\x02\x1D\x00\x00\x00", 7) << quint64(0) << true;
        QTest::newRow("hour 24") << QByteArray("\xE8\x07\x01\x01\x18\x00\x00", 7) << quint64(0)
                                 << true;
        QTest::newRow("second 60")
            << QByteArray("\xE8\x07\x01\x01\x00\x00\x3C", 7) << quint64(0) << true;
    }

    void frameStampsAtTheEdgesOfTheCalendar()
    {
        QFETCH(QByteArray, stamp);
        QFETCH(quint64, nanoseconds);
        QFETCH(bool, enabled);
        QByteArray frame = frameOf(fullRecord());
        // Seven bytes replace seven, so the frame keeps its length and the offsets behind the
        // stamp still hold.
        frame.replace(kInterval1StartOffset, 7, stamp);
        const Vtl15CmsTimeInterval read =
            pointOf(frame).pointConfiguration().registrationInterval(N::RegIntervalNumber_1);
        QCOMPARE(read.start().nanoseconds(), nanoseconds);
        QCOMPARE(read.startEnabled(), enabled);
        // Only a usable stamp can be expected back. One that reads as no time has lost its fields,
        // so its bytes can't be written again.
        if (nanoseconds != 0)
            QCOMPARE(frameOf(pointOf(frame)).mid(kInterval1StartOffset, 7), stamp);
    }

    // A stamp of zeros (as a blank configuration holds) reads as no time and writes back as it
    // came, switched off or not.
    void zeroStampsWriteBackUnchanged_data()
    {
        QTest::addColumn<QByteArray>("stamp");
        QTest::newRow("on") << QByteArray(7, '\0');
        // The length has to be given, since the text starts with a zero byte and would otherwise
        // count as empty. The second byte, 0x80, holds bit 15 of the year word: no time, switched
        // off.
        QTest::newRow("off") << QByteArray("\x00\x80\x00\x00\x00\x00\x00", 7);
    }

    void zeroStampsWriteBackUnchanged()
    {
        QFETCH(QByteArray, stamp);
        QByteArray frame = frameOf(fullRecord());
        frame.replace(kInterval1StartOffset, 7, stamp);
        frame.replace(kInterval1StopOffset, 7, stamp);
        const Vtl15CmsR35MeasurementPoint read = pointOf(frame);
        QCOMPARE(read.pointConfiguration().registrationInterval(N::RegIntervalNumber_1).start(),
                 Vtl15CmtDateTime());
        // The record must keep the switched-off flag even without a time, or the 0x80 would be
        // missing here.
        const QByteArray written = frameOf(read);
        QCOMPARE(written.mid(kInterval1StartOffset, 7), stamp);
        QCOMPARE(written.mid(kInterval1StopOffset, 7), stamp);
    }

    void fullRoundTripKeepsEveryCarriedField()
    {
        const Vtl15CmsR35MeasurementPoint source = fullRecord();
        const QByteArray frame = frameOf(source);
        QCOMPARE(frame.size(), 2012);
        Vtl15CmsR35MeasurementPoint read;
        QCOMPARE(PQCFrameInterpreter(&read).deserialize(frame), Status_Ok);
        // The log texts are compared first, because a mismatch there shows the differing values,
        // whereas the equality check can only say that the records differ.
        QCOMPARE(logOf(read), logOf(source));
        QVERIFY(read == source);
        // The start mode is StartMode_AccordingTime, so the span stays at its default although
        // interval 1 has a start time. inrushStartTakesTheSpanFromInterval1() covers the other
        // case.
        QCOMPARE(read.pointConfiguration().startTimeSpan(), OqtCommunication::ScheduleDateTime());
        // Written again, the record gives the same bytes.
        QCOMPARE(frameOf(read), frame);
    }

    void revision9FramesAreRead()
    {
        const Vtl15CmsR35MeasurementPoint source = fullRecord();
        const QByteArray frame8 = frameOf(source);
        // The revision 9 frame is made from the revision 8 one by reading it into the
        // communication library's own form and writing that with the other layout. The interpreter
        // itself writes revision 8, as the default record shows.
        const auto data = OqtCommunication::readConfiguration(
            std::vector<std::uint8_t>(frame8.constBegin(), frame8.constEnd()));
        const std::vector<std::uint8_t> bytes9 =
            OqtCommunication::writeConfiguration(*data, OqtCommunication::kInterpreterIndexV9);
        const QByteArray frame9(reinterpret_cast<const char*>(bytes9.data()), int(bytes9.size()));
        // Revision 9 is 10 bytes longer than revision 8, and the same record must come out of
        // both.
        QCOMPARE(frame9.size(), 2022);
        QCOMPARE(quint8(frame9.at(0)), quint8(9));
        QVERIFY(pointOf(frame9) == source);
    }

    void lossesTheFrameDefines()
    {
        Vtl15CmsR35MeasurementPoint source = fullRecord();
        Config& config = source.pointConfiguration();
        // Only 64 harmonic and 66 interharmonic slots; a shorter list is padded with zeros.
        config.groups()
            .groupAs<Vtl15CmsR35GroupHarmonics>(C::GroupId_15_Harmonics_Voltage)
            ->setThresholds(Vtl15CmsR35HarmonicsThresholds(ramp(70, 1.0f)));
        config.groups()
            .groupAs<Vtl15CmsR35GroupHarmonics>(C::GroupId_16_Harmonics_Current)
            ->setThresholds(Vtl15CmsR35HarmonicsThresholds(ramp(10, 1.0f)));
        // Groups 20 and 21 have no frame record.
        config.groups().groupAs<Vtl15CmsR35GroupMax>(C::GroupId_20_DC_Voltage)->setValue(7.0f);
        // Hystereses travel as whole numbers.
        config.setHysteresis(Config::ValueKind_General, 2.9f);
        // The start time span is read from the frame only, never written.
        config.setStartTimeSpan(OqtCommunication::ScheduleDateTime(0, 0, 1, 2, 3, 4));

        const QByteArray frame = frameOf(source);
        // Slot 63 is the last of the 64 and lies at 576 + 2 + 252 = 830. It holds 1 + 63 * 0.25 =
        // 16.75; the six values behind it are dropped.
        QCOMPARE(floatAt(frame, kHarmonicsVoltageGroupOffset + 2 + 63 * 4), ramp(70, 1.0f).at(63));
        // The configuration is copied, so the group pointers taken from it below stay valid after
        // the temporary record is gone.
        const Config read = pointOf(frame).pointConfiguration();
        QCOMPARE(read.groups()
                     .groupAs<Vtl15CmsR35GroupHarmonics>(C::GroupId_15_Harmonics_Voltage)
                     ->thresholds()
                     .values(),
                 ramp(64, 1.0f));
        QVector<float> padded = ramp(10, 1.0f);
        // resize() fills the new places with 0, the same padding the frame gives the missing 54
        // values.
        padded.resize(64);
        QCOMPARE(read.groups()
                     .groupAs<Vtl15CmsR35GroupHarmonics>(C::GroupId_16_Harmonics_Current)
                     ->thresholds()
                     .values(),
                 padded);
        // The 7 set above is lost, and the record read back shows the default of this group, a
        // NaN.
        QVERIFY(
            qIsNaN(read.groups().groupAs<Vtl15CmsR35GroupMax>(C::GroupId_20_DC_Voltage)->value()));
        QVERIFY(
            qIsNaN(read.groups().groupAs<Vtl15CmsR35GroupMax>(C::GroupId_21_DC_Current)->value()));
        QCOMPARE(read.hysteresis(Config::ValueKind_General), 2.0f);
        // The span set above is gone too. The start mode isn't inrush, so nothing fills it on
        // reading.
        QCOMPARE(read.startTimeSpan(), OqtCommunication::ScheduleDateTime());
    }

    // The limit of 256 counts bytes of UTF-8 and not characters. In the split row 200 + 54 bytes
    // are used and 2 stay free, because a 19th euro sign needs 3; cutting at byte 256 would leave
    // a broken character to be read back.
    void longNamesAreShortenedAtACharacterBoundary_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readBack");
        const QString l = QString::fromUtf8("\xc5\x82");        // 2 bytes in UTF-8
        const QString euro = QString::fromUtf8("\xe2\x82\xac"); // 3 bytes
        QTest::newRow("fits exactly") << QString(256, 'a') << QString(256, 'a');
        QTest::newRow("one byte over") << QString(257, 'a') << QString(256, 'a');
        // 200 + 30 * 3 bytes: 18 euro signs fit in the remaining 56 bytes.
        QTest::newRow("split character")
            << l.repeated(100) + euro.repeated(30) << l.repeated(100) + euro.repeated(18);
        QTest::newRow("short") << l.repeated(3) << l.repeated(3);
    }
    void longNamesAreShortenedAtACharacterBoundary()
    {
        QFETCH(QString, name);
        QFETCH(QString, readBack);
        Vtl15CmsR35MeasurementPoint point;
        point.pointConfiguration().setPointName(name);
        const QByteArray frame = frameOf(point);
        // The name field has a fixed size, so the frame length doesn't depend on the name.
        QCOMPARE(frame.size(), 2012);
        QCOMPARE(pointOf(frame).pointConfiguration().pointName(), readBack);
    }

    void inrushStartTakesTheSpanFromInterval1()
    {
        Vtl15CmsR35MeasurementPoint source = fullRecord();
        // Only the start mode differs from fullRecord(). It makes the reader also deliver the
        // start stamp of interval 1, 17 May 2024 12:30:00, as the start time span.
        source.pointConfiguration().setStartMode(StartMode_Inrush);
        const QByteArray frame = frameOf(source);
        const Config read = pointOf(frame).pointConfiguration();
        QCOMPARE(read.startMode(), StartMode_Inrush);
        const OqtCommunication::ScheduleDateTime span = read.startTimeSpan();
        QCOMPARE(int(span.yearWord), 2024); // interval 1 starts enabled: bit 15 clear
        QCOMPARE(int(span.month), 5);
        QCOMPARE(int(span.day), 17);
        QCOMPARE(int(span.hour), 12);
        QCOMPARE(int(span.minute), 30);
        QCOMPARE(int(span.second), 0);
    }

    void refusedFramesLeaveTheRecordUnchanged_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("message");
        const QByteArray valid = frameOf(fullRecord());
        // Compared letter by letter, so the spelling must stay the same as in the exception text.
        const QString wrongLength =
            QStringLiteral("Asked to deserialiize frame with version different than v8 or v9");
        QTest::newRow("empty") << QByteArray() << wrongLength;
        // One byte more than revision 8 has, which fits neither 2012 nor 2022.
        QTest::newRow("2013 bytes") << (valid + '\0') << wrongLength;
        QByteArray revision9Short = valid;
        revision9Short[0] = char(9);
        // The length suits revision 8, but the revision byte promises a frame of 2022 bytes. The
        // empty message in this row and in the next stands for a refusal with any text.
        QTest::newRow("2012 bytes of revision 9") << revision9Short << QString();
        QByteArray revision6 = valid;
        revision6[0] = char(6);
        QTest::newRow("revision 6") << revision6 << QString();
        QByteArray badStartMode = valid;
        badStartMode[kStartModeOffset] = char(0);
        QTest::newRow("start mode 0") << badStartMode << "Invalid number for conversion!";
        QByteArray badAveraging = valid;
        badAveraging[kAveragingOffset] = char(19);
        // This is the text GNU's standard library gives when std::map::at() finds no key: code 19
        // has no averaging time. Other standard libraries word it differently.
        QTest::newRow("averaging 19") << badAveraging << "map::at";
    }
    void refusedFramesLeaveTheRecordUnchanged()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, message);
        Vtl15CmsR35MeasurementPoint point = fullRecord();
        const Vtl15CmsR35MeasurementPoint before = point;
        // Reading has to convert the codes before it changes the record, so that a bad code met
        // halfway leaves nothing half filled.
        const QString refusal = refusalOf(frame, point);
        QVERIFY2(!refusal.isEmpty(), "the frame was accepted");
        if (!message.isEmpty())
            QCOMPARE(refusal, message);
        // Equality is usable here because fullRecord() sets the RVC thresholds; unset ones are NaN
        // and would not compare equal.
        QVERIFY(point == before);
        QCOMPARE(point.pointNumber().index(), 2);
    }

    void olderRevisionInAFrameOfRevision8LengthIsRead()
    {
        // The reader picks the layout by the revision byte; a revision-7 layout fits inside.
        QByteArray frame = frameOf(fullRecord());
        // Only the revision byte changes and the length stays 2012. Revision 7 is accepted this
        // way, while revision 6 is refused in the test above. Only the point number and the name
        // are compared.
        frame[0] = char(7);
        const Vtl15CmsR35MeasurementPoint read = pointOf(frame);
        QCOMPARE(read.pointNumber().index(), 2);
        QCOMPARE(read.pointConfiguration().pointName(),
                 fullRecord().pointConfiguration().pointName());
    }

    void recordValuesWithoutFrameCodeAreRefused_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("message");
        // The writing side says "enum" where the reading side says "number" for the same start
        // mode 0, so the two directions can be told apart by their text.
        QTest::newRow("start mode 0") << 0 << "Invalid enum for conversion!";
        QTest::newRow("averaging 19") << 1 << "map::at";
        QTest::newRow("threshold value 2") << 2 << "map::at";
    }
    void recordValuesWithoutFrameCodeAreRefused()
    {
        QFETCH(int, change);
        QFETCH(QString, message);
        Vtl15CmsR35MeasurementPoint point = fullRecord();
        Config& config = point.pointConfiguration();
        // Each change puts one value without a frame code into an otherwise writable record, so
        // the refusal can only come from that value.
        if (change == 0)
            config.setStartMode(static_cast<StartMode>(0));
        else if (change == 1)
            config.setAveragingTime(Config::ValueKind_Current, static_cast<Averaging>(19));
        else
            config.groups().group(C::GroupId_27_Pst)->parameterConfig().setThresholdValue(2);
        QByteArray output("kept");
        QCOMPARE(serializeRefusalOf(point, output), message);
        // The buffer must be assigned only after the whole record has been converted; a refused
        // write leaves the caller's earlier content in place.
        QCOMPARE(output, QByteArray("kept"));
    }
};

VTL_TEST_MAIN_CORE(TstPQCFrameInterpreter)
#include "tst_pqcframeinterpreter.moc"
