#include "Vtl15CssR26msAnalyzerState_Entire.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <cmath>
#include <cstring>

namespace Vtl15 {

namespace {

using State = Vtl15CmsR26AnalyzerState::AnalyzerState;

constexpr double kFreeMemoryScale = 10.0;
constexpr double kLargestFreeMemoryWord = 65535.0;
// A state or point without a code is written as 1 (stopped, point 1): the frame stays whole.
constexpr char kFallbackByte = 1;

// The state byte of each R26 state: the value itself.
const Vtl15CmgMap<State, char>& stateCodes()
{
    using Row = QPair<State, char>;
    static const Vtl15CmgMap<State, char> kCodes = Vtl15CmgMap<State, char>()
        << Row(State::AnalyzerState_Unknown, 0) << Row(State::AnalyzerState_Stopped, 1)
        << Row(State::AnalyzerState_InProgress, 2) << Row(State::AnalyzerState_Format, 3)
        << Row(State::AnalyzerState_NoCard, 4) << Row(State::AnalyzerState_CardFailure, 5)
        << Row(State::AnalyzerState_EnterPin, 6) << Row(State::AnalyzerState_Update, 7);
    return kCodes;
}

// The byte of each measurement point (by index): its number.
const Vtl15CmgMap<Vtl15CmgMeasurementPointNumber, char>& pointCodes()
{
    using Row = QPair<Vtl15CmgMeasurementPointNumber, char>;
    static const Vtl15CmgMap<Vtl15CmgMeasurementPointNumber, char> kCodes =
        Vtl15CmgMap<Vtl15CmgMeasurementPointNumber, char>()
        << Row(Vtl15CmgMeasurementPointNumber::fromNumber(1), 1)
        << Row(Vtl15CmgMeasurementPointNumber::fromNumber(2), 2)
        << Row(Vtl15CmgMeasurementPointNumber::fromNumber(3), 3)
        << Row(Vtl15CmgMeasurementPointNumber::fromNumber(4), 4);
    return kCodes;
}

// The first key whose code is byte, searched in key order.
template <typename Key>
bool keyOfCode(const Vtl15CmgMap<Key, char>& table, char byte, Key& key)
{
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value() == byte) {
            key = it.key();
            return true;
        }
    }
    return false;
}

quint16 freeMemoryWord(double percent)
{
    // A float-to-integer conversion out of range is undefined, so the tenths are bounded first.
    const double tenths = percent * kFreeMemoryScale;
    if (!(tenths > 0.0))
        return 0;
    return quint16(std::trunc(std::fmin(tenths, kLargestFreeMemoryWord)));
}

void putFloat(uchar* at, float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, at);
}

float takeFloat(const uchar* at)
{
    const quint32 bits = qFromLittleEndian<quint32>(at);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

Vtl15CssR26msAnalyzerState_Entire::Vtl15CssR26msAnalyzerState_Entire(
    Vtl15CmsR26AnalyzerState* record)
    : m_record(record)
{
}

Vtl15CssR26msAnalyzerState_Entire::~Vtl15CssR26msAnalyzerState_Entire() = default;

Status Vtl15CssR26msAnalyzerState_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    uchar bytes[kSizeBytes];
    bytes[0] = uchar(stateCodes().value(m_record->state(), kFallbackByte));
    bytes[kPointOffset] = uchar(pointCodes().value(m_record->activePoint(), kFallbackByte));
    qToLittleEndian(freeMemoryWord(m_record->freeMemoryPercent()), bytes + kFreeMemoryOffset);
    qToLittleEndian(m_record->eventCount(), bytes + kEventCountOffset);
    putFloat(bytes + kBatteryOffset, m_record->batteryVoltage());
    bytes[kPowerSourceOffset] = uchar(m_record->powerSource());
    bytes[kChargingStateOffset] = uchar(m_record->chargingState());
    putFloat(bytes + kTemperatureOffset, m_record->temperature());
    qToLittleEndian(m_record->trailingValue(), bytes + kTrailingOffset);
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssR26msAnalyzerState_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    State state = State::AnalyzerState_Unknown;
    if (!keyOfCode(stateCodes(), input.at(0), state)) {
        qWarning() << "Unknown acquisition state symbol!";
        return Status_ArgumentInvalid;
    }
    Vtl15CmgMeasurementPointNumber point;
    if (!keyOfCode(pointCodes(), input.at(kPointOffset), point)) {
        // The state byte was readable: the state is taken, the rest of the answer is not.
        m_record->setState(state);
        qWarning() << "Unknown measurement point symbol!";
        return Status_ArgumentInvalid;
    }
    const uchar* bytes = reinterpret_cast<const uchar*>(input.constData());
    Vtl15CmsR26AnalyzerState record = *m_record;
    record.setState(state);
    record.setActivePoint(point);
    record.setFreeMemoryPercent(qFromLittleEndian<quint16>(bytes + kFreeMemoryOffset)
                                / kFreeMemoryScale);
    record.setEventCount(qFromLittleEndian<quint32>(bytes + kEventCountOffset));
    record.setBatteryVoltage(takeFloat(bytes + kBatteryOffset));
    record.setPowerSource(bytes[kPowerSourceOffset]);
    record.setChargingState(bytes[kChargingStateOffset]);
    record.setTemperature(takeFloat(bytes + kTemperatureOffset));
    record.setTrailingValue(qFromLittleEndian<quint32>(bytes + kTrailingOffset));
    *m_record = record;
    return Status_Ok;
}

} // namespace Vtl15
