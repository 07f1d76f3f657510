/*
 * Translates a measurement point's recording configuration to and from a fixed-length binary
 * frame. Writing copies the bound point into an intermediate data object, scalar fields first and
 * groups second, and has that object turned into bytes. Reading checks length and revision, has
 * the bytes turned into a data object and builds a fresh configuration from it. Tables of member
 * pointers drive both directions, so one row describes a field for writing and reading alike. A
 * missing point or a refused frame is reported as std::out_of_range, and the caller's output or
 * the bound point changes only after the conversion has succeeded.
 */
#include "PQCFrameInterpreter.h"

#include "GroupMaxTime.h"
#include "GroupTDD.h"
#include "OqtRecordingConfigurationData.h"
#include "PqcFrames.h"
#include "PqcV8FileInterpreter.h"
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

#include <QtCore/QDateTime>
#include <QtCore/QLoggingCategory>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vtl {

namespace {

// The default threshold is warning level, so the refusals and name cuts logged with qCDebug stay
// silent until a logging rule enables them, while the warning about a group not written shows by
// default.
Q_LOGGING_CATEGORY(lcFrames, "vtl.engines.frames", QtWarningMsg)

using namespace Vtl15;
using OqtCommunication::IOqtRecordingConfigurationData;
using OqtCommunication::ParameterFlags;
using OqtCommunication::ScheduleDateTime;
using Data = IOqtRecordingConfigurationData;
using Config = OqtMeterRecordingConfiguration;
using C = Vtl15CmsR35Consts;

// Raised by checkFrameLength for the byte count of the input. An unknown revision byte gets a
// message of its own.
const char* const kWrongLengthText =
    "Asked to deserialiize frame with version different than v8 or v9";
// Shared by serialize and deserialize, which both refuse to work on a null point.
const char* const kNoRecordText = "No measurement point bound to the frame interpreter";

// Unsigned 64-bit, so that dividing a nanosecond count by it drops the fraction of a second and
// leaves whole seconds.
constexpr quint64 kNanosecondsPerSecond = 1000000000ull;
// The width of the frame's name field.
constexpr int kNameFieldBytes = 256;
// The frame holds RVC values as whole hundredths: 3.25 is stored as 325 and divided by the same
// factor on reading.
constexpr float kRvcScale = 100.0f;
// The largest magnitude whose truncation still fits a 64-bit integer.
constexpr double kTruncationLimit = 9.2e18;

// The frame length each revision's layout needs; a shorter input must not reach its reader.
struct RevisionSize
{
    // Compared with the first byte of the input.
    std::uint8_t revision;
    std::size_t bytes;
};
// A revision that is not listed here is refused by checkFrameLength, so support for a further
// layout needs a row in this table as well as a reader.
constexpr std::array<RevisionSize, 4> kRevisionSizes = {{
    {OqtCommunication::kFrameRevision5, OqtCommunication::kFrameSizeV5Bytes},
    {OqtCommunication::kFrameRevision7, OqtCommunication::kFrameSizeV7Bytes},
    {OqtCommunication::kFrameRevision8, OqtCommunication::kFrameSizeV8Bytes},
    {OqtCommunication::kFrameRevision9, OqtCommunication::kFrameSizeV9Bytes},
}};

// Runs one step of the frame layer and passes any failure on as std::out_of_range, the type the
// callers catch: the frame layer also raises std::invalid_argument (start mode codes) and
// std::runtime_error, which would otherwise end the program in a caller that only expects the
// first.
template <typename Step>
auto asOutOfRange(Step&& step) -> decltype(step())
{
    // The step's own result is returned unchanged, so a caller can initialise a const local
    // straight from the call.
    try {
        return step();
    } catch (const std::out_of_range&) {
        // Rethrown as it is, which keeps the original object. This handler has to stand before the
        // std::exception one, whose type is a base of std::out_of_range and would otherwise take
        // the exception and rebuild it.
        throw;
    } catch (const std::exception& failure) {
        // The message survives but the original type is lost. Failures such as std::bad_alloc also
        // derive from std::exception and so arrive here too.
        throw std::out_of_range(failure.what());
    } catch (...) {
        // Reached for thrown objects that do not derive from std::exception and so offer no
        // message to pass on.
        throw std::out_of_range("Unexpected failure in the recording configuration frame layer");
    }
}

// The value truncated toward zero to an integer, reduced to its low 16 bits. NaN, infinities and
// magnitudes beyond any integer give 0 (a plain cast would be undefined for them).
std::uint16_t low16OfTruncated(float value)
{
    // The comparison is made in double because the limit has no exact float form. The limit lies
    // just below 2^63, about 9.223e18, so whatever passes can be cast to qint64.
    if (!std::isfinite(value) || std::fabs(double(value)) >= kTruncationLimit)
        return 0;
    // The cast goes through the signed type first, since converting a negative float directly to
    // an unsigned integer is undefined. For example -1.5 truncates to -1 and gives 0xFFFF, while
    // 65537.9 truncates to 65537 and gives 1.
    return static_cast<std::uint16_t>(static_cast<quint64>(static_cast<qint64>(value)) & 0xFFFFu);
}

std::uint16_t rvcCodeOf(float value)
{
    // Rounding comes before the truncating cast, so the nearest hundredth is stored: 3.257 scales
    // to 325.7, becomes 326 and reads back as 3.26. Without it the same value would be stored as
    // 325.
    return low16OfTruncated(roundHalfAway(value * kRvcScale));
}

float rvcValueOf(int code)
{
    // The int parameter takes both the signed first code and the unsigned second one without
    // changing their value, so -150 gives -1.5 and 65000 gives 650.
    return float(code) / kRvcScale;
}

ParameterFlags frameFlagsOf(const Vtl15CmsR35ParameterConfig& config)
{
    // The arguments are positional and several neighbours are plain booleans, so a swapped pair
    // would compile unnoticed. The order has to match what parameterConfigOf reads back. The last
    // argument is written as 0 and has no counterpart in the parameter configuration.
    return ParameterFlags(
        config.registerEvents(), config.logEventWaveforms(), config.logAverageWaveforms(),
        static_cast<OqtCommunication::RegistrationThresholdValues>(config.thresholdValue()),
        config.registerInstantaneous(), config.registerAverage(), config.registerMaximum(),
        config.registerMinimum(),
        static_cast<OqtCommunication::HarmonicsBase>(config.measurementBase()), 0);
}

Vtl15CmsR35ParameterConfig parameterConfigOf(const ParameterFlags& flags)
{
    // Inverse of frameFlagsOf. The two enumerations become quint8 codes again, and the tenth value
    // of the flags is left behind.
    return Vtl15CmsR35ParameterConfig(
        flags.registerEvents(), flags.logEventWaveforms(), flags.logAverageWaveforms(),
        static_cast<quint8>(flags.thresholdValue()), flags.registerInstantaneous(),
        flags.registerAverage(), flags.registerMaximum(), flags.registerMinimum(),
        static_cast<quint8>(flags.measurementBase()));
}

// The UTF-8 form of the point name, shortened at a character boundary to what the name field
// holds: the frame writer cuts at a byte count, which could split a character and leave the
// analyzer an invalid name.
std::string frameNameOf(const QString& name)
{
    // The limit counts bytes, not characters, so the length is measured on the UTF-8 form: 200
    // two-byte characters take 400 bytes and are cut to 128 characters.
    QByteArray utf8 = name.toUtf8();
    if (utf8.size() > kNameFieldBytes) {
        int cut = kNameFieldBytes;
        // Bytes of the form 10xxxxxx continue a character, so the cut moves back until it stands
        // on a byte that starts one. If a two-byte character occupies bytes 255 and 256, the cut
        // goes from 256 to 255 and the whole character is dropped. Index 256 exists because the
        // size is greater than 256 here.
        while (cut > 0 && (static_cast<unsigned char>(utf8.at(cut)) & 0xC0u) == 0x80u)
            --cut;
        qCDebug(lcFrames) << "point name shortened from" << utf8.size() << "to" << cut << "bytes";
        utf8.truncate(cut);
    }
    return utf8.toStdString();
}

// The calendar fields of the moment's whole seconds as UTC, the count taken as an unsigned
// 32-bit number of seconds since 1970; bit 15 of the year word is set when the boundary is off.
// No moment (a frame's all-zero stamp reads as none) gives the all-zero stamp back.
ScheduleDateTime frameStampOf(const Vtl15CmtDateTime& moment, bool enabled)
{
    // The enable flag is stored even without a moment, so whether the boundary is on survives when
    // its date does not.
    if (!moment.isValid()) {
        ScheduleDateTime none;
        none.setFlagClear(enabled);
        return none;
    }
    // The fraction of a second is dropped, not rounded: 1500000000900000000 ns gives 1500000000 s,
    // which is 2017-07-14 02:40:00 UTC. The cast to 32 bits makes counts above 4294967295 wrap
    // around.
    const auto seconds = static_cast<quint32>(moment.nanoseconds() / kNanosecondsPerSecond);
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
    const QDate date = utc.date();
    const QTime time = utc.time();
    ScheduleDateTime stamp(
        static_cast<std::uint16_t>(date.year()), static_cast<std::uint8_t>(date.month()),
        static_cast<std::uint8_t>(date.day()), static_cast<std::uint8_t>(time.hour()),
        static_cast<std::uint8_t>(time.minute()), static_cast<std::uint8_t>(time.second()));
    // Set after construction because the constructor receives the calendar fields alone, and the
    // flag shares the year word with them.
    stamp.setFlagClear(enabled);
    return stamp;
}

// --- Scalar field tables -------------------------------------------------------------------

struct ClampsField
{
    // Selects the clamp entry in the configuration; the two member pointers below reach the
    // matching field of the frame data. The setter serves writeScalars and the getter serves
    // readScalars.
    Wire wire;
    std::uint8_t (Data::*get)() const;
    void (Data::*set)(const std::uint8_t&);
};
// The accessors in a column share one signature, so the compiler cannot notice a row whose getter
// and setter belong to different wires. The same holds for the other tables below.
const std::array<ClampsField, 4> kClampsFields = {{
    {Wire_L1, &Data::clampsI1, &Data::setClampsI1},
    {Wire_L2, &Data::clampsI2, &Data::setClampsI2},
    {Wire_L3, &Data::clampsI3, &Data::setClampsI3},
    {Wire_N, &Data::clampsN, &Data::setClampsN},
}};

// One ratio of the configuration, spread over two frame fields. The value kind and the wire
// together form the key, because voltage and current use the same wires.
struct TransducerField
{
    Config::ValueKind kind;
    Wire wire;
    float (Data::*primary)() const;
    void (Data::*setPrimary)(const float&);
    float (Data::*secondary)() const;
    void (Data::*setSecondary)(const float&);
};
// The fourth entry differs between the kinds: voltage uses Wire_PE with the Npe fields, current
// uses Wire_N with the N fields.
const std::array<TransducerField, 8> kTransducerFields = {{
    {Config::ValueKind_Voltage, Wire_L1, &Data::voltageTransducerL1Primary,
     &Data::setVoltageTransducerL1Primary, &Data::voltageTransducerL1Secondary,
     &Data::setVoltageTransducerL1Secondary},
    {Config::ValueKind_Voltage, Wire_L2, &Data::voltageTransducerL2Primary,
     &Data::setVoltageTransducerL2Primary, &Data::voltageTransducerL2Secondary,
     &Data::setVoltageTransducerL2Secondary},
    {Config::ValueKind_Voltage, Wire_L3, &Data::voltageTransducerL3Primary,
     &Data::setVoltageTransducerL3Primary, &Data::voltageTransducerL3Secondary,
     &Data::setVoltageTransducerL3Secondary},
    {Config::ValueKind_Voltage, Wire_PE, &Data::voltageTransducerNpePrimary,
     &Data::setVoltageTransducerNpePrimary, &Data::voltageTransducerNpeSecondary,
     &Data::setVoltageTransducerNpeSecondary},
    {Config::ValueKind_Current, Wire_L1, &Data::currentTransducerI1Primary,
     &Data::setCurrentTransducerI1Primary, &Data::currentTransducerI1Secondary,
     &Data::setCurrentTransducerI1Secondary},
    {Config::ValueKind_Current, Wire_L2, &Data::currentTransducerI2Primary,
     &Data::setCurrentTransducerI2Primary, &Data::currentTransducerI2Secondary,
     &Data::setCurrentTransducerI2Secondary},
    {Config::ValueKind_Current, Wire_L3, &Data::currentTransducerI3Primary,
     &Data::setCurrentTransducerI3Primary, &Data::currentTransducerI3Secondary,
     &Data::setCurrentTransducerI3Secondary},
    {Config::ValueKind_Current, Wire_N, &Data::currentTransducerNPrimary,
     &Data::setCurrentTransducerNPrimary, &Data::currentTransducerNSecondary,
     &Data::setCurrentTransducerNSecondary},
}};

// Averaging times travel as one-byte codes, which readScalars casts back to the Averaging
// enumeration.
struct AveragingField
{
    Config::ValueKind kind;
    std::uint8_t (Data::*get)() const;
    void (Data::*set)(const std::uint8_t&);
};
const std::array<AveragingField, 3> kAveragingFields = {{
    {Config::ValueKind_General, &Data::averagingTimeGeneral, &Data::setAveragingTimeGeneral},
    {Config::ValueKind_Voltage, &Data::averagingTimeVoltage, &Data::setAveragingTimeVoltage},
    {Config::ValueKind_Current, &Data::averagingTimeCurrent, &Data::setAveragingTimeCurrent},
}};

// The frame keeps hysteresis as a 16-bit whole number while the configuration holds a float, so
// writing goes through low16OfTruncated and loses the fraction.
struct HysteresisField
{
    Config::ValueKind kind;
    std::uint16_t (Data::*get)() const;
    void (Data::*set)(const std::uint16_t&);
};
// Voltage and current share one hysteresis value here, unlike the averaging times, where they have
// an entry each.
const std::array<HysteresisField, 2> kHysteresisFields = {{
    {Config::ValueKind_VoltageCurrent, &Data::hysteresisVoltageCurrent,
     &Data::setHysteresisVoltageCurrent},
    {Config::ValueKind_General, &Data::hysteresisGeneral, &Data::setHysteresisGeneral},
}};

// The two boundaries of one registration interval. The enabled state of each boundary has no field
// of its own but travels inside its stamp.
struct IntervalField
{
    Vtl15CmgR35Consts::RegIntervalNumber number;
    ScheduleDateTime (Data::*start)() const;
    void (Data::*setStart)(const ScheduleDateTime&);
    ScheduleDateTime (Data::*stop)() const;
    void (Data::*setStop)(const ScheduleDateTime&);
};
// Interval 1 has a second use on reading: in inrush mode readScalars also takes the start time
// span from its start stamp.
const std::array<IntervalField, 4> kIntervalFields = {{
    {Vtl15CmgR35Consts::RegIntervalNumber_1, &Data::interval1Start, &Data::setInterval1Start,
     &Data::interval1End, &Data::setInterval1End},
    {Vtl15CmgR35Consts::RegIntervalNumber_2, &Data::interval2Start, &Data::setInterval2Start,
     &Data::interval2End, &Data::setInterval2End},
    {Vtl15CmgR35Consts::RegIntervalNumber_3, &Data::interval3Start, &Data::setInterval3Start,
     &Data::interval3End, &Data::setInterval3End},
    {Vtl15CmgR35Consts::RegIntervalNumber_4, &Data::interval4Start, &Data::setInterval4Start,
     &Data::interval4End, &Data::setInterval4End},
}};

// A pair of periods around the trigger, held by the frame in fields named First and Second: the
// first is the period before, the second the period after.
struct PretriggerField
{
    Config::ValueKind kind;
    std::uint16_t (Data::*before)() const;
    void (Data::*setBefore)(const std::uint16_t&);
    std::uint16_t (Data::*after)() const;
    void (Data::*setAfter)(const std::uint16_t&);
};
const std::array<PretriggerField, 2> kPretriggerFields = {{
    {Config::ValueKind_Waveforms, &Data::pretriggerWaveformsFirst,
     &Data::setPretriggerWaveformsFirst, &Data::pretriggerWaveformsSecond,
     &Data::setPretriggerWaveformsSecond},
    {Config::ValueKind_Rms, &Data::pretriggerRmsFirst, &Data::setPretriggerRmsFirst,
     &Data::pretriggerRmsSecond, &Data::setPretriggerRmsSecond},
}};

// --- Group tables: which frame record carries each group identifier --------------------------

template <typename Record>
struct GroupField
{
    // Key for the lookup in the group list. The class found under it must match the Group type
    // that forEachGroupTable pairs with the table, or the row is skipped.
    int id;
    // Returns the record by value, so changes made to the result reach the frame data only through
    // the setter below.
    Record (Data::*get)() const;
    void (Data::*set)(const Record&);
};

using OqtCommunication::ControlSignalGroupSettings;
using OqtCommunication::CurrentGroupSettings;
using OqtCommunication::FourQuadrantGroupSettings;
using OqtCommunication::FourValueGroupSettings;
using OqtCommunication::GroupSettings;
using OqtCommunication::HarmonicsGroupSettings;
using OqtCommunication::InterharmonicsGroupSettings;
using OqtCommunication::MaxGroupSettings;
using OqtCommunication::MinMaxExtendedGroupSettings;
using OqtCommunication::MinMaxGroupSettings;
using OqtCommunication::PairGroupSettings;
using OqtCommunication::RvcGroupSettings;
using OqtCommunication::TddGroupSettings;
using OqtCommunication::TransientsGroupSettings;
using OqtCommunication::VoltageGroupSettings;
using OqtCommunication::WaveshapeGroupSettings;

// Groups of class Vtl15CmsR35GroupMinMax.
const std::array<GroupField<MinMaxGroupSettings>, 11> kMinMaxGroups = {{
    {C::GroupId_2_CF_Voltage, &Data::groupCrestFactorVoltage, &Data::setGroupCrestFactorVoltage},
    {C::GroupId_3_CF_Current, &Data::groupCrestFactorCurrent, &Data::setGroupCrestFactorCurrent},
    {C::GroupId_4_Frequency, &Data::groupFrequency, &Data::setGroupFrequency},
    {C::GroupId_5_Power_P, &Data::groupPowerP, &Data::setGroupPowerP},
    {C::GroupId_6_Power_Q, &Data::groupPowerQ, &Data::setGroupPowerQ},
    {C::GroupId_7_Power_S, &Data::groupPowerS, &Data::setGroupPowerS},
    {C::GroupId_8_Power_D, &Data::groupPowerD, &Data::setGroupPowerD},
    {C::GroupId_9_DPF, &Data::groupDpf, &Data::setGroupDpf},
    {C::GroupId_10_PF, &Data::groupPf, &Data::setGroupPf},
    {C::GroupId_11_tgPhi, &Data::groupTgPhi, &Data::setGroupTgPhi},
    {C::GroupId_Unnamed23, &Data::groupId23, &Data::setGroupId23},
}};

// These use the same frame record as kMinMaxGroups but another group class, one that holds two
// thresholds in place of a range. They need their own table because a table is visited with a
// single class.
const std::array<GroupField<MinMaxGroupSettings>, 2> kEnergyGroups = {{
    {C::GroupId_12_Energy_Ep, &Data::groupEnergyEp, &Data::setGroupEnergyEp},
    {C::GroupId_13_Energy_Eq, &Data::groupEnergyEq, &Data::setGroupEnergyEq},
}};

// Kept apart from the energy table for the same reason: the record type is equal, but the group
// class has its own threshold type.
const std::array<GroupField<MinMaxGroupSettings>, 1> kTemperatureGroups = {{
    {C::GroupId_36_Temperature, &Data::groupTemperature, &Data::setGroupTemperature},
}};

// Groups of class Vtl15CmsR35GroupMax.
const std::array<GroupField<MaxGroupSettings>, 11> kMaxGroups = {{
    {C::GroupId_14_Energy_Es, &Data::groupEnergyEs, &Data::setGroupEnergyEs},
    {C::GroupId_22_THD_Voltage, &Data::groupThdVoltage, &Data::setGroupThdVoltage},
    {C::GroupId_23_THD_Current, &Data::groupThdCurrent, &Data::setGroupThdCurrent},
    {C::GroupId_24_K, &Data::groupKFactor, &Data::setGroupKFactor},
    {C::GroupId_25_Asymmetry_Voltage, &Data::groupAsymmetryVoltage,
     &Data::setGroupAsymmetryVoltage},
    {C::GroupId_26_Asymmetry_Current, &Data::groupAsymmetryCurrent,
     &Data::setGroupAsymmetryCurrent},
    {C::GroupId_27_Pst, &Data::groupPst, &Data::setGroupPst},
    {C::GroupId_28_Plt, &Data::groupPlt, &Data::setGroupPlt},
    {C::GroupId_31_TID_Voltage, &Data::groupTidVoltage, &Data::setGroupTidVoltage},
    {C::GroupId_32_TID_Current, &Data::groupTidCurrent, &Data::setGroupTidCurrent},
    {C::GroupId_50_PhaseJump, &Data::groupPhaseJump, &Data::setGroupPhaseJump},
}};

// The record holds a row of threshold values, copied by writeThresholds and readThresholds.
const std::array<GroupField<HarmonicsGroupSettings>, 2> kHarmonicsGroups = {{
    {C::GroupId_15_Harmonics_Voltage, &Data::groupHarmonicsVoltage,
     &Data::setGroupHarmonicsVoltage},
    {C::GroupId_16_Harmonics_Current, &Data::groupHarmonicsCurrent,
     &Data::setGroupHarmonicsCurrent},
}};

const std::array<GroupField<InterharmonicsGroupSettings>, 2> kInterharmonicsGroups = {{
    {C::GroupId_29_Interharmonics_Voltage, &Data::groupInterharmonicsVoltage,
     &Data::setGroupInterharmonicsVoltage},
    {C::GroupId_30_Interharmonics_Current, &Data::groupInterharmonicsCurrent,
     &Data::setGroupInterharmonicsCurrent},
}};

// Groups that carry their parameter configuration only.
const std::array<GroupField<GroupSettings>, 4> kBaseGroups = {{
    {C::GroupId_17_Harmonics_Angle, &Data::groupHarmonicsAngle, &Data::setGroupHarmonicsAngle},
    {C::GroupId_18_Harmonics_Power_P, &Data::groupHarmonicsPowerP, &Data::setGroupHarmonicsPowerP},
    {C::GroupId_19_Harmonics_Power_Q, &Data::groupHarmonicsPowerQ, &Data::setGroupHarmonicsPowerQ},
    {C::GroupId_52_Phasor, &Data::groupPhasor, &Data::setGroupPhasor},
}};

// Vtl15CmsR35GroupMinMaxMultiple groups with two ranges.
const std::array<GroupField<MinMaxExtendedGroupSettings>, 4> kTwoRangeGroups = {{
    {C::GroupId_Unnamed22, &Data::groupId22, &Data::setGroupId22},
    {C::GroupId_39_Power_P_4Q, &Data::groupPowerP4q, &Data::setGroupPowerP4q},
    {C::GroupId_41_Power_S_4Q, &Data::groupPowerS4q, &Data::setGroupPowerS4q},
    {C::GroupId_42_Power_D_SN, &Data::groupPowerDSn, &Data::setGroupPowerDSn},
}};

// Vtl15CmsR35GroupMinMaxMultiple groups with four ranges.
const std::array<GroupField<FourQuadrantGroupSettings>, 4> kFourRangeGroups = {{
    {C::GroupId_40_Power_Q_4Q, &Data::groupPowerQ4q, &Data::setGroupPowerQ4q},
    {C::GroupId_43_DPF_4Q, &Data::groupDpf4q, &Data::setGroupDpf4q},
    {C::GroupId_44_PF_4Q, &Data::groupPf4q, &Data::setGroupPf4q},
    {C::GroupId_45_tgPhi_4Q, &Data::groupTgPhi4q, &Data::setGroupTgPhi4q},
}};

// Both signals use the same record layout and differ only in the accessors that pick their place
// in the frame data.
const std::array<GroupField<ControlSignalGroupSettings>, 2> kControlSignalGroups = {{
    {C::GroupId_33_ControlSignal_MS1, &Data::groupControlSignal1, &Data::setGroupControlSignal1},
    {C::GroupId_34_ControlSignal_MS2, &Data::groupControlSignal2, &Data::setGroupControlSignal2},
}};

// --- Group conversions: one pair per group class -------------------------------------------

Vtl15CmsR35ValueRange rangeOf(float minimum, float maximum)
{
    return Vtl15CmsR35ValueRange(minimum, maximum);
}

// The overload is chosen by group class and record type together, so writeGroup and readGroup
// compile for a new kind only once it has such a pair. Both halves of a pair must use the same
// record fields, or a configuration would come back changed after a write and a read.
void writeValues(const Vtl15CmsR35GroupMinMax& group, MinMaxGroupSettings& record)
{
    record.setMinimum(group.range().minimum());
    record.setMaximum(group.range().maximum());
}
void readValues(const MinMaxGroupSettings& record, Vtl15CmsR35GroupMinMax& group)
{
    group.setRange(rangeOf(record.minimum(), record.maximum()));
}

void writeValues(const Vtl15CmsR35GroupEnergy& group, MinMaxGroupSettings& record)
{
    // The record's minimum and maximum fields serve as plain storage here: the first threshold
    // goes to the minimum and the second to the maximum, with no ordering between them enforced.
    record.setMinimum(group.thresholds().first());
    record.setMaximum(group.thresholds().second());
}
void readValues(const MinMaxGroupSettings& record, Vtl15CmsR35GroupEnergy& group)
{
    group.setThresholds(Vtl15CmsR35EnergyThresholds(record.minimum(), record.maximum()));
}

void writeValues(const Vtl15CmsR35GroupTemperature& group, MinMaxGroupSettings& record)
{
    // Same use of the two fields as for energy; readValues below restores the thresholds in the
    // same order.
    record.setMinimum(group.thresholds().first());
    record.setMaximum(group.thresholds().second());
}
void readValues(const MinMaxGroupSettings& record, Vtl15CmsR35GroupTemperature& group)
{
    group.setThresholds(Vtl15CmsR35TemperatureThresholds(record.minimum(), record.maximum()));
}

void writeValues(const Vtl15CmsR35GroupMax& group, MaxGroupSettings& record)
{
    // A group of this class holds one value, and the record's maximum field carries it.
    record.setMaximum(group.value());
}
void readValues(const MaxGroupSettings& record, Vtl15CmsR35GroupMax& group)
{
    group.setValue(record.maximum());
}

template <typename Values>
void writeThresholds(const QVector<float>& thresholds, Values& frameValues)
{
    // Clearing first ensures that slots beyond the group's list hold 0 and not the record's
    // earlier content. With 3 thresholds and 5 slots, the last two become 0.
    std::fill(frameValues.begin(), frameValues.end(), 0.0f);
    // The smaller count bounds the copy on both sides: surplus thresholds are dropped, and a short
    // list is not read past its end.
    const std::size_t count = std::min(frameValues.size(), std::size_t(thresholds.size()));
    std::copy_n(thresholds.constBegin(), count, frameValues.begin());
}
template <typename Values>
QVector<float> readThresholds(const Values& frameValues)
{
    // Takes every slot of the frame, so a list that was shorter when written comes back at full
    // length with zeros at the end.
    return QVector<float>(frameValues.begin(), frameValues.end());
}

void writeValues(const Vtl15CmsR35GroupHarmonics& group, HarmonicsGroupSettings& record)
{
    // The values array is passed by reference, so the copy lands directly in the record.
    writeThresholds(group.thresholds().values(), record.values());
}
void readValues(const HarmonicsGroupSettings& record, Vtl15CmsR35GroupHarmonics& group)
{
    group.setThresholds(Vtl15CmsR35HarmonicsThresholds(readThresholds(record.values())));
}

void writeValues(const Vtl15CmsR35GroupInterharmonics& group, InterharmonicsGroupSettings& record)
{
    writeThresholds(group.thresholds().values(), record.values());
}
void readValues(const InterharmonicsGroupSettings& record, Vtl15CmsR35GroupInterharmonics& group)
{
    group.setThresholds(Vtl15CmsR35InterharmonicsThresholds(readThresholds(record.values())));
}

// Groups of kind Base carry their parameter flags only.
void writeValues(const Vtl15CmsR35GroupBase&, GroupSettings&) { }
// The empty bodies are needed so that writeGroup and readGroup also compile for kBaseGroups; the
// flags are handled there, before these calls.
void readValues(const GroupSettings&, Vtl15CmsR35GroupBase&) { }

void writeValues(const Vtl15CmsR35GroupMinMaxMultiple& group, MinMaxExtendedGroupSettings& record)
{
    // Reads ranges 0 and 1 of the group, which must therefore hold at least two.
    record.setMinimum(group.range(0).minimum());
    record.setMaximum(group.range(0).maximum());
    record.setMinimum2(group.range(1).minimum());
    record.setMaximum2(group.range(1).maximum());
}
void readValues(const MinMaxExtendedGroupSettings& record, Vtl15CmsR35GroupMinMaxMultiple& group)
{
    // Replaces the whole list, so the group holds exactly these two ranges after a read.
    group.setRanges({rangeOf(record.minimum(), record.maximum()),
                     rangeOf(record.minimum2(), record.maximum2())});
}

void writeValues(const Vtl15CmsR35GroupMinMaxMultiple& group, FourQuadrantGroupSettings& record)
{
    // The cast selects the two-range overload above for the first half of the record. Without it
    // the exact match would be this function itself, and the call would recurse without end.
    writeValues(group, static_cast<MinMaxExtendedGroupSettings&>(record));
    record.setMinimum3(group.range(2).minimum());
    record.setMaximum3(group.range(2).maximum());
    record.setMinimum4(group.range(3).minimum());
    record.setMaximum4(group.range(3).maximum());
}
void readValues(const FourQuadrantGroupSettings& record, Vtl15CmsR35GroupMinMaxMultiple& group)
{
    // The order of the list is the range index: the fields without a number are range 0, and those
    // numbered 2 to 4 are ranges 1 to 3.
    group.setRanges({rangeOf(record.minimum(), record.maximum()),
                     rangeOf(record.minimum2(), record.maximum2()),
                     rangeOf(record.minimum3(), record.maximum3()),
                     rangeOf(record.minimum4(), record.maximum4())});
}

void writeValues(const Vtl15CmsR35GroupControlSignal& group, ControlSignalGroupSettings& record)
{
    // The record's field names differ from the group's: the level carries the frequency, the
    // maximum the threshold and the code the registration time.
    record.setLevel(group.frequency());
    record.setMaximum(group.threshold());
    record.setCode(group.registrationTime());
}
void readValues(const ControlSignalGroupSettings& record, Vtl15CmsR35GroupControlSignal& group)
{
    group.setFrequency(record.level());
    group.setThreshold(record.maximum());
    // Keeps the low 16 bits of the code, the width of the group's registration time.
    group.setRegistrationTime(static_cast<quint16>(record.code()));
}

void writeValues(const Vtl15CmsR35GroupVoltage& group, VoltageGroupSettings& record)
{
    // The order is not that of the indexes: the first field holds threshold 1 and the second holds
    // threshold 0. Threshold 2 and the extra threshold follow.
    record.setValue1(group.thresholds().threshold1());
    record.setValue2(group.thresholds().threshold0());
    record.setValue3(group.thresholds().threshold2());
    record.setValue4(group.extraThreshold());
}
void readValues(const VoltageGroupSettings& record, Vtl15CmsR35GroupVoltage& group)
{
    // Passing the second field first undoes the exchange made in writeValues, so thresholds 0, 1
    // and 2 return to their places.
    group.setThresholds(
        Vtl15CmsR35VoltageThresholds(record.value2(), record.value1(), record.value3()));
    group.setExtraThreshold(record.value4());
}

void writeValues(const Vtl15CmsR35GroupCurrent& group, CurrentGroupSettings& record)
{
    // The two ranges are separate members of this group, not entries of a list, hence the separate
    // setters on reading.
    record.setMinimum1(group.range().minimum());
    record.setMaximum1(group.range().maximum());
    record.setMinimum2(group.secondRange().minimum());
    record.setMaximum2(group.secondRange().maximum());
}
void readValues(const CurrentGroupSettings& record, Vtl15CmsR35GroupCurrent& group)
{
    group.setRange(rangeOf(record.minimum1(), record.maximum1()));
    group.setSecondRange(rangeOf(record.minimum2(), record.maximum2()));
}

void writeValues(const Vtl15CmsR35GroupTransients& group, TransientsGroupSettings& record)
{
    record.setSamplingFrequency(
        static_cast<OqtCommunication::TransientSamplingFrequency>(group.samplingFrequency()));
    record.setDetectionMethod(
        static_cast<OqtCommunication::TransientMethod>(group.detectionMethod()));
    record.setThreshold(group.threshold());
    // The record takes signed periods and the group unsigned ones. The casts in the two directions
    // cancel out: 3000000000 goes in as -1294967296 and comes back as 3000000000.
    record.setPeriodBefore(static_cast<std::int32_t>(group.periodBefore()));
    record.setPeriodAfter(static_cast<std::int32_t>(group.periodAfter()));
}
void readValues(const TransientsGroupSettings& record, Vtl15CmsR35GroupTransients& group)
{
    group.setSamplingFrequency(static_cast<int>(record.samplingFrequency()));
    group.setDetectionMethod(static_cast<quint8>(record.detectionMethod()));
    group.setThreshold(record.threshold());
    group.setPeriodBefore(static_cast<quint32>(record.periodBefore()));
    group.setPeriodAfter(static_cast<quint32>(record.periodAfter()));
}

void writeValues(const Vtl15CmsR35GroupRVC& group, RvcGroupSettings& record)
{
    // The first value is signed in the frame and the second is not. For -1.5 the code is -150,
    // whose low 16 bits are 65386; the cast to a signed type makes that -150 again, and reading
    // gives -1.5.
    record.setFirst(static_cast<std::int16_t>(rvcCodeOf(group.firstValue())));
    record.setSecond(rvcCodeOf(group.secondValue()));
}
void readValues(const RvcGroupSettings& record, Vtl15CmsR35GroupRVC& group)
{
    group.setFirstValue(rvcValueOf(record.first()));
    group.setSecondValue(rvcValueOf(record.second()));
}

void writeValues(const Vtl15CmsR35GroupMaxMultiple& group, FourValueGroupSettings& record)
{
    // Reads the values with index 0 to 3. The overload for the pair record below works on the same
    // group class but uses just the first two, so the record type decides how many are stored.
    record.setFirst(group.value(0));
    record.setSecond(group.value(1));
    record.setThird(group.value(2));
    record.setFourth(group.value(3));
}
void readValues(const FourValueGroupSettings& record, Vtl15CmsR35GroupMaxMultiple& group)
{
    group.setValues({record.first(), record.second(), record.third(), record.fourth()});
}

void writeValues(const Vtl15CmsR35GroupMaxMultiple& group, PairGroupSettings& record)
{
    record.setFirst(group.value(0));
    record.setSecond(group.value(1));
}
void readValues(const PairGroupSettings& record, Vtl15CmsR35GroupMaxMultiple& group)
{
    // Leaves the group with two values, as the record has no more.
    group.setValues({record.first(), record.second()});
}

void writeValues(const GroupMaxTime& group, WaveshapeGroupSettings& record)
{
    record.setMaximum(group.value());
    // The code field is wider than the part used here: the mask keeps the low 16 bits of the time,
    // so 70000 is stored as 4464.
    record.setCode(static_cast<std::uint32_t>(group.time()) & 0xFFFFu);
}
void readValues(const WaveshapeGroupSettings& record, GroupMaxTime& group)
{
    group.setValue(record.maximum());
    // Going through quint16 discards higher bits of the code and makes the result lie between 0
    // and 65535, never below zero.
    group.setTime(static_cast<qint32>(static_cast<quint16>(record.code())));
}

void writeValues(const GroupTDD& group, TddGroupSettings& record)
{
    record.setMaximum(group.value());
    // The record's minimum field carries the TDD parameter and is not a lower limit.
    record.setMinimum(group.tddParameter());
}
void readValues(const TddGroupSettings& record, GroupTDD& group)
{
    group.setValue(record.maximum());
    group.setTddParameter(record.minimum());
}

// Copies one group into its frame record: the parameter flags, then the values of its kind. A
// group that the list lacks, or that is not of the class its identifier needs, leaves the
// record's defaults (and is logged).
template <typename Group, typename Record>
void writeGroup(const Vtl15CmsR35Groups& groups, Data& data, const GroupField<Record>& field)
{
    // The lookup gives null both for an absent identifier and for a group of another class, so a
    // wrong pairing in forEachGroupTable shows up as the warning below and not as a crash.
    const Group* group = groups.groupAs<Group>(field.id);
    if (!group) {
        qCWarning(lcFrames) << "group not written to the frame:" << C::groupIdToString(field.id);
        return;
    }
    // Starts from the record already in the data, so a field that writeValues does not set keeps
    // its present value. This is a copy, and the last line of the function is what stores it.
    Record record = (data.*field.get)();
    record.setFlags(frameFlagsOf(group->parameterConfig()));
    writeValues(*group, record);
    (data.*field.set)(record);
}

template <typename Group, typename Record>
void readGroup(const Data& data, Vtl15CmsR35Groups& groups, const GroupField<Record>& field)
{
    // Fills a group that is already there and creates none. A missing group is passed over without
    // the warning that writeGroup gives.
    Group* group = groups.groupAs<Group>(field.id);
    if (!group)
        return;
    const Record record = (data.*field.get)();
    // The record's flags replace the whole parameter configuration, not just single switches.
    group->setParameterConfig(parameterConfigOf(record.flags()));
    readValues(record, *group);
}

template <typename Group, typename Record, std::size_t N>
void writeGroups(const Vtl15CmsR35Groups& groups, Data& data,
                 const std::array<GroupField<Record>, N>& fields)
{
    // Group must be named in the call because the table does not reveal it; the record type and
    // the row count are deduced from the table.
    for (const auto& field : fields)
        writeGroup<Group>(groups, data, field);
}

template <typename Group, typename Record, std::size_t N>
void readGroups(const Data& data, Vtl15CmsR35Groups& groups,
                const std::array<GroupField<Record>, N>& fields)
{
    for (const auto& field : fields)
        readGroup<Group>(data, groups, field);
}

// An empty object whose type carries the group class. A generic lambda cannot be handed a type
// argument directly, so it receives this tag and recovers the class through decltype.
template <typename Group>
struct GroupTag
{
    using type = Group;
};

// Every group the frame carries, in one place for both directions: each table with the group
// class its identifiers hold. Identifiers 20 and 21 have no frame record.
template <typename Visit>
void forEachGroupTable(Visit&& visit)
{
    using Voltage = GroupField<VoltageGroupSettings>;
    using Current = GroupField<CurrentGroupSettings>;
    using Transients = GroupField<TransientsGroupSettings>;
    using Rvc = GroupField<RvcGroupSettings>;
    using FourValues = GroupField<FourValueGroupSettings>;
    using Pair = GroupField<PairGroupSettings>;
    using Waveshape = GroupField<WaveshapeGroupSettings>;
    using Tdd = GroupField<TddGroupSettings>;
    // The tables with a single row live inside the function. Being static, they are built on the
    // first call and reused for both directions.
    static const std::array<Voltage, 1> voltage = {
        {{C::GroupId_0_Voltage, &Data::groupVoltage, &Data::setGroupVoltage}}};
    static const std::array<Current, 1> current = {
        {{C::GroupId_1_Current, &Data::groupCurrent, &Data::setGroupCurrent}}};
    static const std::array<Transients, 1> transients = {
        {{C::GroupId_35_Transients, &Data::groupTransients, &Data::setGroupTransients}}};
    static const std::array<Rvc, 1> rvc = {
        {{C::GroupId_37_RVC, &Data::groupRvc, &Data::setGroupRvc}}};
    static const std::array<FourValues, 1> fourValues = {
        {{C::GroupId_46_Energy_Eq_4Q, &Data::groupEnergyEq4q, &Data::setGroupEnergyEq4q}}};
    static const std::array<Pair, 1> twoValues = {
        {{C::GroupId_47_Energy_Es_4Q, &Data::groupEnergyEs4q, &Data::setGroupEnergyEs4q}}};
    static const std::array<Waveshape, 1> waveshape = {
        {{C::GroupId_49_Waveshape, &Data::groupWaveshape, &Data::setGroupWaveshape}}};
    static const std::array<Tdd, 1> tdd = {
        {{C::GroupId_51_TDD, &Data::groupTdd, &Data::setGroupTdd}}};

    // The class in the tag and the table next to it must agree with what the group list holds. A
    // table that is not visited here is neither written nor read.
    visit(GroupTag<Vtl15CmsR35GroupVoltage>(), voltage);
    visit(GroupTag<Vtl15CmsR35GroupCurrent>(), current);
    visit(GroupTag<Vtl15CmsR35GroupMinMax>(), kMinMaxGroups);
    visit(GroupTag<Vtl15CmsR35GroupEnergy>(), kEnergyGroups);
    visit(GroupTag<Vtl15CmsR35GroupMax>(), kMaxGroups);
    visit(GroupTag<Vtl15CmsR35GroupHarmonics>(), kHarmonicsGroups);
    visit(GroupTag<Vtl15CmsR35GroupBase>(), kBaseGroups);
    // The two-range and four-range tables share one group class. Their record types differ, and
    // that is what selects the matching conversion overload.
    visit(GroupTag<Vtl15CmsR35GroupMinMaxMultiple>(), kTwoRangeGroups);
    visit(GroupTag<Vtl15CmsR35GroupInterharmonics>(), kInterharmonicsGroups);
    visit(GroupTag<Vtl15CmsR35GroupControlSignal>(), kControlSignalGroups);
    visit(GroupTag<Vtl15CmsR35GroupTransients>(), transients);
    visit(GroupTag<Vtl15CmsR35GroupTemperature>(), kTemperatureGroups);
    visit(GroupTag<Vtl15CmsR35GroupRVC>(), rvc);
    visit(GroupTag<Vtl15CmsR35GroupMinMaxMultiple>(), kFourRangeGroups);
    // Here too the class is the same for both calls, and the record type decides between four
    // values and two.
    visit(GroupTag<Vtl15CmsR35GroupMaxMultiple>(), fourValues);
    visit(GroupTag<Vtl15CmsR35GroupMaxMultiple>(), twoValues);
    visit(GroupTag<GroupMaxTime>(), waveshape);
    visit(GroupTag<GroupTDD>(), tdd);
}

} // namespace

namespace {

void writeScalars(const Vtl15CmsR35MeasurementPoint& point, Data& data)
{
    const Config& config = point.pointConfiguration();
    // The frame counts points from 1 while the index starts at 0, so index 0 is stored as 1.
    // deserialize subtracts the 1 again.
    data.setPointNumber(static_cast<std::uint8_t>(point.pointNumber().index() + 1));
    data.setPointName(frameNameOf(config.pointName()));
    data.setNominalVoltage(config.nominalVoltage());
    data.setNominalFrequency(config.nominalFrequency());
    data.setMainsType(config.mainsType());
    for (const ClampsField& field : kClampsFields)
        (data.*field.set)(config.clamps(field.wire));
    for (const TransducerField& field : kTransducerFields) {
        // Fetched once, so the primary and secondary values written below come from the same
        // transducer.
        const Vtl15CmsR35Transducer transducer = config.transducer(field.kind, field.wire);
        (data.*field.setPrimary)(transducer.primary());
        (data.*field.setSecondary)(transducer.secondary());
    }
    for (const AveragingField& field : kAveragingFields)
        (data.*field.set)(config.averagingTime(field.kind));
    // Whole numbers are stored: a hysteresis of 2.7 becomes 2 and reads back as 2.0, and NaN
    // becomes 0.
    for (const HysteresisField& field : kHysteresisFields)
        (data.*field.set)(low16OfTruncated(config.hysteresis(field.kind)));
    data.setStartMode(config.startMode());

    for (const IntervalField& field : kIntervalFields) {
        // The enabled state is passed along with each moment because frameStampOf packs both into
        // one stamp.
        const Vtl15CmsTimeInterval interval = config.registrationInterval(field.number);
        (data.*field.setStart)(frameStampOf(interval.start(), interval.startEnabled()));
        (data.*field.setStop)(frameStampOf(interval.stop(), interval.stopEnabled()));
    }
    for (const PretriggerField& field : kPretriggerFields) {
        const Vtl15CmsR35Pretrigger pretrigger = config.pretrigger(field.kind);
        (data.*field.setBefore)(pretrigger.periodBefore());
        (data.*field.setAfter)(pretrigger.periodAfter());
    }

    const Vtl15CmsR35ConfigurationFlags& flags = config.configurationFlags();
    data.setRegistrationStandardMode(
        static_cast<OqtCommunication::RegistrationStandardMode>(flags.en50160()));
    // The flags word goes over as a whole in addition to the single settings around it.
    // readScalars hands the word and the single settings back to one constructor, so a new setting
    // has to be added in both places.
    data.setConfigurationFlagsValue(flags.flagsWord());
    data.setPhaseToPhaseMinMaxVoltage(flags.phaseToPhaseMinmaxVoltage());
    data.setAggregateDcVoltagePhaseToPhase(flags.aggregateVolDcP2P());
    data.setThdMethod(static_cast<std::uint32_t>(flags.methodThd()));
    data.setPowerMethod(static_cast<std::uint32_t>(flags.methodPower()));
    data.setAggregateVoltagePhaseToPhase(flags.aggregateVolP2P());
    data.setAggregateNpe(flags.aggregateNpe());
    data.setAggregateInrushVoltage(flags.aggregateInrushVoltage());
    data.setCurrentZeroingEnabled(config.currentZeroing().enabled());
    data.setCurrentZeroingThreshold(config.currentZeroing().threshold());
    data.setThdCalculationRange(static_cast<std::int32_t>(config.harmonics()));
}

void readScalars(const Data& data, Config& config)
{
    // The string is decoded as UTF-8, matching the encoding used by frameNameOf.
    config.setPointName(QString::fromStdString(data.pointName()));
    config.setNominalVoltage(data.nominalVoltage());
    config.setNominalFrequency(static_cast<Frequency>(data.nominalFrequency()));
    config.setMainsType(static_cast<Mains>(data.mainsType()));
    for (const ClampsField& field : kClampsFields)
        config.setClamps(field.wire, static_cast<Clamps>((data.*field.get)()));
    // The transducer is set as one object, so both halves are read from the frame before the
    // configuration is touched.
    for (const TransducerField& field : kTransducerFields)
        config.setTransducer(
            field.kind, field.wire,
            Vtl15CmsR35Transducer((data.*field.primary)(), (data.*field.secondary)()));
    for (const AveragingField& field : kAveragingFields)
        config.setAveragingTime(field.kind, static_cast<Averaging>((data.*field.get)()));
    for (const HysteresisField& field : kHysteresisFields)
        config.setHysteresis(field.kind, float((data.*field.get)()));
    // Has to come before the test for inrush mode at the end of the function, which reads the mode
    // back from the configuration.
    config.setStartMode(static_cast<StartMode>(data.startMode()));

    // The stamps are passed on complete with their flag, from which the interval can recover the
    // enabled state of each boundary.
    for (const IntervalField& field : kIntervalFields)
        config.setRegistrationInterval(
            field.number, Vtl15CmsTimeInterval((data.*field.start)(), (data.*field.stop)()));
    for (const PretriggerField& field : kPretriggerFields)
        config.setPretrigger(field.kind,
                             Vtl15CmsR35Pretrigger((data.*field.before)(), (data.*field.after)()));

    // The arguments are positional, with runs of booleans, so their order needs the same care as
    // in frameFlagsOf.
    config.setConfigurationFlags(Vtl15CmsR35ConfigurationFlags(
        static_cast<RegistrationStandardMode>(data.registrationStandardMode()),
        data.configurationFlagsValue(), data.phaseToPhaseMinMaxVoltage(),
        data.aggregateDcVoltagePhaseToPhase(), static_cast<int>(data.thdMethod()),
        static_cast<int>(data.powerMethod()), data.aggregateVoltagePhaseToPhase(),
        data.aggregateNpe(), data.aggregateInrushVoltage()));
    config.setCurrentZeroing(
        Vtl15CmsR35CurrentZeroing(data.currentZeroingEnabled(), data.currentZeroingThreshold()));
    config.setHarmonics(static_cast<Harmonics>(data.thdCalculationRange()));
    // In inrush mode the start stamp of interval 1 also supplies the start time span. In the other
    // modes the span keeps the value the configuration was created with.
    if (config.startMode() == StartMode_Inrush)
        config.setStartTimeSpan(data.interval1Start());
}

void writeAllGroups(const Vtl15CmsR35Groups& groups, Data& data)
{
    // One generic lambda serves every table: the tag supplies the group class, and the table
    // supplies the record type and the row count.
    forEachGroupTable([&](auto tag, const auto& fields) {
        writeGroups<typename decltype(tag)::type>(groups, data, fields);
    });
}

void readAllGroups(const Data& data, Vtl15CmsR35Groups& groups)
{
    // The reading counterpart walks the same list of tables, so a group added to forEachGroupTable
    // is covered in both directions.
    forEachGroupTable([&](auto tag, const auto& fields) {
        readGroups<typename decltype(tag)::type>(data, groups, fields);
    });
}

// Refuses, before any field is read, an input that the callers may not hand over or that is
// shorter than the layout its revision byte names.
void checkFrameLength(const QByteArray& input)
{
    const int size = input.size();
    // Only the two exact lengths are accepted, whatever revision the first byte names. A revision
    // 5 or 7 layout is thus read only from an input of one of these lengths.
    if (size != PQCFrameInterpreter::kRevision8FrameBytes
        && size != PQCFrameInterpreter::kRevision9FrameBytes) {
        qCDebug(lcFrames) << "frame refused, size:" << size;
        throw std::out_of_range(kWrongLengthText);
    }
    // The first byte holds the revision. Reading it relies on the length test above, which has
    // already turned away an empty input.
    const auto revision = static_cast<std::uint8_t>(input.at(0));
    const auto known =
        std::find_if(kRevisionSizes.begin(), kRevisionSizes.end(),
                     [revision](const RevisionSize& row) { return row.revision == revision; });
    if (known == kRevisionSizes.end()) {
        qCDebug(lcFrames) << "frame refused, revision:" << int(revision);
        throw std::out_of_range("Unknown recording configuration frame revision: "
                                + std::to_string(revision));
    }
    // An accepted length may still be too short for the layout the first byte names, so the two
    // are compared here. Surplus bytes are allowed, since only a shorter input is refused.
    if (std::size_t(size) < known->bytes) {
        qCDebug(lcFrames) << "frame refused, revision:" << int(revision) << "size:" << size;
        throw std::out_of_range(
            "Recording configuration frame of revision " + std::to_string(revision) + " needs "
            + std::to_string(known->bytes) + " bytes, got " + std::to_string(size));
    }
}

} // namespace

// A null pointer is accepted here; serialize and deserialize then throw when they are called.
PQCFrameInterpreter::PQCFrameInterpreter(Vtl15::Vtl15CmsR35MeasurementPoint* point)
    : m_point(point)
{
}

PQCFrameInterpreter::~PQCFrameInterpreter() = default;

Vtl15::Status PQCFrameInterpreter::serialize(QByteArray& output) const
{
    if (!m_point)
        throw std::out_of_range(kNoRecordText);
    // Filling the data object and producing the bytes run inside one guarded step, so a failure in
    // either reaches the caller as std::out_of_range.
    const std::vector<std::uint8_t> frame = asOutOfRange([this] {
        // A new data object for each call, so a group that writeGroup skips leaves default values
        // in the frame and nothing from an earlier write.
        OqtCommunication::OqtRecordingConfigurationData data;
        data.setRevision(kWrittenRevision);
        writeScalars(*m_point, data);
        writeAllGroups(m_point->pointConfiguration().groups(), data);
        return OqtCommunication::PqcV8FileInterpreter().serialize(data);
    });
    // Guards the promise of a fixed length: a frame of another size is thrown away before the
    // output is touched.
    if (frame.size() != std::size_t(kRevision8FrameBytes))
        throw std::out_of_range("Recording configuration frame of unexpected size: "
                                + std::to_string(frame.size()));
    // The bytes are copied into a separate array first, and the swap then hands them over. If the
    // copy fails, the caller's output still has its old content.
    QByteArray bytes(reinterpret_cast<const char*>(frame.data()), int(frame.size()));
    output.swap(bytes);
    return Vtl15::Status_Ok;
}

Vtl15::Status PQCFrameInterpreter::deserialize(const QByteArray& input)
{
    if (!m_point)
        throw std::out_of_range(kNoRecordText);
    // Has to precede the reading below, because the frame layer must not see an input shorter than
    // its layout.
    checkFrameLength(input);
    // Everything is built aside; the bound record changes only once the whole frame has been read.
    int pointIndex = 0;
    // The point number leaves the step through a captured reference because the return value is
    // already taken by the configuration.
    OqtMeterRecordingConfiguration config = asOutOfRange([&input, &pointIndex] {
        const std::vector<std::uint8_t> bytes(input.constBegin(), input.constEnd());
        const std::unique_ptr<Data> data = OqtCommunication::readConfiguration(bytes);
        // Turned into an exception at once, as the lines below dereference the pointer.
        if (!data)
            throw std::out_of_range("Recording configuration frame gave no data");
        OqtMeterRecordingConfiguration result;
        readScalars(*data, result);
        // Works on the groups a new configuration starts with, since readGroup fills existing
        // groups and adds none.
        readAllGroups(*data, result.groups());
        // Converts the number counted from 1 in the frame to the index counted from 0.
        pointIndex = int(data->pointNumber()) - 1;
        return result;
    });
    // Built before the bound point is touched, so a failure at this step would also leave the
    // point as it was.
    const Vtl15CmgMeasurementPointNumber number(pointIndex);
    // Moved in, not copied (a copy would clone every group once more); neither the move nor the
    // point number's assignment can fail.
    m_point->pointConfiguration() = std::move(config);
    m_point->setPointNumber(number);
    return Vtl15::Status_Ok;
}

} // namespace Vtl
