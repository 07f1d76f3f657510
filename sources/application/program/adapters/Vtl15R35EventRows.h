#pragma once

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsSingleEvent.h"
#include "Vtl15MeasureChannel.h"

#include <QtCore/QDebug>

#include <array>
#include <cstddef>

namespace Vtl15 {

class Vtl15CmsR35ValueRange;
class Vtl15CpsScaleOption;

// Row kinds and row walkers shared by the event converters of the models that keep their events
// in the R35 point record's measurement groups. Each converter lists its own rows; these
// functions move one row between the event section and the record. A group that is missing or
// of another class than the row needs is logged ("null pointer") and the row is skipped; the
// walkers that return bool report whether the group was there, so a converter can stop on the
// groups it cannot go on without.
namespace R35EventRows {

constexpr int kMinMin = Vtl15CpsSingleEvent::EventThresholdType_MinMin;
constexpr int kMin = Vtl15CpsSingleEvent::EventThresholdType_Min;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kTime = Vtl15CpsSingleEvent::EventThresholdType_Time;
constexpr int kHysteresis = Vtl15CpsSingleEvent::EventThresholdType_Hysteresis;

constexpr int kPhaseVoltage = MeasureChannel_L1N;
constexpr int kNeutralVoltage = MeasureChannel_NPE;
constexpr int kPhaseCurrent = MeasureChannel_L1;
constexpr int kNeutralCurrent = MeasureChannel_N;
constexpr int kAnyChannel = MeasureChannel_Any;

// Threshold kinds of a parameter configuration; for harmonics the kind names the display unit.
constexpr int kAbsoluteThreshold = 0;
constexpr int kRelativeThreshold = 1;
constexpr int kFundamentalBase = 1;
constexpr int kKeepField = -1;

// A group with one lower and one upper limit. ieeeMeasure replaces measure under the IEEE 1459
// power method; a group that stops the conversion when missing is one it cannot go on without.
struct RangeRow {
    int group;
    int measure;
    int ieeeMeasure;
    int thresholdKind;
    bool stopsWhenMissing;
};

// A group with one maximum; measurementBase kKeepField leaves the configuration's base as it is.
struct MaximumRow {
    int group;
    int measure;
    int measurementBase;
};

// An energy group: one register flag and one maximum for each of two measures.
struct PairRow {
    int group;
    int first;
    int second;
};

// A harmonics or interharmonics group: one maximum per order.
struct OrderRow {
    int group;
    int measure;
};

// A group with one limit (or range) per entry of a measure list. The entries share the group's
// register flag, so on writing the last entry decides it.
struct ListRow {
    int group;
    int count;
    std::array<int, 4> measures;
};

// The group of the identifier when it is of class Group; logs "null pointer" otherwise.
template <typename Group>
Group* groupOf(OqtMeterRecordingConfiguration& record, int id)
{
    Group* group = dynamic_cast<Group*>(record.groups().group(id));
    if (!group)
        qWarning() << "null pointer" << id;
    return group;
}

// Register events, and the threshold kind and measurement base unless kKeepField.
void setEventConfig(Vtl15CmsR35GroupBase& group, bool registerEvents, int thresholdKind,
                    int measurementBase);

float threshold(const Vtl15CpsEventOverridable& section, int measure, int type, int channel);
Vtl15CmsR35ValueRange range(const Vtl15CpsEventOverridable& section, int measure, int channel);
void setRange(Vtl15CpsEventOverridable& section, int measure, int channel,
              const Vtl15CmsR35ValueRange& range);

// The display unit chosen for a harmonic measure. The choice is stored as a plain index, so it
// is checked against the units the measure offers; false (logged "Invalid index") when it lies
// outside them.
bool chosenScale(const Vtl15CpsEventOverridable& section, int measure, Vtl15CpsScaleOption& scale);

bool writeRange(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                const RangeRow& row, bool ieeePower);
void writeMaximum(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                  const MaximumRow& row);
void writeEnergy(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                 const PairRow& row);
void writeRangeList(OqtMeterRecordingConfiguration& record,
                    const Vtl15CpsEventOverridable& section, const ListRow& row);
void writeMaximumList(OqtMeterRecordingConfiguration& record,
                      const Vtl15CpsEventOverridable& section, const ListRow& row);

bool readRange(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
               const RangeRow& row);
void readMaximum(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                 const MaximumRow& row);
void readEnergy(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                const PairRow& row);
// Only as many entries as the group holds are read.
bool readRangeList(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                   const ListRow& row);
void readMaximumList(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                     const ListRow& row);
// Older analyzers have no group of their own for a DC limit range: its maximum then comes from
// the DC maximum group, also when the record lacks the range group altogether.
void readDcFallback(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                    bool rangeRead, const MaximumRow& row);

template <std::size_t N>
void readMaxima(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                const MaximumRow (&rows)[N])
{
    for (const MaximumRow& row : rows)
        readMaximum(section, record, row);
}

} // namespace R35EventRows

} // namespace Vtl15
