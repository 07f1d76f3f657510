#include "Vtl15CssR35msPoint_Entire.h"

#include "BinaryLogging.h"
#include "CommonRepresentationsClamps.h"
#include "OqtMeterRecordingConfiguration.h"
#include "RecordGuard.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CssR35msConfigurationFlags_Entire.h"
#include "Vtl15CssR35msGroups_Entire.h"
#include "Vtl15CssR35msPretrigger_Entire.h"
#include "Vtl15CssR35msTimeInterval_SecondsResolution.h"
#include "Vtl15CssR35msTransducer_Entire.h"
#include "Vtl15CssR35v2msCurrentZeroing_Entire.h"
#include "Vtl15CssR35v6msConfigurationFlags_Entire.h"
#include "Vtl15CssmgFixedWidthText.h"
#include "Vtl15CssmgFloat.h"
#include "Vtl15CssmgFloat16.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

using Config = OqtMeterRecordingConfiguration;

constexpr int kHysteresisFactor = 10;
constexpr auto kHysteresisRounding = Vtl15CssmgFloat16::Rounding_TruncatePositive;

const Vtl15CmgMap<Frequency, quint8> kFrequencyCodes = Vtl15CmgMap<Frequency, quint8>()
    << qMakePair(Frequency_50Hz, quint8(0)) << qMakePair(Frequency_60Hz, quint8(1))
    << qMakePair(Frequency_DC, quint8(2));

// Mains 6 (delta with Aron connection) has no code; code 6 is mains 7 and code 7 is unused.
const Vtl15CmgMap<Mains, quint8> kMainsCodes = Vtl15CmgMap<Mains, quint8>()
    << qMakePair(Mains_SinglePhase, quint8(1)) << qMakePair(Mains_SplitPhase, quint8(2))
    << qMakePair(Mains_WyeN, quint8(3)) << qMakePair(Mains_Delta, quint8(4))
    << qMakePair(Mains_Wye, quint8(5)) << qMakePair(Mains_WyeAron, quint8(6))
    << qMakePair(Mains_WyeWithoutV2, quint8(8)) << qMakePair(Mains_OpenDelta, quint8(9))
    << qMakePair(Mains_Transducer4P, quint8(10)) << qMakePair(Mains_Transducer3P, quint8(11))
    << qMakePair(Mains_Transducer2PT, quint8(12));

const Vtl15CmgMap<StartMode, quint8> kStartModeCodes = Vtl15CmgMap<StartMode, quint8>()
    << qMakePair(StartMode_Immediately, quint8(1)) << qMakePair(StartMode_Threshold, quint8(2))
    << qMakePair(StartMode_AccordingTime, quint8(3)) << qMakePair(StartMode_Inrush, quint8(4));

Vtl15CmgMap<Averaging, quint8> identityAveragingTable(int lastCode)
{
    Vtl15CmgMap<Averaging, quint8> table;
    for (int code = 1; code <= lastCode; ++code)
        table << qMakePair(static_cast<Averaging>(code), static_cast<quint8>(code));
    return table;
}

// General averaging: codes 1 (half period) to 17 (120 minutes), each its own value.
const Vtl15CmgMap<Averaging, quint8> kGeneralAveragingCodes = identityAveragingTable(17);
// Voltage and current averaging: codes 1 (half period) to 6 (5 s).
const Vtl15CmgMap<Averaging, quint8> kVoltageCurrentAveragingCodes = identityAveragingTable(6);

const Vtl15CmgMap<Harmonics, quint8> kHarmonicsCodes = Vtl15CmgMap<Harmonics, quint8>()
    << qMakePair(Harmonics_40, quint8(40)) << qMakePair(Harmonics_50, quint8(50))
    << qMakePair(Harmonics_65, quint8(65));

constexpr std::array<Wire, 4> kClampsWires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
constexpr std::array<Wire, 4> kVoltageTransducerWires = {Wire_L1, Wire_L2, Wire_L3, Wire_PE};
constexpr std::array<Wire, 4> kCurrentTransducerWires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
constexpr std::array<Vtl15CmgR35Consts::RegIntervalNumber, 4> kIntervalNumbers = {
    Vtl15CmgR35Consts::RegIntervalNumber_1, Vtl15CmgR35Consts::RegIntervalNumber_2,
    Vtl15CmgR35Consts::RegIntervalNumber_3, Vtl15CmgR35Consts::RegIntervalNumber_4};
constexpr std::array<Config::ValueKind, 3> kAveragingKinds = {
    Config::ValueKind_General, Config::ValueKind_Voltage, Config::ValueKind_Current};
constexpr std::array<Config::ValueKind, 2> kHysteresisKinds = {Config::ValueKind_VoltageCurrent,
                                                               Config::ValueKind_General};
constexpr std::array<Config::ValueKind, 2> kPretriggerKinds = {Config::ValueKind_Waveforms,
                                                               Config::ValueKind_Rms};

template <typename Key>
Status appendCode(const Vtl15CmgMap<Key, quint8>& table, Key key, QByteArray& output)
{
    const auto it = table.constFind(key);
    if (it == table.constEnd())
        return Status_ArgumentInvalid;
    output.append(static_cast<char>(it.value()));
    return Status_Ok;
}

// The first key in ascending order whose code is the byte at offset.
template <typename Key>
Status takeCode(const Vtl15CmgMap<Key, quint8>& table, const QByteArray& input, int& offset,
                Key& key)
{
    if (offset < 0 || offset >= input.size())
        return Status_SizeInvalid;
    const quint8 code = static_cast<quint8>(input.at(offset));
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value() == code) {
            key = it.key();
            ++offset;
            return Status_Ok;
        }
    }
    return Status_ArgumentInvalid;
}

const Vtl15CmgMap<Averaging, quint8>& averagingTable(Config::ValueKind kind)
{
    return kind == Config::ValueKind_General ? kGeneralAveragingCodes
                                             : kVoltageCurrentAveragingCodes;
}

Status sizeMismatch(int actual, int expected)
{
    qCDebug(lcSerializersBinary) << "a:" << actual << "e:" << expected;
    return Status_SizeInvalid;
}

} // namespace

Vtl15CssR35msPoint_Entire::Vtl15CssR35msPoint_Entire(OqtMeterRecordingConfiguration* configuration)
    : m_configuration(configuration)
{
}

Vtl15CssR35msPoint_Entire::~Vtl15CssR35msPoint_Entire() = default;

int Vtl15CssR35msPoint_Entire::size() const
{
    return kSizeBytes;
}

Status Vtl15CssR35msPoint_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_configuration))
        return Status_ArgumentInvalid;
    QByteArray bytes;
    Status status = writeName(bytes);
    if (status == Status_Ok)
        status = writeFixedHead(bytes);
    if (status == Status_Ok)
        status = writeRegistrationIntervals(bytes);
    if (status == Status_Ok)
        status = writePretriggers(bytes);
    if (status == Status_Ok)
        status = writeConfigurationFlags(bytes);
    if (status == Status_Ok)
        status = writeCurrentZeroing(bytes);
    if (status == Status_Ok)
        status = writeHarmonics(bytes);
    if (status == Status_Ok)
        status = writeGroups(bytes);
    if (status != Status_Ok)
        return status;
    if (bytes.size() != size())
        return sizeMismatch(bytes.size(), size());
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msPoint_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != size())
        return sizeMismatch(input.size(), size());
    if (missingRecord(m_configuration))
        return Status_ArgumentInvalid;
    int offset = 0;
    Status status = readName(input, offset);
    if (status == Status_Ok)
        status = readFixedHead(input, offset);
    if (status == Status_Ok)
        status = readRegistrationIntervals(input, offset);
    if (status == Status_Ok)
        status = readPretriggers(input, offset);
    if (status == Status_Ok)
        status = readConfigurationFlags(input, offset);
    if (status == Status_Ok)
        status = readCurrentZeroing(input, offset);
    if (status == Status_Ok)
        status = readHarmonics(input, offset);
    if (status == Status_Ok)
        status = readGroups(input, offset);
    if (status != Status_Ok)
        return status;
    if (offset != input.size())
        return Status_SizeInvalid;
    return Status_Ok;
}

Status Vtl15CssR35msPoint_Entire::writeFixedHead(QByteArray& output)
{
    Config& config = *m_configuration;
    float voltage = config.nominalVoltage();
    Status status = Vtl15CssmgFloat(&voltage).appendTo(output);
    if (status == Status_Ok)
        status = appendCode(kFrequencyCodes, config.nominalFrequency(), output);
    if (status == Status_Ok)
        status = appendCode(kMainsCodes, config.mainsType(), output);
    if (status != Status_Ok)
        return status;
    // A clamps value without a code goes out as "no clamps", so this section never fails.
    for (const Wire wire : kClampsWires)
        output.append(static_cast<char>(CommonRepresentations::validClamp(config.clamps(wire))));
    for (const Wire wire : kVoltageTransducerWires) {
        Vtl15CmsR35Transducer transducer = config.transducer(Config::ValueKind_Voltage, wire);
        status = writeWith<Vtl15CssR35msTransducer_Entire>(&transducer, output);
        if (status != Status_Ok)
            return status;
    }
    for (const Wire wire : kCurrentTransducerWires) {
        Vtl15CmsR35Transducer transducer = config.transducer(Config::ValueKind_Current, wire);
        status = writeWith<Vtl15CssR35msTransducer_Entire>(&transducer, output);
        if (status != Status_Ok)
            return status;
    }
    for (const Config::ValueKind kind : kAveragingKinds) {
        status = appendCode(averagingTable(kind), config.averagingTime(kind), output);
        if (status != Status_Ok)
            return status;
    }
    for (const Config::ValueKind kind : kHysteresisKinds) {
        float hysteresis = config.hysteresis(kind);
        status =
            Vtl15CssmgFloat16(&hysteresis, kHysteresisFactor, kHysteresisRounding).appendTo(output);
        if (status != Status_Ok)
            return status;
    }
    return appendCode(kStartModeCodes, config.startMode(), output);
}

Status Vtl15CssR35msPoint_Entire::readFixedHead(const QByteArray& input, int& offset)
{
    Config& config = *m_configuration;
    float voltage = 0.0f;
    Status status = readWith<Vtl15CssmgFloat>(&voltage, input, offset, Vtl15CssmgFloat::kSizeBytes);
    if (status != Status_Ok)
        return status;
    config.setNominalVoltage(voltage);
    Frequency frequency = Frequency_50Hz;
    status = takeCode(kFrequencyCodes, input, offset, frequency);
    if (status != Status_Ok)
        return status;
    config.setNominalFrequency(frequency);
    Mains mains = Mains_SinglePhase;
    status = takeCode(kMainsCodes, input, offset, mains);
    if (status != Status_Ok)
        return status;
    config.setMainsType(mains);
    if (input.size() - offset < int(kClampsWires.size()))
        return Status_SizeInvalid;
    for (const Wire wire : kClampsWires) {
        const auto code = static_cast<unsigned char>(input.at(offset++));
        config.setClamps(wire, static_cast<Clamps>(CommonRepresentations::validClamp(code)));
    }
    for (const Wire wire : kVoltageTransducerWires) {
        Vtl15CmsR35Transducer transducer;
        status = readWith<Vtl15CssR35msTransducer_Entire>(
            &transducer, input, offset, Vtl15CssR35msTransducer_Entire::kSizeBytes);
        if (status != Status_Ok)
            return status;
        config.setTransducer(Config::ValueKind_Voltage, wire, transducer);
    }
    for (const Wire wire : kCurrentTransducerWires) {
        Vtl15CmsR35Transducer transducer;
        status = readWith<Vtl15CssR35msTransducer_Entire>(
            &transducer, input, offset, Vtl15CssR35msTransducer_Entire::kSizeBytes);
        if (status != Status_Ok)
            return status;
        config.setTransducer(Config::ValueKind_Current, wire, transducer);
    }
    for (const Config::ValueKind kind : kAveragingKinds) {
        Averaging averaging = Averaging_Undefined;
        status = takeCode(averagingTable(kind), input, offset, averaging);
        if (status != Status_Ok)
            return status;
        config.setAveragingTime(kind, averaging);
    }
    for (const Config::ValueKind kind : kHysteresisKinds) {
        float hysteresis = 0.0f;
        if (offset < 0 || input.size() - offset < Vtl15CssmgFloat16::kSizeBytes)
            return Status_SizeInvalid;
        status = Vtl15CssmgFloat16(&hysteresis, kHysteresisFactor, kHysteresisRounding)
                     .deserialize(input.mid(offset, Vtl15CssmgFloat16::kSizeBytes));
        if (status != Status_Ok)
            return status;
        offset += Vtl15CssmgFloat16::kSizeBytes;
        config.setHysteresis(kind, hysteresis);
    }
    StartMode mode = StartMode_Immediately;
    status = takeCode(kStartModeCodes, input, offset, mode);
    if (status == Status_Ok)
        config.setStartMode(mode);
    return status;
}

Status Vtl15CssR35msPoint_Entire::writePretriggers(QByteArray& output)
{
    for (const Config::ValueKind kind : kPretriggerKinds) {
        Vtl15CmsR35Pretrigger pretrigger = m_configuration->pretrigger(kind);
        const Status status = writeWith<Vtl15CssR35msPretrigger_Entire>(&pretrigger, output);
        if (status != Status_Ok)
            return status;
    }
    return Status_Ok;
}

Status Vtl15CssR35msPoint_Entire::readPretriggers(const QByteArray& input, int& offset)
{
    for (const Config::ValueKind kind : kPretriggerKinds) {
        Vtl15CmsR35Pretrigger pretrigger;
        const Status status = readWith<Vtl15CssR35msPretrigger_Entire>(
            &pretrigger, input, offset, Vtl15CssR35msPretrigger_Entire::kSizeBytes);
        if (status != Status_Ok)
            return status;
        m_configuration->setPretrigger(kind, pretrigger);
    }
    return Status_Ok;
}

Status Vtl15CssR35msPoint_Entire::writeName(QByteArray& output)
{
    return writeNameOfWidth(output, kNameWidthBytes);
}

Status Vtl15CssR35msPoint_Entire::readName(const QByteArray& input, int& offset)
{
    return readNameOfWidth(input, offset, kNameWidthBytes);
}

Status Vtl15CssR35msPoint_Entire::writeNameOfWidth(QByteArray& output, int widthBytes)
{
    QString name = m_configuration->pointName();
    return Vtl15CssmgFixedWidthText(&name, widthBytes).appendTo(output);
}

Status Vtl15CssR35msPoint_Entire::readNameOfWidth(const QByteArray& input, int& offset,
                                                  int widthBytes)
{
    if (offset < 0 || widthBytes > input.size() - offset)
        return Status_SizeInvalid;
    QString name;
    const Status status =
        Vtl15CssmgFixedWidthText(&name, widthBytes).deserialize(input.mid(offset, widthBytes));
    if (status != Status_Ok)
        return status;
    offset += widthBytes;
    m_configuration->setPointName(name);
    return Status_Ok;
}

Status Vtl15CssR35msPoint_Entire::writeRegistrationIntervals(QByteArray& output)
{
    QByteArray bytes;
    for (const auto number : kIntervalNumbers) {
        Vtl15CmsTimeInterval interval = m_configuration->registrationInterval(number);
        const Status status =
            writeWith<Vtl15CssR35msTimeInterval_SecondsResolution>(&interval, bytes);
        if (status != Status_Ok)
            return status;
    }
    output.append(bytes);
    return Status_Ok;
}

Status Vtl15CssR35msPoint_Entire::readRegistrationIntervals(const QByteArray& input, int& offset)
{
    for (const auto number : kIntervalNumbers) {
        Vtl15CmsTimeInterval interval;
        const Status status = readWith<Vtl15CssR35msTimeInterval_SecondsResolution>(
            &interval, input, offset, Vtl15CssR35msTimeInterval_SecondsResolution::kSizeBytes);
        if (status != Status_Ok)
            return status;
        m_configuration->setRegistrationInterval(number, interval);
    }
    return Status_Ok;
}

Status Vtl15CssR35msPoint_Entire::skipRegistrationIntervals(const QByteArray& input, int& offset)
{
    const int size =
        int(kIntervalNumbers.size()) * Vtl15CssR35msTimeInterval_SecondsResolution::kSizeBytes;
    if (offset < 0 || size > input.size() - offset)
        return Status_SizeInvalid;
    offset += size;
    return Status_Ok;
}

Status Vtl15CssR35msPoint_Entire::writeWideFlags(QByteArray& output)
{
    return writeWith<Vtl15CssR35v6msConfigurationFlags_Entire>(
        &m_configuration->configurationFlags(), output);
}

Status Vtl15CssR35msPoint_Entire::readWideFlags(const QByteArray& input, int& offset)
{
    return readWith<Vtl15CssR35v6msConfigurationFlags_Entire>(
        &m_configuration->configurationFlags(), input, offset,
        Vtl15CssR35v6msConfigurationFlags_Entire::kSizeBytes);
}

Status Vtl15CssR35msPoint_Entire::writeConfigurationFlags(QByteArray& output)
{
    return writeWith<Vtl15CssR35msConfigurationFlags_Entire>(&m_configuration->configurationFlags(),
                                                             output);
}

Status Vtl15CssR35msPoint_Entire::readConfigurationFlags(const QByteArray& input, int& offset)
{
    return readWith<Vtl15CssR35msConfigurationFlags_Entire>(
        &m_configuration->configurationFlags(), input, offset,
        Vtl15CssR35msConfigurationFlags_Entire::kSizeBytes);
}

Status Vtl15CssR35msPoint_Entire::writeCurrentZeroing(QByteArray&)
{
    return Status_Ok;
}

Status Vtl15CssR35msPoint_Entire::readCurrentZeroing(const QByteArray&, int&)
{
    return Status_Ok;
}

Status Vtl15CssR35msPoint_Entire::writeHarmonics(QByteArray&)
{
    return Status_Ok;
}

Status Vtl15CssR35msPoint_Entire::readHarmonics(const QByteArray&, int&)
{
    return Status_Ok;
}

Status Vtl15CssR35msPoint_Entire::writeGroups(QByteArray& output)
{
    return writeWith<Vtl15CssR35msGroups_Entire>(&m_configuration->groups(), output);
}

Status Vtl15CssR35msPoint_Entire::readGroups(const QByteArray& input, int& offset)
{
    return readWith<Vtl15CssR35msGroups_Entire>(&m_configuration->groups(), input, offset,
                                                Vtl15CssR35msGroups_Entire::kSizeBytes);
}

Status Vtl15CssR35msPoint_Entire::writeZeroing(QByteArray& output)
{
    Vtl15CmsR35CurrentZeroing zeroing = m_configuration->currentZeroing();
    return writeWith<Vtl15CssR35v2msCurrentZeroing_Entire>(&zeroing, output);
}

Status Vtl15CssR35msPoint_Entire::readZeroing(const QByteArray& input, int& offset)
{
    Vtl15CmsR35CurrentZeroing zeroing;
    const Status status = readWith<Vtl15CssR35v2msCurrentZeroing_Entire>(
        &zeroing, input, offset, Vtl15CssR35v2msCurrentZeroing_Entire::kSizeBytes);
    if (status == Status_Ok)
        m_configuration->setCurrentZeroing(zeroing);
    return status;
}

Status Vtl15CssR35msPoint_Entire::writeHarmonicsCode(QByteArray& output)
{
    return appendCode(kHarmonicsCodes, m_configuration->harmonics(), output);
}

Status Vtl15CssR35msPoint_Entire::readHarmonicsCode(const QByteArray& input, int& offset)
{
    Harmonics harmonics = Harmonics_50;
    const Status status = takeCode(kHarmonicsCodes, input, offset, harmonics);
    if (status == Status_Ok)
        m_configuration->setHarmonics(harmonics);
    return status;
}

} // namespace Vtl15
