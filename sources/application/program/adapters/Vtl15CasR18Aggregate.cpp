#include "Vtl15CasR18Aggregate.h"

#include "Vtl15R35AggregateRows.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15IpsAggregate.h"

#include <QtCore/QDebug>

#include <cstddef>

namespace Vtl15 {

namespace {

using namespace R35AggregateRows;

// One group read into one measure; several rows of a group read it into several measures. Rows
// of the list groups (one configuration for a list of measures) log a missing group.
struct ReadRow
{
    int group;
    quint8 measure;
    bool list;
};

// One group written from one measure; ieeeMeasure replaces it under the IEEE 1459 power method.
// Consecutive rows of one group set its flags in turn, so the last of them decides.
struct WriteRow
{
    int group;
    quint8 measure;
    quint8 ieeeMeasure;
    bool list;
};

// A DC quantity that newer analyzers keep in a group of their own (22, 23); older ones only in
// the DC group (20, 21), which is read when the newer group gave nothing.
struct DcReadRow
{
    int group;
    int fallbackGroup;
    quint8 measure;
};

constexpr quint8 kPhaseToPhaseVoltage = 234;

constexpr DcReadRow kDcReadRows[] = {
    {22, 20, 20},
    {23, 21, 21},
};

constexpr ReadRow kReadRowsAfterDc[] = {
    {24, 22, false},  {25, 23, false}, {26, 24, false},  {27, 245, false}, {27, 246, false},
    {27, 247, false}, {27, 25, false}, {27, 248, false}, {28, 249, false}, {28, 250, false},
    {28, 251, false}, {28, 26, false}, {28, 252, false}, {29, 27, false},  {30, 28, false},
    {31, 29, false},  {32, 30, false}, {33, 31, false},  {34, 32, false},  {40, 114, true},
    {40, 115, true},  {46, 45, true},  {46, 203, true},  {46, 204, true},  {46, 205, true},
    {47, 46, true},   {47, 206, true}, {47, 207, true},  {47, 208, true},  {51, 51, false},
};

constexpr WriteRow kWriteRows[] = {
    {0, 0, 0, false},     {1, 1, 1, false},    {2, 2, 2, false},     {3, 3, 3, false},
    {4, 4, 4, false},     {5, 5, 5, false},    {6, 6, 128, false},   {7, 7, 7, false},
    {8, 8, 129, false},   {9, 9, 9, false},    {10, 10, 10, false},  {11, 11, 11, false},
    {12, 12, 12, false},  {13, 13, 13, false}, {14, 14, 14, false},  {15, 15, 15, false},
    {16, 16, 16, false},  {17, 17, 17, false}, {18, 18, 18, false},  {19, 19, 19, false},
    {20, 20, 20, false},  {21, 21, 21, false}, {22, 20, 20, false},  {23, 21, 21, false},
    {24, 22, 22, false},  {25, 23, 23, false}, {26, 24, 24, false},  {27, 25, 25, false},
    {28, 26, 26, false},  {29, 27, 27, false}, {30, 28, 28, false},  {31, 29, 29, false},
    {32, 30, 30, false},  {33, 31, 31, false}, {34, 32, 32, false},  {40, 114, 114, true},
    {40, 115, 115, true}, {46, 45, 45, true},  {46, 203, 203, true}, {46, 204, 204, true},
    {46, 205, 205, true}, {47, 46, 46, true},  {47, 206, 206, true}, {47, 207, 207, true},
    {47, 208, 208, true}, {51, 51, 51, false},
};

// The rows of a list group follow each other, so a missing one is logged once, at its first row:
// warned holds the list group last logged.
Vtl15CmsR35GroupBase* groupOf(OqtMeterRecordingConfiguration& record, int id, bool list,
                              int& warned)
{
    Vtl15CmsR35GroupBase* group = record.groups().group(id);
    if (!group && list && id != warned) {
        qWarning() << "invalid type" << id;
        warned = id;
    }
    return group;
}

// True when the group exists (and was read).
bool readGroup(Vtl15IpsAggregate& section, OqtMeterRecordingConfiguration& record,
               const ReadRow& row, int& warned)
{
    const Vtl15CmsR35GroupBase* group = groupOf(record, row.group, row.list, warned);
    if (group)
        readFlags(section, row.measure, group->parameterConfig());
    return group != nullptr;
}

template <std::size_t N>
void readRows(Vtl15IpsAggregate& section, OqtMeterRecordingConfiguration& record,
              const ReadRow (&rows)[N], int& warned)
{
    for (const ReadRow& row : rows)
        readGroup(section, record, row, warned);
}

constexpr int kNoneWarned = -1;

} // namespace

void Vtl15CasR18Aggregate::write(OqtMeterRecordingConfiguration& record,
                                 const Vtl15IpsAggregate& section) const
{
    const bool ieeePower = record.configurationFlags().methodPower() != 0;
    int warned = kNoneWarned;
    for (const WriteRow& row : kWriteRows) {
        Vtl15CmsR35GroupBase* group = groupOf(record, row.group, row.list, warned);
        if (!group)
            continue;
        Vtl15CmsR35ParameterConfig config = group->parameterConfig();
        writeFlags(config, section, ieeePower ? row.ieeeMeasure : row.measure);
        group->setParameterConfig(config);
    }

    Vtl15CmsR35ConfigurationFlags flags = record.configurationFlags();
    flags.setAggregateVolP2P(
        section.isCheckedForSource(MeasureType(kPhaseToPhaseVoltage), kSourceAverage));
    record.setConfigurationFlags(flags);
}

void Vtl15CasR18Aggregate::read(Vtl15IpsAggregate& section,
                                OqtMeterRecordingConfiguration& record) const
{
    int warned = kNoneWarned;
    for (const GroupMeasure& row : kReadRowsBeforeDc)
        readGroup(section, record, {row.group, row.measure, false}, warned);

    for (const DcReadRow& row : kDcReadRows) {
        const bool found = readGroup(section, record, {row.group, row.measure, false}, warned);
        // A record without the newer group (an older analyzer) keeps the quantity only in the
        // DC group, so that group is read then too, not only when the newer one is all off.
        if (found && hasAnySource(section, row.measure))
            continue;
        readGroup(section, record, {row.fallbackGroup, row.measure, false}, warned);
    }

    readRows(section, record, kReadRowsAfterDc, warned);

    // The R18 records the phase-to-phase voltage as its average only.
    const MeasureType phaseToPhase = MeasureType(kPhaseToPhaseVoltage);
    section.setChecked(phaseToPhase, kSourceMinimum, false);
    section.setChecked(phaseToPhase, kSourceMaximum, false);
    section.setChecked(phaseToPhase, kSourceInstantaneous, false);
    section.setChecked(phaseToPhase, kSourceAverage, record.configurationFlags().aggregateVolP2P());
}

} // namespace Vtl15
