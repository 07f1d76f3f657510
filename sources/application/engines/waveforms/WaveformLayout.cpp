#include "WaveformLayout.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

constexpr std::array<qint16, 16> k60HzTable{0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0};
constexpr std::array<qint16, 16> k50HzTable{0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0};
constexpr quint8 kR18 = 0;
constexpr quint8 kR26 = 2;
// Analyzer types with stored RMS series: R18, R35, R35b, R43, R57, R64, R69, R82, DVX-R91,
// DVX-R91-PS, HQZ-R57 and JMV-R91 (the import stores the R91 meters' as the R57's).
constexpr std::array<quint8, 12> kRmsAnalyzers{0, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17};

// Oscillogram sample counts, period 0 first (entry 13), then periods 1, 2, ... downwards.
constexpr std::array<qint16, 12> kOsc50Hz{205, 205, 204, 205, 205, 205, 205, 204, 205, 205, 0, 0};
constexpr std::array<qint16, 12> kOsc60Hz{171, 170, 171, 171, 170, 171,
                                          171, 170, 171, 171, 170, 171};
constexpr std::array<qint16, 12> kOsc50HzR26{256, 256, 256, 256, 256, 256,
                                             256, 256, 256, 256, 0,   0};
constexpr std::array<qint16, 12> kOsc60HzR26{256, 256, 256, 256, 256, 256,
                                             256, 256, 256, 256, 256, 256};

// One row per group of analyzer types: the tables of the frequency codes 0 and 1, whether "DC"
// takes the code-0 table (otherwise it has no layout), the periods around an event (fixed ones,
// or the recording's event periods when eventPeriods is set), the waveform offsets per code and
// the fraction.
struct OscillogramRow
{
    std::array<quint8, 11> types;
    const std::array<qint16, 12>* table50Hz;
    const std::array<qint16, 12>* table60Hz;
    bool dcAs50Hz;
    bool eventPeriods;
    quint16 before;
    quint16 after;
    std::array<qint8, 2> offsets50Hz;
    std::array<qint8, 2> offsets60Hz;
    double fraction;
};

constexpr quint8 kNoType = 255;
const std::array<OscillogramRow, 3> kOscillogramRows{{
    {{0, kNoType, kNoType, kNoType, kNoType, kNoType, kNoType, kNoType, kNoType, kNoType, kNoType},
     &kOsc50Hz,
     &kOsc60Hz,
     false,
     true,
     0,
     0,
     {-2, 0},
     {-2, 0},
     0.0},
    {{2, kNoType, kNoType, kNoType, kNoType, kNoType, kNoType, kNoType, kNoType, kNoType, kNoType},
     &kOsc50HzR26,
     &kOsc60HzR26,
     false,
     false,
     1,
     5,
     {-9, -7},
     {-11, -9},
     0.25},
    {{5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17},
     &kOsc50Hz,
     &kOsc60Hz,
     true,
     true,
     0,
     0,
     {-2, 0},
     {-2, 0},
     0.0},
}};

} // namespace

Status makeRmsLayout(quint8 analyzerType, quint8 frequencyCode, double eventPeriodAfter,
                     double eventPeriodBefore, WaveformLayout& layout)
{
    if (std::find(kRmsAnalyzers.cbegin(), kRmsAnalyzers.cend(), analyzerType)
        == kRmsAnalyzers.cend()) {
        if (analyzerType == kR26)
            qWarning() << "OQTR26 - Invalid code for OQTR26!!!";
        else
            qWarning() << "Unknown analyzer type!";
        return Status_OperationError;
    }
    WaveformLayout made;
    switch (frequencyCode) {
    case 1: made.periodTable = k60HzTable; break;
    case 0: made.periodTable = k50HzTable; break;
    case 2:
        if (analyzerType == kR18)
            return Status_NotSet;
        made.periodTable = k50HzTable;
        break;
    default: qWarning() << "Unknown frequency"; return Status_OperationError;
    }
    const int slotsInUse = int(std::count_if(made.periodTable.cbegin(), made.periodTable.cend(),
                                             [](qint16 v) { return v != 0; }));
    made.periodsPerWindow = quint8(slotsInUse);
    const double before = eventPeriodBefore * slotsInUse / 200.0;
    const double after = eventPeriodAfter * slotsInUse / 200.0;
    made.periodsBefore = quint16(qint64(std::trunc(before)));
    made.periodsAfter = quint16(qint64(std::trunc(after - before)));
    layout = made;
    return Status_Ok;
}

Status oscillogramLayout(quint8 analyzerType, quint8 frequencyCode, quint16 prePeriods,
                         quint16 wholePeriods, WaveformLayout& layout)
{
    const OscillogramRow* row = nullptr;
    for (const OscillogramRow& candidate : kOscillogramRows) {
        if (analyzerType != kNoType
            && std::find(candidate.types.cbegin(), candidate.types.cend(), analyzerType)
                != candidate.types.cend())
            row = &candidate;
    }
    if (!row) {
        qWarning() << "Unknown analyzer type!";
        return Status_OperationError;
    }
    if (frequencyCode > 2) {
        qWarning() << "Unknown frequency";
        return Status_OperationError;
    }
    if (frequencyCode == 2 && !row->dcAs50Hz)
        return Status_NotSet;
    const bool at60Hz = frequencyCode == 1;
    const std::array<qint16, 12>& counts = at60Hz ? *row->table60Hz : *row->table50Hz;
    WaveformLayout made;
    for (std::size_t i = 0; i < counts.size(); ++i)
        made.periodTable[13 - i] = counts[i];
    made.periodsPerWindow = quint8(std::count_if(made.periodTable.cbegin(), made.periodTable.cend(),
                                                 [](qint16 v) { return v != 0; }));
    if (row->eventPeriods) {
        made.periodsBefore = prePeriods;
        // Settings whose whole count is below the pre count take no periods after the event.
        made.periodsAfter = wholePeriods > prePeriods ? quint16(wholePeriods - prePeriods) : 0;
    } else {
        made.periodsBefore = row->before;
        made.periodsAfter = row->after;
    }
    const std::array<qint8, 2>& offsets = at60Hz ? row->offsets60Hz : row->offsets50Hz;
    made.firstOffset = offsets[0];
    made.secondOffset = offsets[1];
    made.scale = row->fraction;
    layout = made;
    return Status_Ok;
}

quint64 samplesUpTo(const WaveformLayout& layout, int i)
{
    quint64 sum = 0;
    for (int k = 0; k <= i && k < 12; ++k)
        sum += quint64(qMax<qint16>(0, layout.periodTable[std::size_t(13 - k)]));
    return sum;
}

quint64 totalSamples(const WaveformLayout& layout)
{
    return samplesUpTo(layout, 11);
}

quint64 samplesOf(const WaveformLayout& layout, int i)
{
    if (i < 0 || i >= 12)
        return 0;
    return quint64(qMax<qint16>(0, layout.periodTable[std::size_t(13 - i)]));
}

quint64 samplesInMask(const WaveformLayout& layout, quint16 periodMask)
{
    quint64 sum = 0;
    for (int bit = 2; bit <= 13; ++bit) {
        if ((periodMask >> bit) & 1)
            sum += quint64(qMax<qint16>(0, layout.periodTable[std::size_t(bit)]));
    }
    return sum;
}

Status oscillogramRecordLayout(quint8 analyzerType, quint8 frequencyCode, WaveformLayout& layout)
{
    // The R26 family records 256 samples in every slot its period word names, whatever the
    // frequency: its twelve-period table.
    if (analyzerType == kR26 && frequencyCode <= 2)
        return oscillogramLayout(kR26, 1, 0, 0, layout);
    // An analyzer records its 200 ms windows also when the point is a "DC" one; only what is
    // shown around an event has no layout there.
    return oscillogramLayout(analyzerType, frequencyCode == 2 ? 0 : frequencyCode, 0, 0, layout);
}

} // namespace Vtl15
