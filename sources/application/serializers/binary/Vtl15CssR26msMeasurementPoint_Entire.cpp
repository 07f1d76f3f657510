#include "Vtl15CssR26msMeasurementPoint_Entire.h"

#include "R26ImageFields.h"
#include "RecordGuard.h"
#include "Vtl15CmgMap.h"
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
#include <QtCore/QPair>
#include <QtCore/QVector>

#include <functional>

namespace Vtl15 {

namespace {

using Point = Vtl15CmsR26MeasurementPoint;
using FloatPair = QPair<float, float>;

// ---- Code tables ------------------------------------------------------------------------------

// The codes a code byte accepts and the warnings that name its member when a code is refused.
template <typename Key>
struct CodeTable
{
    const char* writeWarning;
    const char* readWarning;
    Vtl15CmgMap<Key, quint8> codes;
};

// The values first to last, each coded as itself.
template <typename Key>
Vtl15CmgMap<Key, quint8> identityCodes(Key first, Key last)
{
    Vtl15CmgMap<Key, quint8> codes;
    for (int code = first; code <= last; ++code)
        codes << qMakePair(static_cast<Key>(code), static_cast<quint8>(code));
    return codes;
}

const CodeTable<Frequency> kFrequencyCodes{"invalid frequency:", "invalid frequency value:",
                                           identityCodes(Frequency_50Hz, Frequency_60Hz)};
const CodeTable<Mains> kMainsCodes{
    "invalid mains:", "invalid mains value:", identityCodes(Mains_SinglePhase, Mains_Wye)};
const CodeTable<Clamps> kClampsCodes{
    "invalid clamps:", "invalid clamps value:", identityCodes(Clamps_None, Clamps_K45)};
const CodeTable<Averaging> kAveragingCodes{
    "invalid averaging time:", "invalid averaging time value:",
    identityCodes(Averaging_HalfPeriod, Averaging_120min)};
const CodeTable<Averaging> kBorderVoltageCodes{
    "invalid voltage border averaging time:", "invalid voltage border averaging time value:",
    identityCodes(Averaging_HalfPeriod, Averaging_5s)};
const CodeTable<Averaging> kBorderCurrentCodes{
    "invalid current border averaging time:", "invalid current border averaging time value:",
    identityCodes(Averaging_HalfPeriod, Averaging_5s)};
const CodeTable<StartMode> kStartModeCodes{
    "invalid start mode:", "invalid start mode value:",
    identityCodes(StartMode_Immediately, StartMode_AccordingTime)};

// ---- Members ----------------------------------------------------------------------------------

// A member of the point, reached through the point's getter and setter.
template <typename T>
struct Member
{
    std::function<T(const Point&)> get;
    std::function<void(Point&, const T&)> set;
};

template <typename T, typename Arg>
Member<T> member(T (Point::*get)() const, void (Point::*set)(Arg))
{
    return {[get](const Point& point) { return (point.*get)(); },
            [set](Point& point, const T& value) { (point.*set)(value); }};
}

// Keeps a parameter out of template argument deduction.
template <typename T>
struct Given
{
    using Type = T;
};

// A member that the point's accessors select by wire, period, type or group.
template <typename Selector, typename T, typename Arg>
Member<T> member(typename Given<Selector>::Type selector, T (Point::*get)(Selector) const,
                 void (Point::*set)(Selector, Arg))
{
    return {[selector, get](const Point& point) { return (point.*get)(selector); },
            [selector, set](Point& point, const T& value) { (point.*set)(selector, value); }};
}

// The transducer ratio of one wire as its (first, second) pair.
Member<FloatPair> transducer(Wire wire, FloatPair (Point::*get)(Wire) const,
                             void (Point::*set)(Wire, float, float))
{
    return {[wire, get](const Point& point) { return (point.*get)(wire); },
            [wire, set](Point& point, const FloatPair& value) {
                (point.*set)(wire, value.first, value.second);
            }};
}

// The voltage and current scale factors as one pair, stored together.
Member<FloatPair> scaleFactors()
{
    return {[](const Point& point) {
                return FloatPair(point.scaleFactor(Point::ScaleFactor_Voltage),
                                 point.scaleFactor(Point::ScaleFactor_Current));
            },
            [](Point& point, const FloatPair& value) {
                point.setScaleFactors({value.first, value.second});
            }};
}

// ---- Flags ------------------------------------------------------------------------------------

constexpr quint8 kEn50160EnabledBit = 0x01;
constexpr quint8 kNpeAgregationBit = 0x02;
constexpr quint8 kVoltageInterphaseAgregationBit = 0x04;
constexpr quint8 kIeee1459PowerBit = 0x08;
constexpr quint8 kThdRange40Bit = 0x10;

quint8 flagsOf(const Point& point)
{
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
    return flags;
}

void setFlags(Point& point, const quint8& flags)
{
    point.setEn50160Enabled((flags & kEn50160EnabledBit) != 0);
    // The preset also sets the averaging time, which the image has given already: an image with
    // EN 50160 on always reads as 10 min. The groups it touches are read again from the parts
    // after the flags.
    if (point.en50160Enabled())
        point.applyEn50160Averaging();
    point.setNpeAgregation((flags & kNpeAgregationBit) != 0);
    point.setVoltageInterphaseAgregation((flags & kVoltageInterphaseAgregationBit) != 0);
    point.setThdCalculationRange40((flags & kThdRange40Bit) != 0 ? 1 : 0);
    point.setPassivePowerCalculationMode((flags & kIeee1459PowerBit) != 0 ? 1 : 0);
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

// ---- Rows -------------------------------------------------------------------------------------

// One part of the image: its offset, how it is appended to an image written up to that offset and
// how it is read at that offset from an image of the full length. A part read without failure is
// stored in the point at once; a failed one leaves its member as it was.
struct Row
{
    int offset;
    std::function<Status(const Point&, QByteArray&)> append;
    std::function<Status(const QByteArray&, int, Point&)> read;
};

template <typename T>
using Append = std::function<Status(const T&, QByteArray&)>;
template <typename T>
using Take = std::function<Status(const QByteArray&, int, T&)>;

// A row of a member and the encoding of its value. A value is read into a new one of its kind.
template <typename T>
Row row(int offset, const Member<T>& member, const Append<T>& append, const Take<T>& take)
{
    return {offset,
            [member, append](const Point& point, QByteArray& image) {
                return append(member.get(point), image);
            },
            [member, take](const QByteArray& image, int at, Point& point) {
                T value{};
                const Status status = take(image, at, value);
                if (status == Status_Ok)
                    member.set(point, value);
                return status;
            }};
}

// A code byte: a code without a row in the table is refused both ways.
template <typename Key>
Row codeRow(int offset, const CodeTable<Key>& table, const Member<Key>& member)
{
    const CodeTable<Key>* codes = &table;
    return row<Key>(
        offset, member,
        [codes](const Key& key, QByteArray& image) {
            const auto it = codes->codes.constFind(key);
            if (it == codes->codes.constEnd()) {
                qWarning() << codes->writeWarning << int(key);
                return Status_ArgumentInvalid;
            }
            image.append(char(it.value()));
            return Status_Ok;
        },
        // The image length has been checked, so the offset is inside it.
        [codes](const QByteArray& image, int at, Key& key) {
            const quint8 byte = quint8(image.at(at));
            for (auto it = codes->codes.constBegin(); it != codes->codes.constEnd(); ++it) {
                if (it.value() == byte) {
                    key = it.key();
                    return Status_Ok;
                }
            }
            qWarning() << codes->readWarning << byte;
            return Status_ArgumentInvalid;
        });
}

Row floatRow(int offset, const Member<float>& member)
{
    return row<float>(
        offset, member,
        [](const float& value, QByteArray& image) {
            appendR26Float(image, value);
            return Status_Ok;
        },
        [](const QByteArray& image, int at, float& value) {
            return readR26Float(image, at, value);
        });
}

Row float16Row(int offset, const Member<float>& member)
{
    return row<float>(
        offset, member,
        [](const float& value, QByteArray& image) { return appendR26Float16(image, value); },
        [](const QByteArray& image, int at, float& value) {
            return readR26Float16(image, at, value);
        });
}

Row floatPairRow(int offset, const Member<FloatPair>& member)
{
    return row<FloatPair>(
        offset, member,
        [](const FloatPair& value, QByteArray& image) {
            appendR26Float(image, value.first);
            appendR26Float(image, value.second);
            return Status_Ok;
        },
        [](const QByteArray& image, int at, FloatPair& value) {
            Status status = readR26Float(image, at, value.first);
            if (status == Status_Ok)
                status = readR26Float(image, at + kR26FloatSizeBytes, value.second);
            return status;
        });
}

// A sub-record through its codec: written from a copy of the member, read into a new record.
template <typename Codec, typename T>
Row imageRow(int offset, const Member<T>& member)
{
    return row<T>(
        offset, member,
        [](const T& value, QByteArray& image) {
            T record = value;
            QByteArray part;
            const Status status = Codec(&record).serialize(part);
            if (status == Status_Ok)
                image.append(part);
            return status;
        },
        [](const QByteArray& image, int at, T& record) {
            return Codec(&record).deserialize(image.mid(at, Codec::kSizeBytes));
        });
}

Row nameRow(int offset)
{
    return row<QString>(
        offset, member(&Point::name, &Point::setName),
        [](const QString& name, QByteArray& image) {
            image.append(nameBytes(name));
            return Status_Ok;
        },
        [](const QByteArray& image, int at, QString& name) {
            name = nameOf(image.mid(at, Vtl15CssR26msMeasurementPoint_Entire::kNameSizeBytes));
            return Status_Ok;
        });
}

Row flagsRow(int offset)
{
    return row<quint8>(
        offset, Member<quint8>{flagsOf, setFlags},
        [](const quint8& flags, QByteArray& image) {
            image.append(char(flags));
            return Status_Ok;
        },
        [](const QByteArray& image, int at, quint8& flags) {
            flags = quint8(image.at(at));
            return Status_Ok;
        });
}

using TimeInterval = Vtl15CssR26msTimeInterval_SecondsResolution;
using EventLoggingEntire = Vtl15CssR26msMinMax_EventLoggingEntire;
using EventAndThresholdEntire = Vtl15CssR26msMinMax_EventAndThresholdLoggingEntire;
using CurrentAndThresholdEntire = Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire;
using EnergySEntire = Vtl15CssR26msMinMax_EnergySEntire;
using EventLoggingMax = Vtl15CssR26msMinMax_EventLoggingMax;
using EventHarmonicsBaseMax = Vtl15CssR26msMinMax_EventHarmonicsBaseMax;

// Every part of the image in its order; each part begins where the one before it ends.
const QVector<Row>& rows()
{
    static const QVector<Row> table = {
        nameRow(0),
        floatRow(32, member(&Point::nominalVoltage, &Point::setNominalVoltage)),
        codeRow(36, kFrequencyCodes, member(&Point::nominalFrequency, &Point::setNominalFrequency)),
        codeRow(37, kMainsCodes, member(&Point::mainsType, &Point::setMainsType)),
        codeRow(38, kClampsCodes, member(Wire_L1, &Point::clamp, &Point::setClamp)),
        codeRow(39, kClampsCodes, member(Wire_L2, &Point::clamp, &Point::setClamp)),
        codeRow(40, kClampsCodes, member(Wire_L3, &Point::clamp, &Point::setClamp)),
        codeRow(41, kClampsCodes, member(Wire_N, &Point::clamp, &Point::setClamp)),
        floatPairRow(42,
                     transducer(Wire_L1, &Point::voltageTransducer, &Point::setVoltageTransducer)),
        floatPairRow(50,
                     transducer(Wire_L2, &Point::voltageTransducer, &Point::setVoltageTransducer)),
        floatPairRow(58,
                     transducer(Wire_L3, &Point::voltageTransducer, &Point::setVoltageTransducer)),
        floatPairRow(66,
                     transducer(Wire_N, &Point::voltageTransducer, &Point::setVoltageTransducer)),
        floatPairRow(74,
                     transducer(Wire_L1, &Point::currentTransducer, &Point::setCurrentTransducer)),
        floatPairRow(82,
                     transducer(Wire_L2, &Point::currentTransducer, &Point::setCurrentTransducer)),
        floatPairRow(90,
                     transducer(Wire_L3, &Point::currentTransducer, &Point::setCurrentTransducer)),
        floatPairRow(98,
                     transducer(Wire_N, &Point::currentTransducer, &Point::setCurrentTransducer)),
        floatPairRow(106, scaleFactors()),
        codeRow(114, kAveragingCodes, member(&Point::averagingTime, &Point::setAveragingTime)),
        codeRow(115, kBorderVoltageCodes,
                member(&Point::borderAvgVoltageTime, &Point::setBorderAvgVoltageTime)),
        codeRow(116, kBorderCurrentCodes,
                member(&Point::borderAvgCurrentTime, &Point::setBorderAvgCurrentTime)),
        float16Row(117, member(&Point::uvHysteresis, &Point::setUvHysteresis)),
        float16Row(119, member(&Point::eventsHysteresis, &Point::setEventsHysteresis)),
        codeRow(121, kStartModeCodes, member(&Point::startMode, &Point::setStartMode)),
        imageRow<TimeInterval>(122,
                               member(RegistrationPeriod_1, &Point::registrationPeriod,
                                      &Point::setRegistrationPeriod)),
        imageRow<TimeInterval>(136,
                               member(RegistrationPeriod_2, &Point::registrationPeriod,
                                      &Point::setRegistrationPeriod)),
        imageRow<TimeInterval>(150,
                               member(RegistrationPeriod_3, &Point::registrationPeriod,
                                      &Point::setRegistrationPeriod)),
        imageRow<TimeInterval>(164,
                               member(RegistrationPeriod_4, &Point::registrationPeriod,
                                      &Point::setRegistrationPeriod)),
        flagsRow(178),
        imageRow<Vtl15CssR26msEn50160_Entire>(179, member(&Point::en50160, &Point::setEn50160)),
        imageRow<Vtl15CssR26msVoltage_Entire>(321, member(&Point::voltage, &Point::setVoltage)),
        imageRow<Vtl15CssR26msCurrent_Entire>(371, member(&Point::current, &Point::setCurrent)),
        imageRow<EventLoggingEntire>(
            405, member(&Point::voltageCrestFactor, &Point::setVoltageCrestFactor)),
        imageRow<EventLoggingEntire>(
            415, member(&Point::currentCrestFactor, &Point::setCurrentCrestFactor)),
        imageRow<EventAndThresholdEntire>(425, member(&Point::frequency, &Point::setFrequency)),
        imageRow<EventLoggingEntire>(
            435, member(Point::PowerType_P, &Point::powerMinMax, &Point::setPowerMinMax)),
        imageRow<EventAndThresholdEntire>(
            445, member(Point::PowerType_Q, &Point::powerMinMax, &Point::setPowerMinMax)),
        imageRow<EventAndThresholdEntire>(
            455, member(Point::PowerType_S, &Point::powerMinMax, &Point::setPowerMinMax)),
        imageRow<EventAndThresholdEntire>(
            465, member(Point::PowerType_D, &Point::powerMinMax, &Point::setPowerMinMax)),
        imageRow<EventLoggingEntire>(475,
                                     member(Point::ParameterType_DisplacementPowerFactor,
                                            &Point::parameterMinMax, &Point::setParameterMinMax)),
        imageRow<EventLoggingEntire>(485,
                                     member(Point::ParameterType_PowerFactor,
                                            &Point::parameterMinMax, &Point::setParameterMinMax)),
        imageRow<EventAndThresholdEntire>(495,
                                          member(Point::ParameterType_TanPhi,
                                                 &Point::parameterMinMax,
                                                 &Point::setParameterMinMax)),
        imageRow<CurrentAndThresholdEntire>(
            505, member(Point::EnergyType_Active, &Point::energyMinMax, &Point::setEnergyMinMax)),
        imageRow<CurrentAndThresholdEntire>(
            515, member(Point::EnergyType_Reactive, &Point::energyMinMax, &Point::setEnergyMinMax)),
        imageRow<EnergySEntire>(
            525, member(Point::EnergyType_Apparent, &Point::energyMinMax, &Point::setEnergyMinMax)),
        imageRow<Vtl15CssR26msHarmonics_Entire>(
            531, member(&Point::voltageHarmonics, &Point::setVoltageHarmonics)),
        imageRow<Vtl15CssR26msHarmonics_Entire>(
            729, member(&Point::currentHarmonics, &Point::setCurrentHarmonics)),
        imageRow<Vtl15CssR26msGroup_Averages>(927,
                                              member(Point::HarmonicsGroup_Angles,
                                                     &Point::harmonicsGroup,
                                                     &Point::setHarmonicsGroup)),
        imageRow<Vtl15CssR26msGroup_Averages>(929,
                                              member(Point::HarmonicsGroup_ActivePower,
                                                     &Point::harmonicsGroup,
                                                     &Point::setHarmonicsGroup)),
        imageRow<Vtl15CssR26msGroup_Averages>(931,
                                              member(Point::HarmonicsGroup_ReactivePower,
                                                     &Point::harmonicsGroup,
                                                     &Point::setHarmonicsGroup)),
        imageRow<EventLoggingMax>(933,
                                  member(Point::ParameterType_VoltageDc, &Point::parameterMinMax,
                                         &Point::setParameterMinMax)),
        imageRow<EventLoggingMax>(939,
                                  member(Point::ParameterType_CurrentDc, &Point::parameterMinMax,
                                         &Point::setParameterMinMax)),
        imageRow<EventHarmonicsBaseMax>(945,
                                        member(Point::ParameterType_VoltageThd,
                                               &Point::parameterMinMax,
                                               &Point::setParameterMinMax)),
        imageRow<EventHarmonicsBaseMax>(951,
                                        member(Point::ParameterType_CurrentThd,
                                               &Point::parameterMinMax,
                                               &Point::setParameterMinMax)),
        imageRow<EventLoggingMax>(957,
                                  member(Point::ParameterType_CurrentKFactor,
                                         &Point::parameterMinMax, &Point::setParameterMinMax)),
        imageRow<EventLoggingMax>(963,
                                  member(Point::ParameterType_VoltageUnbalance,
                                         &Point::parameterMinMax, &Point::setParameterMinMax)),
        imageRow<EventLoggingMax>(969,
                                  member(Point::ParameterType_CurrentUnbalance,
                                         &Point::parameterMinMax, &Point::setParameterMinMax)),
        imageRow<EventLoggingMax>(975,
                                  member(Point::ParameterType_FlickerPst, &Point::parameterMinMax,
                                         &Point::setParameterMinMax)),
        imageRow<EventLoggingMax>(981,
                                  member(Point::ParameterType_FlickerPlt, &Point::parameterMinMax,
                                         &Point::setParameterMinMax)),
    };
    return table;
}

Status writePoint(const Point& point, QByteArray& image)
{
    Status status = Status_Ok;
    for (const Row& part : rows()) {
        if (status == Status_Ok)
            status = part.append(point, image);
    }
    return status;
}

// image has the full length; point is a copy that the caller keeps only on success.
Status readPoint(const QByteArray& image, Point& point)
{
    Status status = Status_Ok;
    for (const Row& part : rows()) {
        if (status == Status_Ok)
            status = part.read(image, part.offset, point);
    }
    return status;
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
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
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
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Vtl15CmsR26MeasurementPoint read = *m_record;
    const Status status = readPoint(input, read);
    if (status != Status_Ok)
        return status;
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
