#include "ReportsMeasureAvailability.h"

#include "MainsChannels.h"
#include "Vtl15AnalyzerType.h"
#include "Vtl15Averaging.h"
#include "Vtl15MeasureType.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

namespace Reports {
namespace {

constexpr int kSourceAny = -1;
constexpr int kSourceFirst = 128;
constexpr int kSourceMaximum = 129;
constexpr int kSourceAveraged = 130;
constexpr int kSourceInstant = 131;
constexpr quint8 kChannelL1N = 0;
constexpr quint8 kChannelL1L2 = 4;
constexpr quint8 kChannelL2L3 = 5;
constexpr quint8 kChannelL3L1 = 6;
constexpr quint8 kChannelL1 = 7;
constexpr quint8 kChannelL2 = 8;
constexpr quint8 kChannelTotal = 14;

// An inclusive range of measure type codes, or one code.
struct TypeRange
{
    TypeRange(int only)
        : first(only)
        , last(only)
    {
    }
    TypeRange(int firstType, int lastType)
        : first(firstType)
        , last(lastType)
    {
    }

    int first;
    int last;
};
using TypeRanges = std::vector<TypeRange>;

bool inRanges(const TypeRanges& ranges, int type)
{
    for (const TypeRange& range : ranges) {
        if (type >= range.first && type <= range.last)
            return true;
    }
    return false;
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool isOneOf(int value, const std::vector<int>& values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

const std::set<quint8>& phaseToPhaseMains()
{
    static const std::set<quint8> mains{2, 3, 8, 10};
    return mains;
}

const std::set<int>& phaseToPhaseSources()
{
    static const std::set<int> sources{kSourceFirst, kSourceMaximum, kSourceAveraged};
    return sources;
}

// The channels a measure type can have, by the rule of its row.
using ChannelRule = QSet<quint8> (*)(const ReportsMeasureAvailability::Fields&);

QSet<quint8> voltagesWithNpe(const ReportsMeasureAvailability::Fields& f)
{
    return ReportsMeasureAvailability::channelSet(f.mainsType, f.npeVoltage, false, true);
}

QSet<quint8> currentsWithN(const ReportsMeasureAvailability::Fields& f)
{
    return ReportsMeasureAvailability::channelSet(f.mainsType, f.nCurrent, false, false);
}

QSet<quint8> currents(const ReportsMeasureAvailability::Fields& f)
{
    return ReportsMeasureAvailability::channelSet(f.mainsType, false, false, false);
}

QSet<quint8> voltages(const ReportsMeasureAvailability::Fields& f)
{
    return ReportsMeasureAvailability::channelSet(f.mainsType, false, false, true);
}

// The systems whose powers are measured per phase and in total: the split phase, the wyes with
// a neutral and the inverters' 3-phase 4-wire system.
bool hasPhasesWithTotal(quint8 mains)
{
    return isOneOf(mains, {2, 3, 8, 10, 16});
}

QSet<quint8> withNeutralWire(quint8 mains)
{
    return isOneOf(mains, {1, 2, 3, 8, 10, 14, 16}) ? QSet<quint8>{kChannelL1N} : QSet<quint8>{};
}

QSet<quint8> withoutNeutralWire(quint8 mains)
{
    return isOneOf(mains, {4, 5, 6, 7, 9, 11, 12, 15}) ? QSet<quint8>{kChannelL1L2}
                                                       : QSet<quint8>{};
}

struct ChannelRow
{
    TypeRanges types;
    ChannelRule channels;
};

const std::vector<ChannelRow>& channelRows()
{
    using namespace Vtl15;
    using Fields = ReportsMeasureAvailability::Fields;
    static const std::vector<ChannelRow> rows = {
        {{{MTVoltage}},
         [](const Fields& f) {
             QSet<quint8> set = voltagesWithNpe(f);
             if (f.mainsType != 1)
                 set << kChannelL2;
             return set;
         }},
        {{{MTCurrent},
          {MTCurrentCF},
          {MTCurrentHarmonics},
          {MTCurrentDC},
          {MTCurrentTHD, MTCurrentKFactor},
          {MTCurrentInterharmonics},
          {MTCurrentTID},
          {MTTDD}},
         &currentsWithN},
        {{{MTVoltageCF},
          {MTVoltageHarmonics},
          {MTVoltageDC},
          {MTVoltageTHD},
          {MTVoltageInterharmonics},
          {MTVoltageTID},
          {MTVoltageTransient}},
         &voltagesWithNpe},
        {{{MTVoltageFreq}, {MTVoltageFreq10Sec}},
         [](const Fields& f) {
             return withNeutralWire(f.mainsType) + withoutNeutralWire(f.mainsType);
         }},
        {{{MTPowerP, MTPowerDBudeanu},
          {MTPowerPF, MTEnergyS},
          {MTPowerTanPhiLPositive, MTEnergyQLPositive},
          {MTPositivePowerP10Min, MTNegativePowerP},
          {MTPowerQIEEE1459, MTPowerDIEEE1459},
          {MTEnergyS15min, MTPowerDIEEE1459_15min},
          {MTPowerTanPhiCNegative, MTEnergyPNegative15min},
          {MTPowerP15Min, MTNegativePowerP15Min}},
         [](const Fields& f) {
             if (isOneOf(f.mainsType, {1, 14}))
                 return QSet<quint8>{kChannelL1};
             if (hasPhasesWithTotal(f.mainsType))
                 return currents(f) << kChannelTotal;
             if (isOneOf(f.mainsType, {4, 5, 6, 7, 9, 11, 12, 15}))
                 return QSet<quint8>{kChannelTotal};
             return QSet<quint8>{};
         }},
        {{{MTPowerDPF}},
         [](const Fields& f) {
             if (f.mainsType == 1)
                 return QSet<quint8>{kChannelL1};
             if (hasPhasesWithTotal(f.mainsType))
                 return currents(f) << kChannelTotal;
             return QSet<quint8>{};
         }},
        {{{MTAngleBetweenHarmonics, MTQHarmonics}},
         [](const Fields& f) {
             return f.mainsType == 1 || hasPhasesWithTotal(f.mainsType) ? currents(f)
                                                                        : QSet<quint8>{};
         }},
        {{{MTVoltageUnbalanceZero, MTCurrentUnbalanceZero},
          {MTVoltageSequenceComponentZero, MTCurrentUnbalanceNegative}},
         [](const Fields& f) {
             return (f.mainsType >= 3 && f.mainsType <= 12) || f.mainsType == 15
                     || f.mainsType == 16
                 ? QSet<quint8>{kChannelTotal}
                 : QSet<quint8>{};
         }},
        {{{MTVoltagePst, MTVoltagePlt},
          {MTVoltageUR1, MTVoltageUR2},
          {MTVoltageUR1_3Sec, MTVoltageUR2_3Sec}},
         &voltages},
        {{{MTTemperature}}, [](const Fields&) { return QSet<quint8>{kChannelTotal}; }},
        {{{MTRVC}}, [](const Fields& f) { return voltages(f) << kChannelTotal; }},
        {{{MTVoltagePhaseToPhase}},
         [](const Fields& f) {
             if (f.mainsType == 2)
                 return QSet<quint8>{kChannelL1L2};
             if (isOneOf(f.mainsType, {3, 8, 10}))
                 return QSet<quint8>{kChannelL1L2, kChannelL2L3, kChannelL3L1};
             return QSet<quint8>{};
         }},
    };
    return rows;
}

// The types of a measure set available from every source, or only from one.
struct MeasureSetRow
{
    std::vector<int> setCodes;
    int source;
    TypeRanges types;
};

const std::vector<MeasureSetRow>& measureSetRows()
{
    using namespace Vtl15;
    static const TypeRanges kAnySourceBase = {
        {MTVoltage, MTPowerTanPhi},
        {MTVoltageHarmonics, MTCurrentUnbalanceZero},
        {MTPowerTanPhiLPositive},
        {MTTDD},
        {MTPowerQIEEE1459, MTPowerDIEEE1459},
        {MTPowerDIEEE1459_15min},
        {MTPowerTanPhiCNegative, MTPowerTanPhiCPositive},
        {MTVoltageSequenceComponentZero, MTCurrentUnbalanceNegative}};
    static const std::vector<MeasureSetRow> rows = [] {
        TypeRanges anyOfOneAndFour = kAnySourceBase;
        anyOfOneAndFour.push_back({MTVoltageInterharmonics, MTVoltageUR2});
        TypeRanges anyOfThree = kAnySourceBase;
        anyOfThree.push_back({MTVoltageInterharmonics, MTCurrentTID});
        return std::vector<MeasureSetRow>{
            {{0}, kSourceInstant, {{MTVoltage, MTCurrent}}},
            {{1, 4}, kSourceAny, anyOfOneAndFour},
            {{1, 4},
             kSourceInstant,
             {{MTEnergyPPositive, MTEnergyS},
              {MTVoltagePst, MTVoltagePlt},
              {MTEnergyQLPositive},
              {MTEnergyS15min},
              {MTEnergyQCNegative, MTEnergyQCPositive},
              {MTEnergyOLPositive15min, MTEnergyOCPositive15min},
              {MTEnergyPNegative, MTEnergyQNegative}}},
            {{1, 4}, kSourceAveraged, {{MTTemperature}}},
            {{2}, kSourceInstant, {{MTVoltagePst, MTVoltagePlt}, {MTVoltageFreq10Sec}}},
            {{2},
             kSourceAveraged,
             {{MTVoltage},
              {MTVoltageHarmonics},
              {MTVoltageTHD},
              {MTVoltageUnbalanceZero},
              {MTVoltagePhaseToPhase},
              {MTPowerP15Min, MTPowerTanPhi15Min},
              {MTVoltageSequenceComponentZero, MTVoltageUnbalanceNegative}}},
            {{3}, kSourceAny, anyOfThree},
            {{3},
             kSourceInstant,
             {{MTEnergyPPositive, MTEnergyS},
              {MTVoltagePst, MTVoltagePlt},
              {MTEnergyQLPositive},
              {MTEnergyS15min},
              {MTEnergyQCNegative, MTEnergyQCPositive},
              {MTEnergyOLPositive15min, MTEnergyPNegative15min},
              {MTVoltageFreq10Sec},
              {MTEnergyPNegative, MTEnergyQNegative}}},
            {{3},
             kSourceAveraged,
             {{MTTemperature},
              {MTPowerTanPhiLPositive10Min, MTPowerTanPhiCPositive15Min},
              {MTVoltageUR1_3Sec, MTVoltageUR2_3Sec},
              {MTVoltagePhaseToPhase},
              {MTPowerQ15Min, MTPowerTanPhi15Min}}},
        };
    }();
    return rows;
}

// The condition under which the norm requires the types of a row.
using NormRule = bool (*)(const ReportsMeasureAvailability::Fields&, int source, bool clauseP);

struct NormRow
{
    TypeRanges types;
    NormRule required;
};

const std::vector<NormRow>& normRows()
{
    using namespace Vtl15;
    using Fields = ReportsMeasureAvailability::Fields;
    static const std::vector<NormRow> rows = {
        {{{MTVoltage},
          {MTVoltageUnbalanceZero},
          {MTVoltageSequenceComponentZero, MTVoltageUnbalanceNegative}},
         [](const Fields& f, int s, bool) { return s == kSourceAveraged && !f.ieee519; }},
        {{{MTCurrent}},
         [](const Fields& f, int s, bool) { return s == kSourceAveraged && f.microinstallations; }},
        {{{MTVoltageFreq}, {MTPowerPF}},
         [](const Fields& f, int s, bool) {
             return s == kSourceAveraged && (f.frequencyInterval || f.oddHarmonicsEvenFactor);
         }},
        {{{MTPowerS}, {MTPositivePowerP10Min, MTNegativePowerP10Min}},
         [](const Fields& f, int, bool) {
             return f.frequencyInterval || f.oddHarmonicsEvenFactor || f.microinstallations;
         }},
        {{{MTEnergyPPositive}, {MTEnergyS}, {MTEnergyPNegative}},
         [](const Fields& f, int s, bool) {
             return s == kSourceInstant && (f.frequencyInterval || f.oddHarmonicsEvenFactor);
         }},
        {{{MTVoltagePst, MTVoltagePlt}},
         [](const Fields&, int s, bool) { return s == kSourceInstant; }},
        {{{MTVoltageHarmonics}, {MTVoltageTHD}},
         [](const Fields&, int s, bool) { return s == kSourceAveraged; }},
        {{{MTCurrentHarmonics}},
         [](const Fields& f, int s, bool) {
             return s == kSourceAveraged
                 && (f.frequencyInterval || f.oddHarmonicsEvenFactor || f.ieee519
                     || f.microinstallations);
         }},
        {{{MTVoltageInterharmonics}},
         [](const Fields& f, int s, bool) { return s == kSourceAveraged && f.unbalanceExtended; }},
        {{{MTTDD}},
         [](const Fields& f, int s, bool) {
             return s == kSourceAveraged
                 && (f.oddHarmonicsEvenFactor || f.ieee519 || f.frequencyInterval);
         }},
        {{{MTPowerP},
          {MTPowerDPF},
          {MTCurrentTHD},
          {MTPowerQIEEE1459, MTPowerDIEEE1459},
          {MTPowerDIEEE1459_15min}},
         [](const Fields& f, int s, bool) { return s == kSourceAveraged && f.microinstallations; }},
        {{{MTEnergyS15min}},
         [](const Fields& f, int s, bool) { return s == kSourceInstant && f.microinstallations; }},
        {{{MTPowerTanPhiLPositive10Min, MTPowerTanPhiCPositive10Min}},
         [](const Fields& f, int s, bool p) {
             return f.firmwareSupported == 1 && f.firmwareFlag && !f.microinstallations
                 && s == kSourceAveraged && p;
         }},
        {{{MTPowerTanPhiLPositive15Min, MTPowerTanPhiCPositive15Min}},
         [](const Fields& f, int s, bool p) {
             return f.firmwareSupported == 1 && f.firmwareFlag && s == kSourceAveraged && p;
         }},
        {{{MTEnergyOLPositive15min, MTEnergyPNegative15min}},
         [](const Fields& f, int s, bool p) {
             return f.firmwareSupported == 1 && s == kSourceInstant && p;
         }},
        {{{MTPowerP15Min, MTPowerS15Min}, {MTPositivePowerP15Min, MTNegativePowerP15Min}},
         [](const Fields&, int s, bool p) { return s == kSourceAveraged && p; }},
        {{{MTPowerTanPhi15Min}},
         [](const Fields& f, int s, bool p) {
             return !f.microinstallations && s == kSourceAveraged && p;
         }},
        {{{MTVoltageFreq10Sec}},
         [](const Fields& f, int s, bool) {
             return s == kSourceInstant && !f.frequencyInterval && !f.oddHarmonicsEvenFactor;
         }},
    };
    return rows;
}

// The types the micro-installation norm requires from the averaged source.
const TypeRanges& microinstallationTypes()
{
    using namespace Vtl15;
    static const TypeRanges types = {{MTVoltage, MTCurrent},
                                     {MTPowerP},
                                     {MTPowerS},
                                     {MTPowerDPF},
                                     {MTVoltageHarmonics, MTCurrentHarmonics},
                                     {MTVoltageTHD, MTCurrentTHD},
                                     {MTVoltageUnbalanceZero},
                                     {MTPositivePowerP, MTNegativePowerP},
                                     {MTPowerQIEEE1459, MTPowerDIEEE1459},
                                     {MTVoltageSequenceComponentZero, MTVoltageUnbalanceNegative}};
    return types;
}

} // namespace

ReportsMeasureAvailability::ReportsMeasureAvailability(const Fields& fields)
    : m_fields(fields)
{
}

QSet<quint8> ReportsMeasureAvailability::channelSet(quint8 mainsType, bool withNeutral,
                                                    bool withTotal, bool voltage)
{
    const QList<quint8> channels = mainsChannels(mainsType, withNeutral, withTotal, voltage);
    return QSet<quint8>(channels.begin(), channels.end());
}

int ReportsMeasureAvailability::measureSetCode(int kind) const
{
    const auto fromNormAveraging = [this] {
        if (m_fields.normAveraging == 1)
            return 0;
        if (m_fields.normAveraging == 3)
            return 1;
        return 4;
    };
    if (!m_fields.en50160)
        return fromNormAveraging();
    if (m_fields.firmwareSupported != 0 && !isOneOf(kind, {1, 2, 3}))
        return fromNormAveraging();
    if (m_fields.fullSetCapability || m_fields.firmwareEqual)
        return 3;
    return 2;
}

bool ReportsMeasureAvailability::isMeasureSupported(quint8 measureType) const
{
    return m_fields.supportedMeasureTypes.contains(measureType)
        && (!m_fields.clampsDependentMeasureTypes.contains(measureType)
            || m_fields.clampsSupported);
}

bool ReportsMeasureAvailability::isChannelAvailable(quint8 measureType, quint8 channel) const
{
    for (const ChannelRow& row : channelRows()) {
        if (inRanges(row.types, measureType))
            return row.channels(m_fields).contains(channel);
    }
    return false;
}

bool ReportsMeasureAvailability::isAvailableInMeasureSet(int setCode, quint8 measureType,
                                                         int source, int kind) const
{
    if (m_fields.en50160 && m_fields.mainAveraging == Vtl15::Averaging_HalfPeriod && kind == 1
        && m_fields.halfPeriodFirmware) {
        if (measureType == Vtl15::MTVoltage || measureType == Vtl15::MTCurrent)
            return source == kSourceInstant;
        if (measureType == Vtl15::MTVoltageUR1 || measureType == Vtl15::MTVoltageUR2)
            return source == kSourceAveraged;
        return false;
    }
    if (measureType == Vtl15::MTVoltagePhaseToPhase && isOneOf(setCode, {0, 1, 4}))
        return source == kSourceAveraged || isPhaseToPhaseSource(source);
    if (setCode == 3) {
        if (measureType == Vtl15::MTVoltageUR1 || measureType == Vtl15::MTVoltageUR2)
            return source == kSourceMaximum || source == kSourceAveraged;
        if (measureType == Vtl15::MTPowerP15Min)
            return source == kSourceAveraged
                && (!m_fields.firmwareNotOlder || m_fields.microinstallations);
        if (measureType == Vtl15::MTPositivePowerP15Min
            || measureType == Vtl15::MTNegativePowerP15Min)
            return source == kSourceAveraged && m_fields.firmwareNotOlder;
    }
    for (const MeasureSetRow& row : measureSetRows()) {
        if (!isOneOf(setCode, row.setCodes) || !inRanges(row.types, measureType))
            continue;
        if (row.source == kSourceAny || row.source == source)
            return true;
    }
    return false;
}

bool ReportsMeasureAvailability::isAvailable(quint8 measureType, quint8 channel, int source,
                                             int kind) const
{
    return isMeasureSupported(measureType) && isChannelAvailable(measureType, channel)
        && isAvailableInMeasureSet(measureSetCode(kind), measureType, source, kind);
}

bool ReportsMeasureAvailability::isAvailableOnAnyChannel(quint8 measureType, int source) const
{
    for (quint8 channel : m_fields.channels) {
        if (isAvailable(measureType, channel, source, 0))
            return true;
        if (m_fields.firmwareSupported == 1 && isAvailable(measureType, channel, source, 1))
            return true;
    }
    return false;
}

bool ReportsMeasureAvailability::aggregationFlag(quint8 measureType, int source) const
{
    // The check's flags are stored per source in the order 128, 129, 130, 131.
    const auto checks = m_fields.aggregationChecks.constFind(measureType);
    if (checks == m_fields.aggregationChecks.constEnd() || source < kSourceFirst
        || source > kSourceInstant)
        return false;
    return (*checks)[static_cast<size_t>(source - kSourceFirst)];
}

bool ReportsMeasureAvailability::isRecorded(quint8 measureType, quint8 channel, int source,
                                            int kind) const
{
    return isAvailable(measureType, channel, source, kind)
        && (aggregationFlag(measureType, source)
            || isNormRequiredForRecording(measureType, source));
}

bool ReportsMeasureAvailability::isRecordedOnAnyChannel(quint8 measureType, int source) const
{
    return isAvailableOnAnyChannel(measureType, source)
        && (aggregationFlag(measureType, source)
            || isNormRequiredForRecording(measureType, source));
}

bool ReportsMeasureAvailability::isNormRequiredForRecording(quint8 measureType, int source) const
{
    if (!m_fields.en50160)
        return false;
    if (m_fields.mainAveraging == Vtl15::Averaging_HalfPeriod
        && (measureType == Vtl15::MTVoltageUR1 || measureType == Vtl15::MTVoltageUR2))
        return source == kSourceAveraged;
    if (m_fields.firmwareSupported != 0)
        return false;
    return isNormRequired(measureType, source);
}

bool ReportsMeasureAvailability::clauseP() const
{
    return m_fields.polishNorm || m_fields.microinstallations
        || (m_fields.unbalanceExtended
            && (m_fields.configurationCode == 2 || m_fields.configurationCode == 3
                || m_fields.analyzerType == Vtl15::AnalyzerType_R26));
}

bool ReportsMeasureAvailability::phaseToPhaseRequired(int source) const
{
    if (source == kSourceAveraged && m_fields.firmwareEqual)
        return isPhaseToPhaseMains(m_fields.mainsType);
    return aggregationFlag(Vtl15::MTVoltagePhaseToPhase, source);
}

bool ReportsMeasureAvailability::isNormRequired(quint8 measureType, int source) const
{
    if (m_fields.nec22087)
        return measureType == Vtl15::MTCurrent && source == kSourceAveraged;
    if (measureType == Vtl15::MTVoltagePhaseToPhase) {
        if (m_fields.ieee519)
            return false;
        const Fields& f = m_fields;
        const bool anyNormFlag = f.microinstallations || f.polishNorm || f.unbalanceExtended
            || f.frequencyNoSync || f.harmonicsExtendedThresholds || f.voltagePercentile
            || f.frequencyInterval || f.oddHarmonicsEvenFactor || f.ecuadorianEn50160;
        if (source == kSourceAveraged && f.firmwareEqual && anyNormFlag)
            return isPhaseToPhaseMains(f.mainsType);
        return aggregationFlag(Vtl15::MTVoltagePhaseToPhase, source);
    }
    const bool p = clauseP();
    for (const NormRow& row : normRows()) {
        if (inRanges(row.types, measureType))
            return row.required(m_fields, source, p);
    }
    return false;
}

bool ReportsMeasureAvailability::isMicroinstallationRequired(quint8 measureType, int source) const
{
    if (!m_fields.microinstallations)
        return false;
    if (measureType == Vtl15::MTVoltagePhaseToPhase)
        return phaseToPhaseRequired(source);
    // The frequency of every power class is evaluated on the 10-second values, whatever
    // harmonic limits the norm has: they are counted as the frequency block takes them.
    if (measureType == Vtl15::MTVoltageFreq10Sec)
        return source == kSourceInstant;
    return source == kSourceAveraged && inRanges(microinstallationTypes(), measureType);
}

bool ReportsMeasureAvailability::isAvailableAndNormRequired(quint8 measureType, quint8 channel,
                                                            int source) const
{
    return isAvailable(measureType, channel, source, 1) && isNormRequired(measureType, source);
}

bool ReportsMeasureAvailability::isAvailableAndMicroinstallationRequired(quint8 measureType,
                                                                         quint8 channel,
                                                                         int source) const
{
    return isAvailable(measureType, channel, source, 1)
        && isMicroinstallationRequired(measureType, source);
}

bool ReportsMeasureAvailability::isPhaseToPhaseMains(quint8 mainsType)
{
    return phaseToPhaseMains().count(mainsType) != 0;
}

bool ReportsMeasureAvailability::isPhaseToPhaseSource(int source) const
{
    return isPhaseToPhaseMains(m_fields.mainsType) && phaseToPhaseSources().count(source) != 0;
}

} // namespace Reports
