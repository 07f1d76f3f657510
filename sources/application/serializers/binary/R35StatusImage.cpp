#include "R35StatusImage.h"

#include "CodeTables.h"
#include "R35GroupBytes.h"
#include "Vtl15CmsR35AnalyzerStatus.h"
#include "Vtl15CssR35String2Stream.h"
#include "Vtl15CssR35msGpsPosition_Entire.h"
#include "Vtl15CssR35msMeasurementPointNumber_Entire.h"
#include "Vtl15CssR35msTimeInterval_AnalyzerStatus.h"
#include "Vtl15CssmgFloat.h"
#include "Vtl15CssmgFloat16.h"

#include <cmath>

namespace Vtl15 {
namespace R35StatusImage {

namespace {

using Record = Vtl15CmsR35AnalyzerStatus;
using Text = Vtl15CssR35String2Stream;

constexpr int kStateOffset = 0;
constexpr int kPointOffset = 1;
constexpr int kFreeSpaceOffset = 2;
constexpr int kEventsOffset = 4;
constexpr int kBatteryOffset = 8;
constexpr int kFlagsOffset = 12;
constexpr int kTemperatureOffset = 14;
constexpr int kGsmOffset = 18;
constexpr int kSerialOffset = 20;
constexpr int kSerialBytes = 6;
constexpr int kIntervalOffset = 26;
constexpr int kRegTimeOffset = 40;
constexpr int kGpsOffset = 44;
constexpr int kFreeSpaceFactor = 10;
constexpr char kSerialFill = ' ';

constexpr quint16 kPowerSourceMask = 0x0001;
constexpr quint16 kChargingMask = 0x0006;
constexpr quint16 kHeaterMask = 0x0008;
constexpr quint16 kGpsTimeSyncMask = 0x0010;
constexpr quint16 kPllMask = 0x0020;
constexpr quint16 kIntervalMask = 0x01C0;
constexpr quint16 kGpsPositionMask = 0x0200;
constexpr quint16 kGpsTimeValidMask = 0x0400;
constexpr quint16 kGpsSignalMask = 0x3800;
constexpr quint16 kGsmStateMask = 0x003F;
constexpr int kCmeShift = 6;
constexpr quint16 kCmeLimit = 1024;
// What an unknown GSM modem code is stored as.
constexpr int kUnknownGsmState = 63;
// The battery answer packs voltage and level when it is not above 0.
constexpr float kPackedVoltageDivisor = 100000.0f;
constexpr float kPackedLevelModulus = 1000.0f;

// The analyzer state byte is the state's value; 3, 6 and 10 are none. 9 has no enumerator.
const Vtl15CmgMap<int, quint8>& stateCodes()
{
    static const Vtl15CmgMap<int, quint8> codes = [] {
        Vtl15CmgMap<int, quint8> table;
        for (int state : {0, 1, 2, 4, 5, 7, 8, 9, 11, 12, 13, 14})
            table << qMakePair(state, quint8(state));
        return table;
    }();
    return codes;
}

const Vtl15CmgMap<PowerSource, quint16>& powerSourceFlags()
{
    static const Vtl15CmgMap<PowerSource, quint16> flags = Vtl15CmgMap<PowerSource, quint16>()
        << qMakePair(PowerSource_Mains, quint16(0x0000))
        << qMakePair(PowerSource_Accumulator, quint16(0x0001));
    return flags;
}

const Vtl15CmgMap<ChargingState, quint16>& chargingStateFlags()
{
    static const Vtl15CmgMap<ChargingState, quint16> flags = Vtl15CmgMap<ChargingState, quint16>()
        << qMakePair(ChargingState_Done, quint16(0x0000))
        << qMakePair(ChargingState_Paused, quint16(0x0002))
        << qMakePair(ChargingState_InProgress, quint16(0x0004))
        << qMakePair(ChargingState_Precharging, quint16(0x0006));
    return flags;
}

const Vtl15CmgMap<Vtl15CmgR35Consts::RegIntervalNumber, quint16>& intervalFlags()
{
    using N = Vtl15CmgR35Consts;
    static const Vtl15CmgMap<N::RegIntervalNumber, quint16> flags =
        Vtl15CmgMap<N::RegIntervalNumber, quint16>()
        << qMakePair(N::RegIntervalNumber_None, quint16(0x0000))
        << qMakePair(N::RegIntervalNumber_1, quint16(0x0040))
        << qMakePair(N::RegIntervalNumber_2, quint16(0x0080))
        << qMakePair(N::RegIntervalNumber_3, quint16(0x00C0))
        << qMakePair(N::RegIntervalNumber_4, quint16(0x0100));
    return flags;
}

// The one-bit fields: false is 0, true the field's mask.
Vtl15CmgMap<bool, quint16> boolFlags(quint16 mask)
{
    return Vtl15CmgMap<bool, quint16>() << qMakePair(false, quint16(0)) << qMakePair(true, mask);
}

const Vtl15CmgMap<quint8, quint16>& gpsSignalFlags()
{
    static const Vtl15CmgMap<quint8, quint16> flags = [] {
        Vtl15CmgMap<quint8, quint16> table;
        for (quint8 level = 0; level <= Record::kGpsSignalLevelMax; ++level)
            table << qMakePair(level, quint16(level * 0x0800));
        return table;
    }();
    return flags;
}

const Vtl15CmgMap<Record::GsmModemState, quint16>& gsmStateCodes()
{
    static const Vtl15CmgMap<Record::GsmModemState, quint16> codes = [] {
        Vtl15CmgMap<Record::GsmModemState, quint16> table;
        for (int state : {0, 1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19})
            table << qMakePair(Record::GsmModemState(state), quint16(state));
        return table;
    }();
    return codes;
}

template <typename K>
bool orFlag(const Vtl15CmgMap<K, quint16>& table, const K& key, quint16& word)
{
    quint16 code = 0;
    if (!codeOf(table, key, code))
        return false;
    word |= code;
    return true;
}

template <typename K>
bool readFlag(const Vtl15CmgMap<K, quint16>& table, quint16 word, quint16 mask, K& key)
{
    return keyOf(table, quint16(word & mask), key);
}

// Voltage and level from the battery value (see the header of the status record).
void setBattery(Record& record, float value)
{
    if (value > 0.0f) {
        const float minimum = Record::kBatteryMinimumV;
        const float maximum = Record::kBatteryMaximumV;
        record.setBatteryVoltage(qBound(minimum, value, maximum));
        const float level = (value - minimum) / (maximum - minimum) * 100.0f;
        record.setBatteryLevel(level > 0.0f ? qMin(level, 100.0f) : 0.0f);
        return;
    }
    const float magnitude = std::fabs(value);
    record.setBatteryVoltage(magnitude / kPackedVoltageDivisor);
    record.setBatteryLevel(std::fmod(magnitude, kPackedLevelModulus));
}

Status writeFlags(const Record& record, Variant variant, quint16& word)
{
    word = 0;
    const bool ok = orFlag(powerSourceFlags(), record.powerSource(), word)
        && orFlag(chargingStateFlags(), record.chargingState(), word)
        && orFlag(boolFlags(kHeaterMask), record.heaterOn(), word)
        && orFlag(boolFlags(kGpsTimeSyncMask), record.gpsTimeSynchronized(), word)
        && orFlag(boolFlags(kPllMask), record.pllSynchronized(), word)
        && orFlag(intervalFlags(), record.regIntervalNumber(), word)
        && orFlag(boolFlags(kGpsPositionMask), record.gpsPositionValid(), word)
        // The R57 line's table gives true the code 0x0800, which the 0x0400 mask removes.
        && orFlag(boolFlags(variant == Variant::R35 ? kGpsTimeValidMask : 0), record.gpsTimeValid(),
                  word)
        && orFlag(gpsSignalFlags(), record.gpsSignalLevel(), word);
    return ok ? Status_Ok : Status_ArgumentInvalid;
}

Status readFlags(quint16 word, Variant variant, Record& record)
{
    PowerSource source = PowerSource_Mains;
    if (!readFlag(powerSourceFlags(), word, kPowerSourceMask, source))
        return Status_ArgumentInvalid;
    record.setPowerSource(source);
    ChargingState charging = ChargingState_Done;
    if (!readFlag(chargingStateFlags(), word, kChargingMask, charging))
        return Status_ArgumentInvalid;
    record.setChargingState(charging);
    bool flag = false;
    if (variant == Variant::R35) {
        if (!readFlag(boolFlags(kHeaterMask), word, kHeaterMask, flag))
            return Status_ArgumentInvalid;
        record.setHeaterOn(flag);
        if (!readFlag(boolFlags(kGpsTimeSyncMask), word, kGpsTimeSyncMask, flag))
            return Status_ArgumentInvalid;
        record.setGpsTimeSynchronized(flag);
        if (!readFlag(boolFlags(kGpsTimeValidMask), word, kGpsTimeValidMask, flag))
            return Status_ArgumentInvalid;
        record.setGpsTimeValid(flag);
    } else {
        record.setHeaterOn(false);
        record.setGpsTimeSynchronized(false);
        record.setGpsTimeValid(false);
    }
    if (!readFlag(boolFlags(kPllMask), word, kPllMask, flag))
        return Status_ArgumentInvalid;
    record.setPllSynchronized(flag);
    Vtl15CmgR35Consts::RegIntervalNumber interval = Vtl15CmgR35Consts::RegIntervalNumber_None;
    if (!readFlag(intervalFlags(), word, kIntervalMask, interval))
        return Status_ArgumentInvalid;
    record.setRegIntervalNumber(interval);
    if (variant == Variant::R35) {
        if (!readFlag(boolFlags(kGpsPositionMask), word, kGpsPositionMask, flag))
            return Status_ArgumentInvalid;
        record.setGpsPositionValid(flag);
        quint8 level = 0;
        if (!readFlag(gpsSignalFlags(), word, kGpsSignalMask, level))
            return Status_ArgumentInvalid;
        record.setGpsSignalLevel(level);
    } else {
        record.setGpsPositionValid(false);
        record.setGpsSignalLevel(0);
    }
    return Status_Ok;
}

} // namespace

Status write(const Record& record, Variant variant, QByteArray& output)
{
    QByteArray bytes;
    quint8 state = 0;
    if (!codeOf(stateCodes(), int(record.analyzerState()), state))
        return Status_ArgumentInvalid;
    R35GroupBytes::appendUInt8(bytes, state);
    Vtl15CmgMeasurementPointNumber point = record.activePoint();
    Status status = Vtl15CssR35msMeasurementPointNumber_Entire(&point).appendTo(bytes);
    if (status != Status_Ok)
        return status;
    // Both variants write the free space: the R57 line only does not read it back.
    float freeSpace = record.pointFreeSpace();
    status = Vtl15CssmgFloat16(&freeSpace, kFreeSpaceFactor, Vtl15CssmgFloat16::Rounding_Nearest)
                 .appendTo(bytes);
    if (status != Status_Ok)
        return status;
    R35GroupBytes::appendUInt32(bytes, record.eventsCount());
    status = R35GroupBytes::appendFloat(bytes, record.batteryVoltage());
    if (status != Status_Ok)
        return status;
    quint16 flags = 0;
    status = writeFlags(record, variant, flags);
    if (status != Status_Ok)
        return status;
    R35GroupBytes::appendUInt16(bytes, flags);
    status = R35GroupBytes::appendFloat(bytes, record.temperature());
    if (status != Status_Ok)
        return status;
    quint16 gsm = 0;
    if (!codeOf(gsmStateCodes(), record.gsmModemState(), gsm) || record.cmeError() >= kCmeLimit)
        return Status_ArgumentInvalid;
    R35GroupBytes::appendUInt16(bytes, quint16(gsm | (record.cmeError() << kCmeShift)));
    QByteArray serial;
    status = Text::writeLatin1(serial, record.serialNumber(), kSerialBytes, kSerialFill);
    if (status != Status_Ok)
        return status;
    bytes.append(serial);
    Vtl15CmsTimeInterval interval = record.regInterval();
    status = Vtl15CssR35msTimeInterval_AnalyzerStatus(&interval).appendTo(bytes);
    if (status != Status_Ok)
        return status;
    R35GroupBytes::appendUInt32(bytes, record.regTime());
    Vtl15CmsR35GpsPosition position = record.gpsPosition();
    status = Vtl15CssR35msGpsPosition_Entire(&position).appendTo(bytes);
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status read(const QByteArray& input, Variant variant, Record& record)
{
    if (input.size() < kSizeBytes)
        return Status_SizeInvalid;
    const QByteArray image = input.left(kSizeBytes);
    quint8 stateByte = 0;
    R35GroupBytes::readUInt8(image, kStateOffset, stateByte);
    int state = 0;
    if (!keyOf(stateCodes(), stateByte, state))
        return Status_ArgumentInvalid;
    record.setAnalyzerState(state);

    Vtl15CmgMeasurementPointNumber point;
    Status status =
        Vtl15CssR35msMeasurementPointNumber_Entire(&point).deserialize(image.mid(kPointOffset, 1));
    if (status != Status_Ok)
        return status;
    record.setActivePoint(point);

    float freeSpace = 0.0f;
    if (variant == Variant::R35) {
        status =
            Vtl15CssmgFloat16(&freeSpace, kFreeSpaceFactor, Vtl15CssmgFloat16::Rounding_Nearest)
                .deserialize(image.mid(kFreeSpaceOffset, 2));
        if (status != Status_Ok)
            return status;
    }
    record.setPointFreeSpace(freeSpace);
    quint32 events = 0;
    R35GroupBytes::readUInt32(image, kEventsOffset, events);
    record.setEventsCount(events);
    float battery = 0.0f;
    status = R35GroupBytes::readFloat(image, kBatteryOffset, battery);
    if (status != Status_Ok)
        return status;
    if (variant == Variant::R35)
        setBattery(record, battery);
    else
        record.setBatteryVoltage(battery);

    quint16 flags = 0;
    R35GroupBytes::readUInt16(image, kFlagsOffset, flags);
    status = readFlags(flags, variant, record);
    if (status != Status_Ok)
        return status;

    float temperature = 0.0f;
    status = R35GroupBytes::readFloat(image, kTemperatureOffset, temperature);
    if (status != Status_Ok)
        return status;
    record.setTemperature(temperature);

    if (variant == Variant::R35) {
        quint16 gsm = 0;
        R35GroupBytes::readUInt16(image, kGsmOffset, gsm);
        Record::GsmModemState modemState = Record::GsmModemState_Off;
        if (!keyOf(gsmStateCodes(), quint16(gsm & kGsmStateMask), modemState))
            modemState = Record::GsmModemState(kUnknownGsmState);
        record.setGsmModemState(modemState);
        record.setCmeError(quint16(gsm >> kCmeShift));
    } else {
        record.setGsmModemState(Record::GsmModemState_Off);
        record.setCmeError(0);
    }

    QString serial;
    Text::readLatin1(serial, image, kSerialOffset, kSerialBytes, kSerialFill);
    record.setSerialNumber(serial);

    Vtl15CmsTimeInterval interval = record.regInterval();
    status = Vtl15CssR35msTimeInterval_AnalyzerStatus(&interval).deserialize(
        image.mid(kIntervalOffset, Vtl15CssR35msTimeInterval_AnalyzerStatus::kSizeBytes));
    // A stop that fails leaves the start read before it, as the interval codec does.
    record.setRegInterval(interval);
    if (status != Status_Ok)
        return status;
    quint32 regTime = 0;
    R35GroupBytes::readUInt32(image, kRegTimeOffset, regTime);
    record.setRegTime(regTime);

    if (variant == Variant::R35) {
        Vtl15CmsR35GpsPosition position = record.gpsPosition();
        status = Vtl15CssR35msGpsPosition_Entire(&position).deserialize(
            image.mid(kGpsOffset, Vtl15CssR35msGpsPosition_Entire::kSizeBytes));
        if (status != Status_Ok)
            return status;
        record.setGpsPosition(position);
    } else {
        record.setGpsPosition(Vtl15CmsR35GpsPosition());
    }
    return Status_Ok;
}

} // namespace R35StatusImage
} // namespace Vtl15
