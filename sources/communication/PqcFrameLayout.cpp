#include "PqcFrameLayout.h"

#include "GroupSettingsFrames.h"
#include "OqtRecordingConfigurationData.h"
#include "PqcByteOrder.h"
#include "PqcFieldCodes.h"
#include "PqcFrames.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace OqtCommunication {

using namespace PqcByteOrder;

namespace {

using Data = IOqtRecordingConfigurationData;

constexpr char kMissingKeyText[] = "map::at";
constexpr char kTooShortText[] = "To short data vector!";
constexpr char kNoInterpreterText[] = "No file interpreter for this frame revision.";

constexpr std::size_t kTextFieldBytes = 256;

// Bytes of each field type, indexed by the type code.
constexpr std::size_t kFieldTypeSizes[] = {
    18, 18, 10, 6, 258, 2, 18, 266, 12, 16, 6, 34, 18, 10, 8, 10, 10, // group records 0-16
    1,  2,  4,  4, 256, 7,                                            // scalars 17-22
};

constexpr std::size_t sizeOfType(PqcFieldType type)
{
    return kFieldTypeSizes[type];
}

static_assert(sizeOfType(PqcFieldType_VoltageGroup) == groupFrameSize<VoltageGroupSettings>);
static_assert(sizeOfType(PqcFieldType_CurrentGroup) == groupFrameSize<CurrentGroupSettings>);
static_assert(sizeOfType(PqcFieldType_MinMaxGroup) == groupFrameSize<MinMaxGroupSettings>);
static_assert(sizeOfType(PqcFieldType_MaxGroup) == groupFrameSize<MaxGroupSettings>);
static_assert(sizeOfType(PqcFieldType_HarmonicsGroup) == groupFrameSize<HarmonicsGroupSettings>);
static_assert(sizeOfType(PqcFieldType_FlagsOnlyGroup) == groupFrameSize<GroupSettings>);
static_assert(sizeOfType(PqcFieldType_MinMaxExtendedGroup)
              == groupFrameSize<MinMaxExtendedGroupSettings>);
static_assert(sizeOfType(PqcFieldType_InterharmonicsGroup)
              == groupFrameSize<InterharmonicsGroupSettings>);
static_assert(sizeOfType(PqcFieldType_ControlSignalGroup)
              == groupFrameSize<ControlSignalGroupSettings>);
static_assert(sizeOfType(PqcFieldType_TransientsGroup) == groupFrameSize<TransientsGroupSettings>);
static_assert(sizeOfType(PqcFieldType_RvcGroup) == groupFrameSize<RvcGroupSettings>);
static_assert(sizeOfType(PqcFieldType_FourQuadrantGroup)
              == groupFrameSize<FourQuadrantGroupSettings>);
static_assert(sizeOfType(PqcFieldType_FourValueGroup) == groupFrameSize<FourValueGroupSettings>);
static_assert(sizeOfType(PqcFieldType_PairGroup) == groupFrameSize<PairGroupSettings>);
static_assert(sizeOfType(PqcFieldType_WaveshapeGroup) == groupFrameSize<WaveshapeGroupSettings>);
static_assert(sizeOfType(PqcFieldType_TddGroup) == groupFrameSize<TddGroupSettings>);
static_assert(sizeOfType(PqcFieldType_ExtensionGroup) == groupFrameSize<ExtensionGroupSettings>);
static_assert(sizeOfType(PqcFieldType_Text) == kTextFieldBytes);
static_assert(sizeOfType(PqcFieldType_DateTime) == ScheduleDateTime::kFrameSize);

// Field codecs: encode(value, out) writes the field's bytes, decode(in) gives the value.

// A byte property written and read as it is.
struct PlainByte
{
    static void encode(std::uint8_t value, std::uint8_t* out) { *out = value; }
    static std::uint8_t decode(const std::uint8_t* in) { return *in; }
};

// A byte property that passes through a code table in each direction.
template <std::uint8_t (*ToCode)(std::uint8_t), std::uint8_t (*ToValue)(std::uint8_t)>
struct CodedByte
{
    static void encode(std::uint8_t value, std::uint8_t* out) { *out = ToCode(value); }
    static std::uint8_t decode(const std::uint8_t* in) { return ToValue(*in); }
};

using NominalFrequencyByte =
    CodedByte<&PqcFieldCodes::nominalFrequencyCode, &PqcFieldCodes::nominalFrequencyValue>;
using MainsTypeByte = CodedByte<&PqcFieldCodes::mainsTypeCode, &PqcFieldCodes::mainsTypeValue>;
using ClampsByte = CodedByte<&PqcFieldCodes::clampsCode, &PqcFieldCodes::clampsValue>;
using AveragingTimeByte =
    CodedByte<&PqcFieldCodes::averagingTimeCode, &PqcFieldCodes::averagingTimeValue>;
using StartModeByte = CodedByte<&PqcFieldCodes::startModeCode, &PqcFieldCodes::startModeValue>;

// The 32-bit norm mode as its one-byte code.
struct StandardModeByte
{
    static void encode(RegistrationStandardMode value, std::uint8_t* out)
    {
        *out = PqcFieldCodes::standardModeCode(value);
    }
    static RegistrationStandardMode decode(const std::uint8_t* in)
    {
        return PqcFieldCodes::standardModeValue(*in);
    }
};

// Bit 0 is the flag; bits 1-7 are written 0 and ignored on reading.
struct ZeroingEnabledByte
{
    static void encode(bool value, std::uint8_t* out) { *out = value ? 1 : 0; }
    static bool decode(const std::uint8_t* in) { return (*in & 1u) != 0; }
};

// Written as its low byte unchanged (the settings side only holds 40, 50 and 65); read through
// the table, whose fallback is 40.
struct ThdRangeByte
{
    static void encode(std::int32_t value, std::uint8_t* out)
    {
        *out = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFF);
    }
    static std::int32_t decode(const std::uint8_t* in) { return PqcFieldCodes::thdRangeValue(*in); }
};

// An unsigned 16-bit property, little-endian.
struct UInt16Field
{
    static void encode(std::uint16_t value, std::uint8_t* out) { putU16(out, value); }
    static std::uint16_t decode(const std::uint8_t* in) { return getU16(in); }
};

// A float property as its IEEE single-precision bits, little-endian.
struct FloatField
{
    static void encode(float value, std::uint8_t* out) { putFloat(out, value); }
    static float decode(const std::uint8_t* in) { return getFloat(in); }
};

// The point name: its first 256 bytes, zero-padded (a name of 256 bytes or more has no
// terminator); read up to the first zero byte or the end of the field.
struct TextField
{
    static void encode(const std::string& value, std::uint8_t* out)
    {
        const std::size_t length = std::min(value.size(), kTextFieldBytes);
        std::copy_n(value.data(), length, out);
        std::fill(out + length, out + kTextFieldBytes, std::uint8_t{0});
    }
    static std::string decode(const std::uint8_t* in)
    {
        const std::uint8_t* end = std::find(in, in + kTextFieldBytes, std::uint8_t{0});
        return std::string(reinterpret_cast<const char*>(in), static_cast<std::size_t>(end - in));
    }
};

// A schedule date-time in its seven-byte form.
struct DateTimeField
{
    static void encode(const ScheduleDateTime& value, std::uint8_t* out) { value.writeFrame(out); }
    static ScheduleDateTime decode(const std::uint8_t* in)
    {
        return ScheduleDateTime::readFrame(in);
    }
};

// A group record in its frame form.
template <typename Record>
struct GroupField
{
    static void encode(const Record& value, std::uint8_t* out) { writeGroupFrame(value, out); }
    static Record decode(const std::uint8_t* in)
    {
        Record record;
        readGroupFrame(in, record);
        return record;
    }
};

// A wider record carried as a maximum-only record: written with its flags and maximum only,
// read back widened with every other value 0.
template <typename Record>
struct MaxOnlyField
{
    static void encode(const Record& value, std::uint8_t* out)
    {
        writeGroupFrame(static_cast<const MaxGroupSettings&>(value), out);
    }
    static Record decode(const std::uint8_t* in)
    {
        MaxGroupSettings maxOnly;
        readGroupFrame(in, maxOnly);
        return Record(maxOnly);
    }
};

// Binds a codec to one property of the data object.
template <typename Codec, auto Getter, auto Setter>
struct Binding
{
    static void encode(const Data& data, std::uint8_t, std::uint8_t* out)
    {
        Codec::encode((data.*Getter)(), out);
    }
    static void decode(const std::uint8_t* in, Data& data) { (data.*Setter)(Codec::decode(in)); }
};

#define PQC_BIND(Codec, getter, setter)                                                            \
    &Binding<Codec, &Data::getter, &Data::setter>::encode,                                         \
        &Binding<Codec, &Data::getter, &Data::setter>::decode

// Field 0: the writing interpreter's revision, whatever the data holds; read into revision.
void encodeRevision(const Data&, std::uint8_t revision, std::uint8_t* out)
{
    *out = revision;
}

void decodeRevision(const std::uint8_t* in, Data& data)
{
    data.setRevision(*in);
}

// Field 46: seven properties in one byte; bit 7 is written 0 and ignored on reading.
constexpr int kAggregateInrushVoltageBit = 0;
constexpr int kAggregateNpeBit = 1;
constexpr int kAggregateVoltagePhaseToPhaseBit = 2;
constexpr int kPowerMethodBit = 3;
constexpr int kThdMethodBit = 4;
constexpr int kAggregateDcVoltagePhaseToPhaseBit = 5;
constexpr int kPhaseToPhaseMinMaxVoltageBit = 6;

constexpr std::uint8_t bitIf(bool set, int bit)
{
    return set ? static_cast<std::uint8_t>(1u << bit) : std::uint8_t{0};
}

constexpr std::uint8_t bitOf(std::uint8_t byte, int bit)
{
    return static_cast<std::uint8_t>((byte >> bit) & 1u);
}

void encodeMethodFlags(const Data& data, std::uint8_t, std::uint8_t* out)
{
    *out = static_cast<std::uint8_t>(
        bitIf(data.aggregateInrushVoltage(), kAggregateInrushVoltageBit)
        | bitIf(data.aggregateNpe(), kAggregateNpeBit)
        | bitIf(data.aggregateVoltagePhaseToPhase(), kAggregateVoltagePhaseToPhaseBit)
        | bitIf(PqcFieldCodes::powerMethodCode(data.powerMethod()) != 0, kPowerMethodBit)
        | bitIf(PqcFieldCodes::thdMethodCode(data.thdMethod()) != 0, kThdMethodBit)
        | bitIf(data.aggregateDcVoltagePhaseToPhase(), kAggregateDcVoltagePhaseToPhaseBit)
        | bitIf(data.phaseToPhaseMinMaxVoltage(), kPhaseToPhaseMinMaxVoltageBit));
}

void decodeMethodFlags(const std::uint8_t* in, Data& data)
{
    const std::uint8_t byte = *in;
    data.setPhaseToPhaseMinMaxVoltage(bitOf(byte, kPhaseToPhaseMinMaxVoltageBit) != 0);
    data.setAggregateDcVoltagePhaseToPhase(bitOf(byte, kAggregateDcVoltagePhaseToPhaseBit) != 0);
    data.setThdMethod(PqcFieldCodes::thdMethodValue(bitOf(byte, kThdMethodBit)));
    data.setPowerMethod(PqcFieldCodes::powerMethodValue(bitOf(byte, kPowerMethodBit)));
    data.setAggregateVoltagePhaseToPhase(bitOf(byte, kAggregateVoltagePhaseToPhaseBit) != 0);
    data.setAggregateNpe(bitOf(byte, kAggregateNpeBit) != 0);
    data.setAggregateInrushVoltage(bitOf(byte, kAggregateInrushVoltageBit) != 0);
}

// Fields 0-101 of the newest revision: key, offset, type, codec and property. Revisions 7 and 8
// are its first 99 and 101 rows; revision 5 shares the first 70 and has a tail of its own.
constexpr PqcFieldRow kRowsV9[] = {
    {0, 0, PqcFieldType_Byte, &encodeRevision, &decodeRevision},
    {1, 1, PqcFieldType_Byte, PQC_BIND(PlainByte, pointNumber, setPointNumber)},
    {2, 2, PqcFieldType_Text, PQC_BIND(TextField, pointName, setPointName)},
    {3, 258, PqcFieldType_Float, PQC_BIND(FloatField, nominalVoltage, setNominalVoltage)},
    {4, 262, PqcFieldType_Byte,
     PQC_BIND(NominalFrequencyByte, nominalFrequency, setNominalFrequency)},
    {5, 263, PqcFieldType_Byte, PQC_BIND(MainsTypeByte, mainsType, setMainsType)},
    {6, 264, PqcFieldType_Byte, PQC_BIND(ClampsByte, clampsI1, setClampsI1)},
    {7, 265, PqcFieldType_Byte, PQC_BIND(ClampsByte, clampsI2, setClampsI2)},
    {8, 266, PqcFieldType_Byte, PQC_BIND(ClampsByte, clampsI3, setClampsI3)},
    {9, 267, PqcFieldType_Byte, PQC_BIND(ClampsByte, clampsN, setClampsN)},
    {10, 268, PqcFieldType_Float,
     PQC_BIND(FloatField, voltageTransducerL1Primary, setVoltageTransducerL1Primary)},
    {11, 272, PqcFieldType_Float,
     PQC_BIND(FloatField, voltageTransducerL1Secondary, setVoltageTransducerL1Secondary)},
    {12, 276, PqcFieldType_Float,
     PQC_BIND(FloatField, voltageTransducerL2Primary, setVoltageTransducerL2Primary)},
    {13, 280, PqcFieldType_Float,
     PQC_BIND(FloatField, voltageTransducerL2Secondary, setVoltageTransducerL2Secondary)},
    {14, 284, PqcFieldType_Float,
     PQC_BIND(FloatField, voltageTransducerL3Primary, setVoltageTransducerL3Primary)},
    {15, 288, PqcFieldType_Float,
     PQC_BIND(FloatField, voltageTransducerL3Secondary, setVoltageTransducerL3Secondary)},
    {16, 292, PqcFieldType_Float,
     PQC_BIND(FloatField, voltageTransducerNpePrimary, setVoltageTransducerNpePrimary)},
    {17, 296, PqcFieldType_Float,
     PQC_BIND(FloatField, voltageTransducerNpeSecondary, setVoltageTransducerNpeSecondary)},
    {18, 300, PqcFieldType_Float,
     PQC_BIND(FloatField, currentTransducerI1Primary, setCurrentTransducerI1Primary)},
    {19, 304, PqcFieldType_Float,
     PQC_BIND(FloatField, currentTransducerI1Secondary, setCurrentTransducerI1Secondary)},
    {20, 308, PqcFieldType_Float,
     PQC_BIND(FloatField, currentTransducerI2Primary, setCurrentTransducerI2Primary)},
    {21, 312, PqcFieldType_Float,
     PQC_BIND(FloatField, currentTransducerI2Secondary, setCurrentTransducerI2Secondary)},
    {22, 316, PqcFieldType_Float,
     PQC_BIND(FloatField, currentTransducerI3Primary, setCurrentTransducerI3Primary)},
    {23, 320, PqcFieldType_Float,
     PQC_BIND(FloatField, currentTransducerI3Secondary, setCurrentTransducerI3Secondary)},
    {24, 324, PqcFieldType_Float,
     PQC_BIND(FloatField, currentTransducerNPrimary, setCurrentTransducerNPrimary)},
    {25, 328, PqcFieldType_Float,
     PQC_BIND(FloatField, currentTransducerNSecondary, setCurrentTransducerNSecondary)},
    {26, 332, PqcFieldType_Byte,
     PQC_BIND(AveragingTimeByte, averagingTimeGeneral, setAveragingTimeGeneral)},
    {27, 333, PqcFieldType_Byte,
     PQC_BIND(AveragingTimeByte, averagingTimeVoltage, setAveragingTimeVoltage)},
    {28, 334, PqcFieldType_Byte,
     PQC_BIND(AveragingTimeByte, averagingTimeCurrent, setAveragingTimeCurrent)},
    {29, 335, PqcFieldType_UInt16,
     PQC_BIND(UInt16Field, hysteresisVoltageCurrent, setHysteresisVoltageCurrent)},
    {30, 337, PqcFieldType_UInt16, PQC_BIND(UInt16Field, hysteresisGeneral, setHysteresisGeneral)},
    {31, 339, PqcFieldType_Byte, PQC_BIND(StartModeByte, startMode, setStartMode)},
    {32, 340, PqcFieldType_DateTime, PQC_BIND(DateTimeField, interval1Start, setInterval1Start)},
    {33, 347, PqcFieldType_DateTime, PQC_BIND(DateTimeField, interval1End, setInterval1End)},
    {34, 354, PqcFieldType_DateTime, PQC_BIND(DateTimeField, interval2Start, setInterval2Start)},
    {35, 361, PqcFieldType_DateTime, PQC_BIND(DateTimeField, interval2End, setInterval2End)},
    {36, 368, PqcFieldType_DateTime, PQC_BIND(DateTimeField, interval3Start, setInterval3Start)},
    {37, 375, PqcFieldType_DateTime, PQC_BIND(DateTimeField, interval3End, setInterval3End)},
    {38, 382, PqcFieldType_DateTime, PQC_BIND(DateTimeField, interval4Start, setInterval4Start)},
    {39, 389, PqcFieldType_DateTime, PQC_BIND(DateTimeField, interval4End, setInterval4End)},
    {40, 396, PqcFieldType_UInt16,
     PQC_BIND(UInt16Field, pretriggerWaveformsFirst, setPretriggerWaveformsFirst)},
    {41, 398, PqcFieldType_UInt16,
     PQC_BIND(UInt16Field, pretriggerWaveformsSecond, setPretriggerWaveformsSecond)},
    {42, 400, PqcFieldType_UInt16,
     PQC_BIND(UInt16Field, pretriggerRmsFirst, setPretriggerRmsFirst)},
    {43, 402, PqcFieldType_UInt16,
     PQC_BIND(UInt16Field, pretriggerRmsSecond, setPretriggerRmsSecond)},
    {44, 404, PqcFieldType_Byte,
     PQC_BIND(StandardModeByte, registrationStandardMode, setRegistrationStandardMode)},
    {45, 405, PqcFieldType_UInt16,
     PQC_BIND(UInt16Field, configurationFlagsValue, setConfigurationFlagsValue)},
    {46, 407, PqcFieldType_Byte, &encodeMethodFlags, &decodeMethodFlags},
    {47, 408, PqcFieldType_Byte,
     PQC_BIND(ZeroingEnabledByte, currentZeroingEnabled, setCurrentZeroingEnabled)},
    {48, 409, PqcFieldType_Float,
     PQC_BIND(FloatField, currentZeroingThreshold, setCurrentZeroingThreshold)},
    {49, 413, PqcFieldType_Byte,
     PQC_BIND(ThdRangeByte, thdCalculationRange, setThdCalculationRange)},
    {50, 414, PqcFieldType_VoltageGroup,
     PQC_BIND(GroupField<VoltageGroupSettings>, groupVoltage, setGroupVoltage)},
    {51, 432, PqcFieldType_CurrentGroup,
     PQC_BIND(GroupField<CurrentGroupSettings>, groupCurrent, setGroupCurrent)},
    {52, 450, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupCrestFactorVoltage,
              setGroupCrestFactorVoltage)},
    {53, 460, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupCrestFactorCurrent,
              setGroupCrestFactorCurrent)},
    {54, 470, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupFrequency, setGroupFrequency)},
    {55, 480, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupPowerP, setGroupPowerP)},
    {56, 490, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupPowerQ, setGroupPowerQ)},
    {57, 500, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupPowerS, setGroupPowerS)},
    {58, 510, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupPowerD, setGroupPowerD)},
    {59, 520, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupDpf, setGroupDpf)},
    {60, 530, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupPf, setGroupPf)},
    {61, 540, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupTgPhi, setGroupTgPhi)},
    {62, 550, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupEnergyEp, setGroupEnergyEp)},
    {63, 560, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupEnergyEq, setGroupEnergyEq)},
    {64, 570, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupEnergyEs, setGroupEnergyEs)},
    {65, 576, PqcFieldType_HarmonicsGroup,
     PQC_BIND(GroupField<HarmonicsGroupSettings>, groupHarmonicsVoltage, setGroupHarmonicsVoltage)},
    {66, 834, PqcFieldType_HarmonicsGroup,
     PQC_BIND(GroupField<HarmonicsGroupSettings>, groupHarmonicsCurrent, setGroupHarmonicsCurrent)},
    {67, 1092, PqcFieldType_FlagsOnlyGroup,
     PQC_BIND(GroupField<GroupSettings>, groupHarmonicsAngle, setGroupHarmonicsAngle)},
    {68, 1094, PqcFieldType_FlagsOnlyGroup,
     PQC_BIND(GroupField<GroupSettings>, groupHarmonicsPowerP, setGroupHarmonicsPowerP)},
    {69, 1096, PqcFieldType_FlagsOnlyGroup,
     PQC_BIND(GroupField<GroupSettings>, groupHarmonicsPowerQ, setGroupHarmonicsPowerQ)},
    {70, 1098, PqcFieldType_MinMaxExtendedGroup,
     PQC_BIND(GroupField<MinMaxExtendedGroupSettings>, groupId22, setGroupId22)},
    {71, 1116, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupId23, setGroupId23)},
    {72, 1126, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupThdVoltage, setGroupThdVoltage)},
    {73, 1132, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupThdCurrent, setGroupThdCurrent)},
    {74, 1138, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupKFactor, setGroupKFactor)},
    {75, 1144, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupAsymmetryVoltage, setGroupAsymmetryVoltage)},
    {76, 1150, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupAsymmetryCurrent, setGroupAsymmetryCurrent)},
    {77, 1156, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupPst, setGroupPst)},
    {78, 1162, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupPlt, setGroupPlt)},
    {79, 1168, PqcFieldType_InterharmonicsGroup,
     PQC_BIND(GroupField<InterharmonicsGroupSettings>, groupInterharmonicsVoltage,
              setGroupInterharmonicsVoltage)},
    {80, 1434, PqcFieldType_InterharmonicsGroup,
     PQC_BIND(GroupField<InterharmonicsGroupSettings>, groupInterharmonicsCurrent,
              setGroupInterharmonicsCurrent)},
    {81, 1700, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupTidVoltage, setGroupTidVoltage)},
    {82, 1706, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupTidCurrent, setGroupTidCurrent)},
    {83, 1712, PqcFieldType_ControlSignalGroup,
     PQC_BIND(GroupField<ControlSignalGroupSettings>, groupControlSignal1, setGroupControlSignal1)},
    {84, 1724, PqcFieldType_ControlSignalGroup,
     PQC_BIND(GroupField<ControlSignalGroupSettings>, groupControlSignal2, setGroupControlSignal2)},
    {85, 1736, PqcFieldType_TransientsGroup,
     PQC_BIND(GroupField<TransientsGroupSettings>, groupTransients, setGroupTransients)},
    {86, 1752, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupTemperature, setGroupTemperature)},
    {87, 1762, PqcFieldType_RvcGroup,
     PQC_BIND(GroupField<RvcGroupSettings>, groupRvc, setGroupRvc)},
    {88, 1768, PqcFieldType_MinMaxExtendedGroup,
     PQC_BIND(GroupField<MinMaxExtendedGroupSettings>, groupPowerP4q, setGroupPowerP4q)},
    {89, 1786, PqcFieldType_FourQuadrantGroup,
     PQC_BIND(GroupField<FourQuadrantGroupSettings>, groupPowerQ4q, setGroupPowerQ4q)},
    {90, 1820, PqcFieldType_MinMaxExtendedGroup,
     PQC_BIND(GroupField<MinMaxExtendedGroupSettings>, groupPowerS4q, setGroupPowerS4q)},
    {91, 1838, PqcFieldType_MinMaxExtendedGroup,
     PQC_BIND(GroupField<MinMaxExtendedGroupSettings>, groupPowerDSn, setGroupPowerDSn)},
    {92, 1856, PqcFieldType_FourQuadrantGroup,
     PQC_BIND(GroupField<FourQuadrantGroupSettings>, groupDpf4q, setGroupDpf4q)},
    {93, 1890, PqcFieldType_FourQuadrantGroup,
     PQC_BIND(GroupField<FourQuadrantGroupSettings>, groupPf4q, setGroupPf4q)},
    {94, 1924, PqcFieldType_FourQuadrantGroup,
     PQC_BIND(GroupField<FourQuadrantGroupSettings>, groupTgPhi4q, setGroupTgPhi4q)},
    {95, 1958, PqcFieldType_FourValueGroup,
     PQC_BIND(GroupField<FourValueGroupSettings>, groupEnergyEq4q, setGroupEnergyEq4q)},
    {96, 1976, PqcFieldType_PairGroup,
     PQC_BIND(GroupField<PairGroupSettings>, groupEnergyEs4q, setGroupEnergyEs4q)},
    {97, 1986, PqcFieldType_WaveshapeGroup,
     PQC_BIND(GroupField<WaveshapeGroupSettings>, groupWaveshape, setGroupWaveshape)},
    {98, 1994, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupPhaseJump, setGroupPhaseJump)},
    {99, 2000, PqcFieldType_TddGroup,
     PQC_BIND(GroupField<TddGroupSettings>, groupTdd, setGroupTdd)},
    {100, 2010, PqcFieldType_FlagsOnlyGroup,
     PQC_BIND(GroupField<GroupSettings>, groupPhasor, setGroupPhasor)},
    {101, 2012, PqcFieldType_ExtensionGroup,
     PQC_BIND(GroupField<ExtensionGroupSettings>, groupExtension, setGroupExtension)},
};

// Fields 70-86 of revision 5: groups 22 and 23 carry only a maximum, so everything behind them
// lies 16 bytes earlier than in the newer revisions, and the frame ends with the temperature.
constexpr PqcFieldRow kRowsV5Tail[] = {
    {70, 1098, PqcFieldType_MaxGroup,
     PQC_BIND(MaxOnlyField<MinMaxExtendedGroupSettings>, groupId22, setGroupId22)},
    {71, 1104, PqcFieldType_MaxGroup,
     PQC_BIND(MaxOnlyField<MinMaxGroupSettings>, groupId23, setGroupId23)},
    {72, 1110, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupThdVoltage, setGroupThdVoltage)},
    {73, 1116, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupThdCurrent, setGroupThdCurrent)},
    {74, 1122, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupKFactor, setGroupKFactor)},
    {75, 1128, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupAsymmetryVoltage, setGroupAsymmetryVoltage)},
    {76, 1134, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupAsymmetryCurrent, setGroupAsymmetryCurrent)},
    {77, 1140, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupPst, setGroupPst)},
    {78, 1146, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupPlt, setGroupPlt)},
    {79, 1152, PqcFieldType_InterharmonicsGroup,
     PQC_BIND(GroupField<InterharmonicsGroupSettings>, groupInterharmonicsVoltage,
              setGroupInterharmonicsVoltage)},
    {80, 1418, PqcFieldType_InterharmonicsGroup,
     PQC_BIND(GroupField<InterharmonicsGroupSettings>, groupInterharmonicsCurrent,
              setGroupInterharmonicsCurrent)},
    {81, 1684, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupTidVoltage, setGroupTidVoltage)},
    {82, 1690, PqcFieldType_MaxGroup,
     PQC_BIND(GroupField<MaxGroupSettings>, groupTidCurrent, setGroupTidCurrent)},
    {83, 1696, PqcFieldType_ControlSignalGroup,
     PQC_BIND(GroupField<ControlSignalGroupSettings>, groupControlSignal1, setGroupControlSignal1)},
    {84, 1708, PqcFieldType_ControlSignalGroup,
     PQC_BIND(GroupField<ControlSignalGroupSettings>, groupControlSignal2, setGroupControlSignal2)},
    {85, 1720, PqcFieldType_TransientsGroup,
     PQC_BIND(GroupField<TransientsGroupSettings>, groupTransients, setGroupTransients)},
    {86, 1736, PqcFieldType_MinMaxGroup,
     PQC_BIND(GroupField<MinMaxGroupSettings>, groupTemperature, setGroupTemperature)},
};

#undef PQC_BIND

constexpr std::size_t kSharedRowsV5 = 70;
constexpr std::size_t kRowsV7 = 99;
constexpr std::size_t kRowsV8 = 101;
constexpr std::size_t kRowsV9Count = std::size(kRowsV9);

// True when the rows of the layout lie back to back in key order from offset 0 and the last one
// ends at the frame size.
constexpr bool isContiguous(const PqcFieldRow* head, std::size_t headCount, const PqcFieldRow* tail,
                            std::size_t tailCount, std::size_t frameSize)
{
    std::size_t offset = 0;
    int key = 0;
    for (std::size_t i = 0; i < headCount + tailCount; ++i) {
        const PqcFieldRow& row = i < headCount ? head[i] : tail[i - headCount];
        if (row.key != key || row.offset != offset)
            return false;
        offset += sizeOfType(row.type);
        ++key;
    }
    return offset == frameSize;
}

static_assert(isContiguous(kRowsV9, kSharedRowsV5, kRowsV5Tail, std::size(kRowsV5Tail),
                           kFrameSizeV5Bytes));
static_assert(isContiguous(kRowsV9, kRowsV7, nullptr, 0, kFrameSizeV7Bytes));
static_assert(isContiguous(kRowsV9, kRowsV8, nullptr, 0, kFrameSizeV8Bytes));
static_assert(isContiguous(kRowsV9, kRowsV9Count, nullptr, 0, kFrameSizeV9Bytes));

// Indexed by the interpreter index.
constexpr PqcFrameLayout kLayouts[] = {
    {kFrameRevision5, kFrameSizeV5Bytes, kRowsV9, kSharedRowsV5, kRowsV5Tail,
     std::size(kRowsV5Tail)},
    {kFrameRevision7, kFrameSizeV7Bytes, kRowsV9, kRowsV7, nullptr, 0},
    {kFrameRevision8, kFrameSizeV8Bytes, kRowsV9, kRowsV8, nullptr, 0},
    {kFrameRevision9, kFrameSizeV9Bytes, kRowsV9, kRowsV9Count, nullptr, 0},
};

} // namespace

std::size_t fieldTypeSize(int typeCode)
{
    if (typeCode < 0 || static_cast<std::size_t>(typeCode) >= std::size(kFieldTypeSizes))
        throw std::out_of_range(kMissingKeyText);
    return kFieldTypeSizes[typeCode];
}

const PqcFrameLayout& frameLayout(int interpreterIndex)
{
    if (interpreterIndex < 0 || static_cast<std::size_t>(interpreterIndex) >= std::size(kLayouts))
        throw std::out_of_range(kNoInterpreterText);
    return kLayouts[interpreterIndex];
}

std::vector<std::uint8_t> writeFrame(const PqcFrameLayout& layout, const Data& data)
{
    std::vector<std::uint8_t> frame(layout.frameSize, 0);
    for (std::size_t i = 0; i < layout.fieldCount(); ++i) {
        const PqcFieldRow& row = layout.field(i);
        row.encode(data, layout.revision, frame.data() + row.offset);
    }
    return frame;
}

std::unique_ptr<Data> readFrame(const PqcFrameLayout& layout,
                                const std::vector<std::uint8_t>& frame)
{
    // Every field lies inside the layout's size, so one check up front guards every read.
    if (frame.size() < layout.frameSize)
        throw std::out_of_range(kTooShortText);
    // A fresh object: when a field fails, it is dropped and the caller gets nothing.
    auto data = std::make_unique<OqtRecordingConfigurationData>();
    for (std::size_t i = 0; i < layout.fieldCount(); ++i) {
        const PqcFieldRow& row = layout.field(i);
        row.decode(frame.data() + row.offset, *data);
    }
    return data;
}

} // namespace OqtCommunication
