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
constexpr int kSourceAveraged = 130;
constexpr int kSourceInstant = 131;
constexpr quint8 kChannelL1N = 0;
constexpr quint8 kChannelL1L2 = 4;
constexpr quint8 kChannelL2L3 = 5;
constexpr quint8 kChannelL3L1 = 6;
constexpr quint8 kChannelL1 = 7;
constexpr quint8 kChannelL2 = 8;
constexpr quint8 kChannelTotal = 14;

// Inclusive ranges of measure type codes.
struct TypeRange
{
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
    static const std::set<int> sources{128, 129, 130};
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
    using Fields = ReportsMeasureAvailability::Fields;
    static const std::vector<ChannelRow> rows = {
        {{{0, 0}},
         [](const Fields& f) {
             QSet<quint8> set = voltagesWithNpe(f);
             if (f.mainsType != 1)
                 set << kChannelL2;
             return set;
         }},
        {{{1, 1}, {3, 3}, {16, 16}, {21, 21}, {23, 24}, {30, 30}, {32, 32}, {51, 51}},
         &currentsWithN},
        {{{2, 2}, {15, 15}, {20, 20}, {22, 22}, {29, 29}, {31, 31}, {35, 35}}, &voltagesWithNpe},
        {{{4, 4}, {235, 235}},
         [](const Fields& f) {
             return withNeutralWire(f.mainsType) + withoutNeutralWire(f.mainsType);
         }},
        {{{5, 8}, {10, 14}, {45, 46}, {112, 115}, {128, 129}, {195, 196}, {203, 222}, {236, 243}},
         [](const Fields& f) {
             if (isOneOf(f.mainsType, {1, 14}))
                 return QSet<quint8>{kChannelL1};
             if (hasPhasesWithTotal(f.mainsType))
                 return currents(f) << kChannelTotal;
             if (isOneOf(f.mainsType, {4, 5, 6, 7, 9, 11, 12, 15}))
                 return QSet<quint8>{kChannelTotal};
             return QSet<quint8>{};
         }},
        {{{9, 9}},
         [](const Fields& f) {
             if (f.mainsType == 1)
                 return QSet<quint8>{kChannelL1};
             if (hasPhasesWithTotal(f.mainsType))
                 return currents(f) << kChannelTotal;
             return QSet<quint8>{};
         }},
        {{{17, 19}},
         [](const Fields& f) {
             return f.mainsType == 1 || hasPhasesWithTotal(f.mainsType) ? currents(f)
                                                                        : QSet<quint8>{};
         }},
        {{{25, 26}, {245, 252}},
         [](const Fields& f) {
             return (f.mainsType >= 3 && f.mainsType <= 12) || f.mainsType == 15
                     || f.mainsType == 16
                 ? QSet<quint8>{kChannelTotal}
                 : QSet<quint8>{};
         }},
        {{{27, 28}, {33, 34}, {228, 229}}, &voltages},
        {{{36, 36}}, [](const Fields&) { return QSet<quint8>{kChannelTotal}; }},
        {{{37, 37}}, [](const Fields& f) { return voltages(f) << kChannelTotal; }},
        {{{234, 234}},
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
    static const TypeRanges kAnySourceBase = {{0, 11},    {15, 26},   {45, 45},   {51, 51},
                                              {128, 129}, {196, 196}, {203, 205}, {245, 252}};
    static const std::vector<MeasureSetRow> rows = [] {
        TypeRanges anyOfOneAndFour = kAnySourceBase;
        anyOfOneAndFour.push_back({29, 34});
        TypeRanges anyOfThree = kAnySourceBase;
        anyOfThree.push_back({29, 32});
        return std::vector<MeasureSetRow>{
            {{0}, kSourceInstant, {{0, 1}}},
            {{1, 4}, kSourceAny, anyOfOneAndFour},
            {{1, 4},
             kSourceInstant,
             {{12, 14}, {27, 28}, {46, 46}, {195, 195}, {206, 208}, {217, 220}, {240, 241}}},
            {{1, 4}, kSourceAveraged, {{36, 36}}},
            {{2}, kSourceInstant, {{27, 28}, {235, 235}}},
            {{2},
             kSourceAveraged,
             {{0, 0}, {15, 15}, {22, 22}, {25, 25}, {234, 234}, {236, 239}, {245, 248}}},
            {{3}, kSourceAny, anyOfThree},
            {{3},
             kSourceInstant,
             {{12, 14},
              {27, 28},
              {46, 46},
              {195, 195},
              {206, 208},
              {217, 222},
              {235, 235},
              {240, 241}}},
            {{3}, kSourceAveraged, {{36, 36}, {209, 216}, {228, 229}, {234, 234}, {237, 239}}},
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
    using Fields = ReportsMeasureAvailability::Fields;
    static const std::vector<NormRow> rows = {
        {{{0, 0}, {25, 25}, {245, 248}},
         [](const Fields& f, int s, bool) { return s == kSourceAveraged && !f.ieee519; }},
        {{{1, 1}},
         [](const Fields& f, int s, bool) { return s == kSourceAveraged && f.microinstallations; }},
        {{{4, 4}, {10, 10}},
         [](const Fields& f, int s, bool) {
             return s == kSourceAveraged && (f.frequencyInterval || f.oddHarmonicsEvenFactor);
         }},
        {{{7, 7}, {112, 113}},
         [](const Fields& f, int, bool) {
             return f.frequencyInterval || f.oddHarmonicsEvenFactor || f.microinstallations;
         }},
        {{{12, 12}, {14, 14}, {240, 240}},
         [](const Fields& f, int s, bool) {
             return s == kSourceInstant && (f.frequencyInterval || f.oddHarmonicsEvenFactor);
         }},
        {{{27, 28}}, [](const Fields&, int s, bool) { return s == kSourceInstant; }},
        {{{15, 15}, {22, 22}}, [](const Fields&, int s, bool) { return s == kSourceAveraged; }},
        {{{16, 16}},
         [](const Fields& f, int s, bool) {
             return s == kSourceAveraged
                 && (f.frequencyInterval || f.oddHarmonicsEvenFactor || f.ieee519
                     || f.microinstallations);
         }},
        {{{29, 29}},
         [](const Fields& f, int s, bool) { return s == kSourceAveraged && f.unbalanceExtended; }},
        {{{51, 51}},
         [](const Fields& f, int s, bool) {
             return s == kSourceAveraged
                 && (f.oddHarmonicsEvenFactor || f.ieee519 || f.frequencyInterval);
         }},
        {{{5, 5}, {9, 9}, {23, 23}, {128, 129}, {196, 196}},
         [](const Fields& f, int s, bool) { return s == kSourceAveraged && f.microinstallations; }},
        {{{195, 195}},
         [](const Fields& f, int s, bool) { return s == kSourceInstant && f.microinstallations; }},
        {{{209, 212}},
         [](const Fields& f, int s, bool p) {
             return f.firmwareSupported == 1 && f.firmwareFlag && !f.microinstallations
                 && s == kSourceAveraged && p;
         }},
        {{{213, 216}},
         [](const Fields& f, int s, bool p) {
             return f.firmwareSupported == 1 && f.firmwareFlag && s == kSourceAveraged && p;
         }},
        {{{217, 222}},
         [](const Fields& f, int s, bool p) {
             return f.firmwareSupported == 1 && s == kSourceInstant && p;
         }},
        {{{236, 238}, {242, 243}},
         [](const Fields&, int s, bool p) { return s == kSourceAveraged && p; }},
        {{{239, 239}},
         [](const Fields& f, int s, bool p) {
             return !f.microinstallations && s == kSourceAveraged && p;
         }},
        {{{235, 235}},
         [](const Fields& f, int s, bool) {
             return s == kSourceInstant && !f.frequencyInterval && !f.oddHarmonicsEvenFactor;
         }},
    };
    return rows;
}

// The types the micro-installation norm requires from the averaged source.
const TypeRanges& microinstallationTypes()
{
    static const TypeRanges types = {{0, 1},   {5, 5},   {7, 7},     {9, 9},     {15, 16},
                                     {22, 23}, {25, 25}, {114, 115}, {128, 129}, {245, 248}};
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
        if (measureType == 0 || measureType == 1)
            return source == kSourceInstant;
        if (measureType == 33 || measureType == 34)
            return source == kSourceAveraged;
        return false;
    }
    if (measureType == Vtl15::MTVoltagePhaseToPhase && isOneOf(setCode, {0, 1, 4}))
        return source == kSourceAveraged || isPhaseToPhaseSource(source);
    if (setCode == 3) {
        if (measureType == 33 || measureType == 34)
            return source == 129 || source == kSourceAveraged;
        if (measureType == 236)
            return source == kSourceAveraged
                && (!m_fields.firmwareNotOlder || m_fields.microinstallations);
        if (measureType == 242 || measureType == 243)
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
        && (measureType == 33 || measureType == 34))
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
        return measureType == 1 && source == kSourceAveraged;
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
