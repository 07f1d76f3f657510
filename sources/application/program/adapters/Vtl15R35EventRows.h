#pragma once

#include "Vtl15EventThresholds.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsScaleOption.h"

#include <QtCore/QDebug>
#include <QtCore/QVector>

#include <array>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <utility>

namespace Vtl15 {

class Vtl15CmsR35ValueRange;

// Row kinds and row walkers shared by the event converters of the models that keep their events
// in the R35 point record's measurement groups. Each converter lists its own rows; these
// functions move one row between the event section and the record. A group that is missing or
// of another class than the row needs is logged ("null pointer") and the row is skipped; the
// walkers that return bool report whether the group was there, so a converter can stop on the
// groups it cannot go on without.
namespace R35EventRows {

using namespace EventThresholds;

// Threshold kinds of a parameter configuration; for harmonics the kind names the display unit.
constexpr int kAbsoluteThreshold = 0;
constexpr int kRelativeThreshold = 1;
constexpr int kFundamentalBase = 1;
constexpr int kKeepField = -1;

// A group with one lower and one upper limit. ieeeMeasure replaces measure under the IEEE 1459
// power method; a group that stops the conversion when missing is one it cannot go on without.
struct RangeRow
{
    int group;
    int measure;
    int ieeeMeasure;
    int thresholdKind;
    bool stopsWhenMissing;
};

// A group with one maximum; measurementBase kKeepField leaves the configuration's base as it is.
struct MaximumRow
{
    int group;
    int measure;
    int measurementBase;
};

// An energy group: one register flag and one maximum for each of two measures.
struct PairRow
{
    int group;
    int first;
    int second;
};

// A harmonics or interharmonics group: one maximum per order.
struct OrderRow
{
    int group;
    int measure;
};

// A group with one limit (or range) per entry of a measure list. The entries share the group's
// register flag, so on writing the last entry decides it.
struct ListRow
{
    int group;
    int count;
    std::array<int, 4> measures;
};

// Rows every model of the family lays out alike.
constexpr int kVoltageGroup = 0;
constexpr int kCurrentGroup = 1;
constexpr int kVoltageMeasure = 0;
constexpr int kCurrentMeasure = 1;

constexpr int kFirstHarmonicOrder = 2;
constexpr int kFirstInterharmonicOrder = 0;
// The highest order of a measure's list in the document.
constexpr int kHighestDocumentOrder = 50;
// An analyzer that measures every order of the record's lists.
constexpr int kEveryOrder = std::numeric_limits<int>::max();

constexpr OrderRow kHarmonicRows[] = {
    {15, 15},
    {16, 16},
};

constexpr OrderRow kInterharmonicRows[] = {
    {31, 29},
    {32, 30},
};

constexpr RangeRow kReadRangeRows[] = {
    {2, 2, 2, kKeepField, false}, {3, 3, 3, kKeepField, false},    {4, 4, 4, kKeepField, false},
    {5, 5, 5, kKeepField, false}, {6, 6, 6, kKeepField, false},    {6, 128, 128, kKeepField, false},
    {7, 7, 7, kKeepField, false}, {8, 8, 8, kKeepField, false},    {8, 129, 129, kKeepField, false},
    {9, 9, 9, kKeepField, false}, {10, 10, 10, kKeepField, false}, {11, 11, 11, kKeepField, false},
};

constexpr MaximumRow kReadEarlyMaximumRows[] = {
    {14, 14, kKeepField},
};

// Groups 27 and 28 carry one limit for a family of measures; every measure of it reads it back.
constexpr MaximumRow kReadMaximumRows[] = {
    {24, 22, kKeepField},  {25, 23, kKeepField},  {26, 24, kKeepField},  {27, 245, kKeepField},
    {27, 246, kKeepField}, {27, 247, kKeepField}, {27, 25, kKeepField},  {27, 248, kKeepField},
    {28, 249, kKeepField}, {28, 250, kKeepField}, {28, 251, kKeepField}, {28, 26, kKeepField},
    {28, 252, kKeepField}, {29, 27, kKeepField},  {30, 28, kKeepField},  {33, 31, kKeepField},
    {34, 32, kKeepField},
};

constexpr RangeRow kDcCurrentRange = {23, 21, 21, kAbsoluteThreshold, false};

// Older analyzers keep the DC limits only in these maximum groups.
constexpr MaximumRow kDcVoltageMaximum = {20, 20, kKeepField};
constexpr MaximumRow kDcCurrentMaximum = {21, 21, kKeepField};

constexpr PairRow kEnergyRows[] = {
    {12, 12, 240},
    {13, 13, 241},
};

constexpr ListRow kDcVoltageRangeList = {22, 1, {20, 0, 0, 0}};
constexpr ListRow kTanPhiRangeList = {46, 4, {45, 203, 204, 205}};
constexpr ListRow kReactiveEnergyMaximumList = {47, 4, {46, 206, 207, 208}};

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

bool writeRange(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                const RangeRow& row, bool ieeePower);
void writeMaximum(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                  const MaximumRow& row);
void writeEnergy(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                 const PairRow& row);
void writeRangeList(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                    const ListRow& row);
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

template <std::size_t N>
void writeMaxima(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                 const MaximumRow (&rows)[N])
{
    for (const MaximumRow& row : rows)
        writeMaximum(record, section, row);
}

// The voltage group (0) and the current group (1); false when the group is missing. Without
// neutralLimit the N-PE limit is not the analyzer's: the record's stays as it was and the
// section's is not read back.
bool writeVoltage(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                  bool neutralLimit);
bool writeCurrent(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section);
bool readVoltage(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                 bool neutralLimit);
bool readCurrent(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record);

// The list's values from firstOrder on; orders above highestOrder (those the analyzer does not
// measure) go out as 0.
template <typename Group, std::size_t N>
void writeOrders(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventOverridable& section,
                 const OrderRow (&rows)[N], int firstOrder, int highestOrder)
{
    using Thresholds = std::decay_t<decltype(std::declval<const Group&>().thresholds())>;
    for (const OrderRow& row : rows) {
        auto* group = groupOf<Group>(record, row.group);
        if (!group)
            continue;
        const bool relative = section.isHarmonicThresholdRelative(row.measure);
        setEventConfig(*group, section.isEventChecked(row.measure),
                       relative ? kRelativeThreshold : kAbsoluteThreshold, kFundamentalBase);
        Vtl15CpsScaleOption scale;
        if (!chosenScale(section, row.measure, scale))
            continue;
        QVector<float> values(Thresholds::kDefaultCount, 0.0f);
        for (int index = 0; index < values.size() && firstOrder + index <= highestOrder; ++index)
            values[index] = float(scale.toDisplay(
                section.eventThresholdValue(row.measure, kMax, kAnyChannel, firstOrder + index)));
        group->setThresholds(Thresholds(values));
    }
}

// A shorter list leaves the orders it lacks as they are; orders beyond the list are cut. Orders
// above highestOrder come back as 0, up to kHighestDocumentOrder.
template <typename Group, std::size_t N>
void readOrders(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record,
                const OrderRow (&rows)[N], int firstOrder, int highestOrder)
{
    using Thresholds = std::decay_t<decltype(std::declval<const Group&>().thresholds())>;
    for (const OrderRow& row : rows) {
        const auto* group = groupOf<Group>(record, row.group);
        if (!group)
            continue;
        const Vtl15CmsR35ParameterConfig& config = group->parameterConfig();
        section.setEventChecked(row.measure, config.registerEvents());
        section.setHarmonicThresholdRelative(row.measure, config.thresholdValue() != 0);
        Vtl15CpsScaleOption scale;
        if (chosenScale(section, row.measure, scale)) {
            const QVector<float>& values = group->thresholds().values();
            const int count = qMin(values.size(), int(Thresholds::kDefaultCount));
            for (int index = 0; index < count && firstOrder + index <= highestOrder; ++index)
                section.setEventThresholdValue(row.measure, kMax, kAnyChannel, firstOrder + index,
                                               scale.fromDisplay(values.at(index)));
        }
        if (highestOrder == kEveryOrder)
            continue;
        for (int order = highestOrder + 1; order <= kHighestDocumentOrder; ++order)
            section.setEventThresholdValue(row.measure, kMax, kAnyChannel, order, 0.0);
    }
}

} // namespace R35EventRows

} // namespace Vtl15
