#include "Vtl15CssR26msMeasurementPoint_Entire.h"

#include "R26ImageFields.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CssR26msCurrent_Entire.h"
#include "Vtl15CssR26msEn50160_Entire.h"
#include "Vtl15CssR26msGroup_Averages.h"
#include "Vtl15CssR26msHarmonics_Entire.h"
#include "Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire.h"
#include "Vtl15CssR26msMinMax_EnergySEntire.h"
#include "Vtl15CssR26msMinMax_EventAndThresholdLoggingEntire.h"
#include "Vtl15CssR26msMinMax_EventHarmonicsBaseMax.h"
#include "Vtl15CssR26msMinMax_EventLoggingEntire.h"
#include "Vtl15CssR26msMinMax_EventLoggingMax.h"
#include "Vtl15CssR26msTimeInterval_SecondsResolution.h"
#include "Vtl15CssR26msVoltage_Entire.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

using Point = Vtl15CmsR26MeasurementPoint;

// ---- Code bytes -------------------------------------------------------------------------------

// The codes a code byte may hold: one contiguous run per member.
struct CodeField
{
    const char* writeWarning;
    const char* readWarning;
    quint8 first;
    quint8 last;
};

constexpr CodeField kFrequencyCodes{"invalid frequency:", "invalid frequency value:", 0, 1};
constexpr CodeField kMainsCodes{"invalid mains:", "invalid mains value:", 1, 5};
constexpr CodeField kClampsCodes{"invalid clamps:", "invalid clamps value:", 0, 5};
constexpr CodeField kAveragingCodes{"invalid averaging time:", "invalid averaging time value:", 1,
                                    17};
constexpr CodeField kBorderVoltageCodes{
    "invalid voltage border averaging time:", "invalid voltage border averaging time value:", 1, 6};
constexpr CodeField kBorderCurrentCodes{
    "invalid current border averaging time:", "invalid current border averaging time value:", 1, 6};
constexpr CodeField kStartModeCodes{"invalid start mode:", "invalid start mode value:", 1, 3};

bool accepts(const CodeField& field, int code)
{
    return code >= field.first && code <= field.last;
}

Status appendCode(QByteArray& image, const CodeField& field, int code)
{
    if (!accepts(field, code)) {
        qWarning() << field.writeWarning << code;
        return Status_ArgumentInvalid;
    }
    image.append(char(code));
    return Status_Ok;
}

// The image length has been checked, so the offset is inside it.
Status readCode(const QByteArray& image, int offset, const CodeField& field, quint8& code)
{
    const quint8 byte = quint8(image.at(offset));
    if (!accepts(field, byte)) {
        qWarning() << field.readWarning << byte;
        return Status_ArgumentInvalid;
    }
    code = byte;
    return Status_Ok;
}

// ---- Layout -----------------------------------------------------------------------------------

constexpr std::array<Wire, Point::kWireCount> kWires = {{Wire_L1, Wire_L2, Wire_L3, Wire_N}};
constexpr std::array<RegistrationPeriod, Point::kRegistrationPeriodCount> kPeriods = {
    {RegistrationPeriod_1, RegistrationPeriod_2, RegistrationPeriod_3, RegistrationPeriod_4}};

constexpr int kNominalVoltageOffset = 32;
constexpr int kFrequencyOffset = 36;
constexpr int kMainsOffset = 37;
constexpr int kClampsOffset = 38;
constexpr int kVoltageTransducersOffset = 42;
constexpr int kCurrentTransducersOffset = 74;
constexpr int kScaleFactorsOffset = 106;
constexpr int kAveragingOffset = 114;
constexpr int kBorderVoltageOffset = 115;
constexpr int kBorderCurrentOffset = 116;
constexpr int kUvHysteresisOffset = 117;
constexpr int kEventsHysteresisOffset = 119;
constexpr int kStartModeOffset = 121;
constexpr int kPeriodsOffset = 122;
constexpr int kFlagsOffset = 178;
constexpr int kEn50160Offset = 179;
constexpr int kTransducerSizeBytes = 2 * kR26FloatSizeBytes;

constexpr quint8 kEn50160EnabledBit = 0x01;
constexpr quint8 kNpeAgregationBit = 0x02;
constexpr quint8 kVoltageInterphaseAgregationBit = 0x04;
constexpr quint8 kIeee1459PowerBit = 0x08;
constexpr quint8 kThdRange40Bit = 0x10;

// ---- Min/max slots ----------------------------------------------------------------------------

// Which min/max record of the point a slot of the image holds.
enum class Quantity : int {
    VoltageCrestFactor,
    CurrentCrestFactor,
    Frequency,
    Power,
    Parameter,
    Energy
};

Vtl15CmsR26MinMax minMaxOf(const Point& point, Quantity quantity, int selector)
{
    switch (quantity) {
    case Quantity::VoltageCrestFactor: return point.voltageCrestFactor();
    case Quantity::CurrentCrestFactor: return point.currentCrestFactor();
    case Quantity::Frequency: return point.frequency();
    case Quantity::Power: return point.powerMinMax(selector);
    case Quantity::Parameter: return point.parameterMinMax(selector);
    case Quantity::Energy: return point.energyMinMax(selector);
    }
    return Vtl15CmsR26MinMax();
}

void setMinMaxOf(Point& point, Quantity quantity, int selector, const Vtl15CmsR26MinMax& minMax)
{
    switch (quantity) {
    case Quantity::VoltageCrestFactor: point.setVoltageCrestFactor(minMax); break;
    case Quantity::CurrentCrestFactor: point.setCurrentCrestFactor(minMax); break;
    case Quantity::Frequency: point.setFrequency(minMax); break;
    case Quantity::Power: point.setPowerMinMax(selector, minMax); break;
    case Quantity::Parameter: point.setParameterMinMax(selector, minMax); break;
    case Quantity::Energy: point.setEnergyMinMax(selector, minMax); break;
    }
}

template <typename Codec>
Status writeMinMax(Vtl15CmsR26MinMax minMax, QByteArray& output)
{
    return Codec(&minMax).serialize(output);
}

template <typename Codec>
Status readMinMax(const QByteArray& image, int offset, Vtl15CmsR26MinMax& minMax)
{
    return Codec(&minMax).deserialize(image.mid(offset, Codec::kSizeBytes));
}

struct MinMaxSlot
{
    Quantity quantity;
    int selector;
    int sizeBytes;
    Status (*write)(Vtl15CmsR26MinMax, QByteArray&);
    Status (*read)(const QByteArray&, int, Vtl15CmsR26MinMax&);
};

template <typename Codec>
constexpr MinMaxSlot slot(Quantity quantity, int selector)
{
    return MinMaxSlot{quantity, selector, Codec::kSizeBytes, &writeMinMax<Codec>,
                      &readMinMax<Codec>};
}

using EventLoggingEntire = Vtl15CssR26msMinMax_EventLoggingEntire;
using EventAndThresholdEntire = Vtl15CssR26msMinMax_EventAndThresholdLoggingEntire;
using CurrentAndThresholdEntire = Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire;
using EnergySEntire = Vtl15CssR26msMinMax_EnergySEntire;
using EventLoggingMax = Vtl15CssR26msMinMax_EventLoggingMax;
using EventHarmonicsBaseMax = Vtl15CssR26msMinMax_EventHarmonicsBaseMax;

// The slots from offset 405, before the harmonics.
constexpr std::array<MinMaxSlot, 13> kLeadingSlots = {{
    slot<EventLoggingEntire>(Quantity::VoltageCrestFactor, 0),
    slot<EventLoggingEntire>(Quantity::CurrentCrestFactor, 0),
    slot<EventAndThresholdEntire>(Quantity::Frequency, 0),
    slot<EventLoggingEntire>(Quantity::Power, Point::PowerType_P),
    slot<EventAndThresholdEntire>(Quantity::Power, Point::PowerType_Q),
    slot<EventAndThresholdEntire>(Quantity::Power, Point::PowerType_S),
    slot<EventAndThresholdEntire>(Quantity::Power, Point::PowerType_D),
    slot<EventLoggingEntire>(Quantity::Parameter, Point::ParameterType_DisplacementPowerFactor),
    slot<EventLoggingEntire>(Quantity::Parameter, Point::ParameterType_PowerFactor),
    slot<EventAndThresholdEntire>(Quantity::Parameter, Point::ParameterType_TanPhi),
    slot<CurrentAndThresholdEntire>(Quantity::Energy, Point::EnergyType_Active),
    slot<CurrentAndThresholdEntire>(Quantity::Energy, Point::EnergyType_Reactive),
    slot<EnergySEntire>(Quantity::Energy, Point::EnergyType_Apparent),
}};

// The slots from offset 933, after the harmonics groups.
constexpr std::array<MinMaxSlot, 9> kTrailingSlots = {{
    slot<EventLoggingMax>(Quantity::Parameter, Point::ParameterType_VoltageDc),
    slot<EventLoggingMax>(Quantity::Parameter, Point::ParameterType_CurrentDc),
    slot<EventHarmonicsBaseMax>(Quantity::Parameter, Point::ParameterType_VoltageThd),
    slot<EventHarmonicsBaseMax>(Quantity::Parameter, Point::ParameterType_CurrentThd),
    slot<EventLoggingMax>(Quantity::Parameter, Point::ParameterType_CurrentKFactor),
    slot<EventLoggingMax>(Quantity::Parameter, Point::ParameterType_VoltageUnbalance),
    slot<EventLoggingMax>(Quantity::Parameter, Point::ParameterType_CurrentUnbalance),
    slot<EventLoggingMax>(Quantity::Parameter, Point::ParameterType_FlickerPst),
    slot<EventLoggingMax>(Quantity::Parameter, Point::ParameterType_FlickerPlt),
}};

constexpr std::array<int, 3> kHarmonicsGroups = {{Point::HarmonicsGroup_Angles,
                                                  Point::HarmonicsGroup_ActivePower,
                                                  Point::HarmonicsGroup_ReactivePower}};

Status writeSlots(const MinMaxSlot* table, int count, const Point& point, QByteArray& image)
{
    for (int i = 0; i < count; ++i) {
        QByteArray part;
        const Status status =
            table[i].write(minMaxOf(point, table[i].quantity, table[i].selector), part);
        if (status != Status_Ok)
            return status;
        image.append(part);
    }
    return Status_Ok;
}

Status readSlots(const MinMaxSlot* table, int count, const QByteArray& image, int& offset,
                 Point& point)
{
    for (int i = 0; i < count; ++i) {
        Vtl15CmsR26MinMax minMax;
        const Status status = table[i].read(image, offset, minMax);
        if (status != Status_Ok)
            return status;
        setMinMaxOf(point, table[i].quantity, table[i].selector, minMax);
        offset += table[i].sizeBytes;
    }
    return Status_Ok;
}

// ---- Name -------------------------------------------------------------------------------------

QByteArray nameBytes(const QString& name)
{
    QString text = name;
    QByteArray bytes = text.toLocal8Bit();
    while (bytes.size() > Vtl15CssR26msMeasurementPoint_Entire::kNameSizeBytes) {
        // Whole characters only, so that a multi-byte code page keeps no half character.
        int drop = 1;
        if (text.size() >= 2 && text.at(text.size() - 1).isLowSurrogate()
            && text.at(text.size() - 2).isHighSurrogate())
            drop = 2;
        text.chop(drop);
        bytes = text.toLocal8Bit();
    }
    bytes.append(
        QByteArray(Vtl15CssR26msMeasurementPoint_Entire::kNameSizeBytes - bytes.size(), '\0'));
    return bytes;
}

QString nameOf(const QByteArray& bytes)
{
    const QString decoded = QString::fromLocal8Bit(bytes.constData(), bytes.size());
    int length = 0;
    while (length < decoded.size() && length < Vtl15CssR26msMeasurementPoint_Entire::kNameSizeBytes
           && decoded.at(length).unicode() >= 32)
        ++length;
    return decoded.left(length);
}

// ---- Sub-records ------------------------------------------------------------------------------

template <typename Codec, typename Record>
Status appendImage(Record record, QByteArray& image)
{
    QByteArray part;
    const Status status = Codec(&record).serialize(part);
    if (status == Status_Ok)
        image.append(part);
    return status;
}

// Reads into a new record of its kind; advances offset on success.
template <typename Codec, typename Record>
Status readImage(const QByteArray& image, int& offset, Record& record)
{
    Record read;
    const Status status = Codec(&read).deserialize(image.mid(offset, Codec::kSizeBytes));
    if (status != Status_Ok)
        return status;
    record = read;
    offset += Codec::kSizeBytes;
    return Status_Ok;
}

Status writePoint(const Point& point, QByteArray& image)
{
    image.append(nameBytes(point.name()));
    appendR26Float(image, point.nominalVoltage());
    Status status = appendCode(image, kFrequencyCodes, point.nominalFrequency());
    if (status == Status_Ok)
        status = appendCode(image, kMainsCodes, point.mainsType());
    for (Wire wire : kWires) {
        if (status == Status_Ok)
            status = appendCode(image, kClampsCodes, point.clamp(wire));
    }
    if (status != Status_Ok)
        return status;
    for (Wire wire : kWires) {
        appendR26Float(image, point.voltageTransducer(wire).first);
        appendR26Float(image, point.voltageTransducer(wire).second);
    }
    for (Wire wire : kWires) {
        appendR26Float(image, point.currentTransducer(wire).first);
        appendR26Float(image, point.currentTransducer(wire).second);
    }
    appendR26Float(image, point.scaleFactor(Point::ScaleFactor_Voltage));
    appendR26Float(image, point.scaleFactor(Point::ScaleFactor_Current));
    status = appendCode(image, kAveragingCodes, point.averagingTime());
    if (status == Status_Ok)
        status = appendCode(image, kBorderVoltageCodes, point.borderAvgVoltageTime());
    if (status == Status_Ok)
        status = appendCode(image, kBorderCurrentCodes, point.borderAvgCurrentTime());
    if (status == Status_Ok)
        status = appendR26Float16(image, point.uvHysteresis());
    if (status == Status_Ok)
        status = appendR26Float16(image, point.eventsHysteresis());
    if (status == Status_Ok)
        status = appendCode(image, kStartModeCodes, point.startMode());
    for (RegistrationPeriod period : kPeriods) {
        if (status == Status_Ok)
            status = appendImage<Vtl15CssR26msTimeInterval_SecondsResolution>(
                point.registrationPeriod(period), image);
    }
    if (status != Status_Ok)
        return status;

    quint8 flags = 0;
    if (point.en50160Enabled())
        flags |= kEn50160EnabledBit;
    if (point.npeAgregation())
        flags |= kNpeAgregationBit;
    if (point.voltageInterphaseAgregation())
        flags |= kVoltageInterphaseAgregationBit;
    if (point.passivePowerCalculationMode() == 1)
        flags |= kIeee1459PowerBit;
    if (point.thdCalculationRange40() == 1)
        flags |= kThdRange40Bit;
    image.append(char(flags));

    status = appendImage<Vtl15CssR26msEn50160_Entire>(point.en50160(), image);
    if (status == Status_Ok)
        status = appendImage<Vtl15CssR26msVoltage_Entire>(point.voltage(), image);
    if (status == Status_Ok)
        status = appendImage<Vtl15CssR26msCurrent_Entire>(point.current(), image);
    if (status == Status_Ok)
        status = writeSlots(kLeadingSlots.data(), int(kLeadingSlots.size()), point, image);
    if (status == Status_Ok)
        status = appendImage<Vtl15CssR26msHarmonics_Entire>(point.voltageHarmonics(), image);
    if (status == Status_Ok)
        status = appendImage<Vtl15CssR26msHarmonics_Entire>(point.currentHarmonics(), image);
    for (int group : kHarmonicsGroups) {
        if (status == Status_Ok)
            status = appendImage<Vtl15CssR26msGroup_Averages>(point.harmonicsGroup(group), image);
    }
    if (status == Status_Ok)
        status = writeSlots(kTrailingSlots.data(), int(kTrailingSlots.size()), point, image);
    return status;
}

Status readTransducers(const QByteArray& image, int offset, Point& point, bool voltage)
{
    for (Wire wire : kWires) {
        float first = 0.0f;
        float second = 0.0f;
        Status status = readR26Float(image, offset, first);
        if (status == Status_Ok)
            status = readR26Float(image, offset + kR26FloatSizeBytes, second);
        if (status != Status_Ok)
            return status;
        if (voltage)
            point.setVoltageTransducer(wire, first, second);
        else
            point.setCurrentTransducer(wire, first, second);
        offset += kTransducerSizeBytes;
    }
    return Status_Ok;
}

// image has the full length; point is a copy that the caller keeps only on success.
Status readPoint(const QByteArray& image, Point& point)
{
    point.setName(nameOf(image.left(Vtl15CssR26msMeasurementPoint_Entire::kNameSizeBytes)));
    float value = 0.0f;
    Status status = readR26Float(image, kNominalVoltageOffset, value);
    if (status != Status_Ok)
        return status;
    point.setNominalVoltage(value);

    quint8 code = 0;
    if ((status = readCode(image, kFrequencyOffset, kFrequencyCodes, code)) != Status_Ok)
        return status;
    point.setNominalFrequency(Frequency(code));
    if ((status = readCode(image, kMainsOffset, kMainsCodes, code)) != Status_Ok)
        return status;
    point.setMainsType(Mains(code));
    for (int i = 0; i < int(kWires.size()); ++i) {
        if ((status = readCode(image, kClampsOffset + i, kClampsCodes, code)) != Status_Ok)
            return status;
        point.setClamp(kWires[i], Clamps(code));
    }

    if ((status = readTransducers(image, kVoltageTransducersOffset, point, true)) != Status_Ok)
        return status;
    if ((status = readTransducers(image, kCurrentTransducersOffset, point, false)) != Status_Ok)
        return status;
    float voltageFactor = 0.0f;
    float currentFactor = 0.0f;
    status = readR26Float(image, kScaleFactorsOffset, voltageFactor);
    if (status == Status_Ok)
        status = readR26Float(image, kScaleFactorsOffset + kR26FloatSizeBytes, currentFactor);
    if (status != Status_Ok)
        return status;
    point.setScaleFactors({voltageFactor, currentFactor});

    if ((status = readCode(image, kAveragingOffset, kAveragingCodes, code)) != Status_Ok)
        return status;
    point.setAveragingTime(Averaging(code));
    if ((status = readCode(image, kBorderVoltageOffset, kBorderVoltageCodes, code)) != Status_Ok)
        return status;
    point.setBorderAvgVoltageTime(Averaging(code));
    if ((status = readCode(image, kBorderCurrentOffset, kBorderCurrentCodes, code)) != Status_Ok)
        return status;
    point.setBorderAvgCurrentTime(Averaging(code));
    if ((status = readR26Float16(image, kUvHysteresisOffset, value)) != Status_Ok)
        return status;
    point.setUvHysteresis(value);
    if ((status = readR26Float16(image, kEventsHysteresisOffset, value)) != Status_Ok)
        return status;
    point.setEventsHysteresis(value);
    if ((status = readCode(image, kStartModeOffset, kStartModeCodes, code)) != Status_Ok)
        return status;
    point.setStartMode(StartMode(code));

    int offset = kPeriodsOffset;
    for (RegistrationPeriod period : kPeriods) {
        Vtl15CmsTimeInterval interval;
        status = readImage<Vtl15CssR26msTimeInterval_SecondsResolution>(image, offset, interval);
        if (status != Status_Ok)
            return status;
        point.setRegistrationPeriod(period, interval);
    }

    const quint8 flags = quint8(image.at(kFlagsOffset));
    point.setEn50160Enabled((flags & kEn50160EnabledBit) != 0);
    // The preset also sets the averaging time, which the image has given already: an image with
    // EN 50160 on always reads as 10 min. The groups it touches are read again below.
    if (point.en50160Enabled())
        point.applyEn50160Averaging();
    point.setNpeAgregation((flags & kNpeAgregationBit) != 0);
    point.setVoltageInterphaseAgregation((flags & kVoltageInterphaseAgregationBit) != 0);
    point.setThdCalculationRange40((flags & kThdRange40Bit) != 0 ? 1 : 0);
    point.setPassivePowerCalculationMode((flags & kIeee1459PowerBit) != 0 ? 1 : 0);

    offset = kEn50160Offset;
    Vtl15CmsR26En50160 en50160;
    if ((status = readImage<Vtl15CssR26msEn50160_Entire>(image, offset, en50160)) != Status_Ok)
        return status;
    point.setEn50160(en50160);
    Vtl15CmsR26Voltage voltage;
    if ((status = readImage<Vtl15CssR26msVoltage_Entire>(image, offset, voltage)) != Status_Ok)
        return status;
    point.setVoltage(voltage);
    Vtl15CmsR26Current current;
    if ((status = readImage<Vtl15CssR26msCurrent_Entire>(image, offset, current)) != Status_Ok)
        return status;
    point.setCurrent(current);
    status = readSlots(kLeadingSlots.data(), int(kLeadingSlots.size()), image, offset, point);
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26Harmonics harmonics;
    if ((status = readImage<Vtl15CssR26msHarmonics_Entire>(image, offset, harmonics)) != Status_Ok)
        return status;
    point.setVoltageHarmonics(harmonics);
    if ((status = readImage<Vtl15CssR26msHarmonics_Entire>(image, offset, harmonics)) != Status_Ok)
        return status;
    point.setCurrentHarmonics(harmonics);
    for (int group : kHarmonicsGroups) {
        Vtl15CmsR26Group read;
        if ((status = readImage<Vtl15CssR26msGroup_Averages>(image, offset, read)) != Status_Ok)
            return status;
        point.setHarmonicsGroup(group, read);
    }
    return readSlots(kTrailingSlots.data(), int(kTrailingSlots.size()), image, offset, point);
}

} // namespace

Vtl15CssR26msMeasurementPoint_Entire::Vtl15CssR26msMeasurementPoint_Entire(
    Vtl15CmsR26MeasurementPoint* record)
    : m_record(record)
{
}

Vtl15CssR26msMeasurementPoint_Entire::~Vtl15CssR26msMeasurementPoint_Entire() = default;

Status Vtl15CssR26msMeasurementPoint_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    QByteArray image;
    const Status status = writePoint(*m_record, image);
    if (status != Status_Ok)
        return status;
    // Every part has its fixed size, so a complete image has the full length; checked all the
    // same, because an analyzer must never be sent a shifted image.
    if (image.size() != kSizeBytes) {
        qWarning() << "invalid size:" << image.size() << "expected" << kSizeBytes;
        return Status_SizeInvalid;
    }
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msMeasurementPoint_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes) {
        qWarning() << "invalid size:" << input.size() << "expected" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    Vtl15CmsR26MeasurementPoint read = *m_record;
    const Status status = readPoint(input, read);
    if (status != Status_Ok)
        return status;
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
