#include "Vtl15CasR35Aggregate.h"

#include "Vtl15R35AggregateRows.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15IpsAggregate.h"

#include <QtCore/QDebug>

#include <cstddef>

namespace Vtl15 {

namespace {

using namespace R35AggregateRows;

// One group written from one measure; ieeeMeasure replaces it under the IEEE 1459 power method.
// Consecutive rows of one group set its flags in turn, so the last of them decides.
struct WriteRow
{
    int group;
    quint8 measure;
    quint8 ieeeMeasure;
};

// A DC quantity that newer analyzers keep in a group of their own (22, 23); older ones only in
// the DC group (20, 21), which is read when the newer group gave nothing. The DC voltage also
// carries its phase-to-phase measure 202.
struct DcReadRow
{
    int group;
    int fallbackGroup;
    quint8 measure;
    bool withPhaseToPhase;
};

// A control-signal group and the signal switch of the general section that enables it; its
// maximum and average belong to the signal and to its norm-aggregated twin.
struct ControlSignalRow
{
    int group;
    quint8 measure;
    quint8 normMeasure;
    bool (Vtl15IpsGeneral::*enabled)() const;
};

constexpr quint8 kPhaseToPhaseDcVoltage = 202;
constexpr quint8 kPhaseToPhaseVoltage = 234;
constexpr int kVoltageGroup = 0;

constexpr DcReadRow kDcReadRows[] = {
    {22, 20, 20, true},
    {23, 21, 21, false},
};

// None of these measures is touched by the DC rows, the phase-to-phase voltage or the control
// signals, so their place among those steps does not matter.
constexpr GroupMeasure kReadRowsAfterDc[] = {
    {24, 22},  {25, 23},  {26, 24},  {27, 245}, {27, 246}, {27, 247}, {27, 25}, {27, 248},
    {28, 249}, {28, 250}, {28, 251}, {28, 26},  {28, 252}, {29, 27},  {30, 28}, {31, 29},
    {32, 30},  {33, 31},  {34, 32},  {38, 36},  {40, 114}, {40, 115}, {46, 45}, {46, 203},
    {46, 204}, {46, 205}, {47, 46},  {47, 206}, {47, 207}, {47, 208}, {51, 51},
};

constexpr WriteRow kWriteRows[] = {
    {0, 0, 0},      {1, 1, 1},      {2, 2, 2},      {3, 3, 3},      {4, 4, 4},      {5, 5, 5},
    {6, 6, 128},    {7, 7, 7},      {8, 8, 129},    {9, 9, 9},      {10, 10, 10},   {11, 11, 11},
    {12, 12, 12},   {13, 13, 13},   {14, 14, 14},   {15, 15, 15},   {16, 16, 16},   {17, 17, 17},
    {18, 18, 18},   {19, 19, 19},   {20, 20, 20},   {22, 20, 20},   {21, 21, 21},   {23, 21, 21},
    {24, 22, 22},   {25, 23, 23},   {26, 24, 24},   {27, 25, 25},   {28, 26, 26},   {29, 27, 27},
    {30, 28, 28},   {31, 29, 29},   {32, 30, 30},   {33, 31, 31},   {34, 32, 32},   {38, 36, 36},
    {40, 114, 114}, {40, 115, 115}, {46, 45, 45},   {46, 203, 203}, {46, 204, 204}, {46, 205, 205},
    {47, 46, 46},   {47, 206, 206}, {47, 207, 207}, {47, 208, 208}, {51, 51, 51},
};

constexpr ControlSignalRow kControlSignalRows[] = {
    {35, 33, 228, &Vtl15IpsGeneral::isControlSignalUR1Enabled},
    {36, 34, 229, &Vtl15IpsGeneral::isControlSignalUR2Enabled},
};

MeasureType measureOf(quint8 code)
{
    return MeasureType(code);
}

Vtl15CmsR35GroupBase* groupOf(OqtMeterRecordingConfiguration& record, int id)
{
    Vtl15CmsR35GroupBase* group = record.groups().group(id);
    if (!group)
        qWarning() << "invalid type" << id;
    return group;
}

bool isControlSignalOn(const Vtl15IpsAggregate& section, const ControlSignalRow& row)
{
    const Vtl15CpsGeneral* general = section.general();
    return general && (static_cast<const Vtl15IpsGeneral*>(general)->*row.enabled)();
}

// True when the group exists (and was read).
bool readGroup(Vtl15IpsAggregate& section, OqtMeterRecordingConfiguration& record, int id,
               quint8 measure)
{
    const Vtl15CmsR35GroupBase* group = groupOf(record, id);
    if (group)
        readFlags(section, measure, group->parameterConfig());
    return group != nullptr;
}

// A phase-to-phase measure kept as one record flag: its average is the flag, its minimum and
// maximum follow the group's when both the flag and the permission are set.
void readPhaseToPhase(Vtl15IpsAggregate& section, OqtMeterRecordingConfiguration& record, int id,
                      quint8 code, bool flag, bool minMaxPermitted)
{
    const Vtl15CmsR35GroupBase* group = groupOf(record, id);
    if (!group)
        return;
    const MeasureType measure = measureOf(code);
    const bool minMax = flag && minMaxPermitted;
    const Vtl15CmsR35ParameterConfig& config = group->parameterConfig();
    section.setChecked(measure, kSourceMinimum, minMax && config.registerMinimum());
    section.setChecked(measure, kSourceMaximum, minMax && config.registerMaximum());
    section.setChecked(measure, kSourceAverage, flag);
    section.setChecked(measure, kSourceInstantaneous, false);
}

template <std::size_t N>
void readRows(Vtl15IpsAggregate& section, OqtMeterRecordingConfiguration& record,
              const GroupMeasure (&rows)[N])
{
    for (const GroupMeasure& row : rows)
        readGroup(section, record, row.group, row.measure);
}

} // namespace

void Vtl15CasR35Aggregate::write(OqtMeterRecordingConfiguration& record,
                                 const Vtl15IpsAggregate& section) const
{
    const bool ieeePower = record.configurationFlags().methodPower() != 0;
    for (const WriteRow& row : kWriteRows) {
        Vtl15CmsR35GroupBase* group = groupOf(record, row.group);
        if (!group)
            continue;
        Vtl15CmsR35ParameterConfig config = group->parameterConfig();
        writeFlags(config, section, ieeePower ? row.ieeeMeasure : row.measure);
        group->setParameterConfig(config);
    }

    Vtl15CmsR35ConfigurationFlags flags = record.configurationFlags();
    flags.setAggregateVolP2P(
        section.isCheckedForSource(measureOf(kPhaseToPhaseVoltage), kSourceAverage));
    flags.setAggregateVolDcP2P(
        section.isCheckedForSource(measureOf(kPhaseToPhaseDcVoltage), kSourceAverage));
    record.setConfigurationFlags(flags);

    // Only the maximum and the average of a control signal are recorded; a signal that is off
    // records neither.
    for (const ControlSignalRow& row : kControlSignalRows) {
        Vtl15CmsR35GroupBase* group = record.groups().group(row.group);
        if (!group)
            continue;
        const bool on = isControlSignalOn(section, row);
        const MeasureType measure = measureOf(row.measure);
        Vtl15CmsR35ParameterConfig config = group->parameterConfig();
        config.setRegisterMaximum(on && section.isCheckedForSource(measure, kSourceMaximum));
        config.setRegisterAverage(on && section.isCheckedForSource(measure, kSourceAverage));
        group->setParameterConfig(config);
    }
}

void Vtl15CasR35Aggregate::read(Vtl15IpsAggregate& section,
                                OqtMeterRecordingConfiguration& record) const
{
    readRows(section, record, kReadRowsBeforeDc);

    const Vtl15CmsR35ConfigurationFlags& flags = record.configurationFlags();
    for (const DcReadRow& row : kDcReadRows) {
        const bool found = readGroup(section, record, row.group, row.measure);
        if (row.withPhaseToPhase && found)
            readPhaseToPhase(section, record, row.group, kPhaseToPhaseDcVoltage,
                             flags.aggregateVolDcP2P(), true);
        // A record without the newer group (an older analyzer) keeps the quantity only in the
        // DC group, so that group is read then too, not only when the newer one is all off.
        if (found && hasAnySource(section, row.measure))
            continue;
        readGroup(section, record, row.fallbackGroup, row.measure);
        if (row.withPhaseToPhase)
            readPhaseToPhase(section, record, row.fallbackGroup, kPhaseToPhaseDcVoltage,
                             flags.aggregateVolDcP2P(), true);
    }

    readRows(section, record, kReadRowsAfterDc);

    readPhaseToPhase(section, record, kVoltageGroup, kPhaseToPhaseVoltage, flags.aggregateVolP2P(),
                     flags.phaseToPhaseMinmaxVoltage());

    for (const ControlSignalRow& row : kControlSignalRows) {
        const Vtl15CmsR35GroupBase* group = record.groups().group(row.group);
        if (!group || !isControlSignalOn(section, row))
            continue;
        const Vtl15CmsR35ParameterConfig& config = group->parameterConfig();
        for (const quint8 code : {row.measure, row.normMeasure}) {
            section.setChecked(measureOf(code), kSourceMaximum, config.registerMaximum());
            section.setChecked(measureOf(code), kSourceAverage, config.registerAverage());
        }
    }
}

} // namespace Vtl15
