#pragma once

#include "Vtl15CmsR35ParameterConfig.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

class Vtl15IpsAggregate;

// The four registration flags of an R35 measurement group and the statistics of one measure in
// the aggregation section, shared by the aggregation converters of the models that keep their
// statistics in the R35 point record. Which group goes with which measure is each converter's
// own row table.
namespace R35AggregateRows {

constexpr int kSourceMinimum = 128;
constexpr int kSourceMaximum = 129;
constexpr int kSourceAverage = 130;
constexpr int kSourceInstantaneous = 131;

// One group read into one measure; several rows of a group read it into several measures.
struct GroupMeasure
{
    int group;
    quint8 measure;
};

// The groups before the DC quantities, read alike by every model of the family.
constexpr GroupMeasure kReadRowsBeforeDc[] = {
    {0, 0},   {1, 1},    {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {6, 128},
    {7, 7},   {8, 8},    {8, 129}, {9, 9},   {10, 10}, {11, 11}, {12, 12}, {12, 240},
    {13, 13}, {13, 241}, {14, 14}, {15, 15}, {16, 16}, {17, 17}, {18, 18}, {19, 19},
};

// The measure's four statistics from the configuration's register flags, through setChecked and
// as the stored choices, which a measure the present power method does not offer keeps too.
void readFlags(Vtl15IpsAggregate& section, quint8 measure,
               const Vtl15CmsR35ParameterConfig& config);
// The configuration's four register flags from the measure's stored statistics.
void writeFlags(Vtl15CmsR35ParameterConfig& config, const Vtl15IpsAggregate& section,
                quint8 measure);
// Whether any of the measure's four statistics is on.
bool hasAnySource(const Vtl15IpsAggregate& section, quint8 measure);

} // namespace R35AggregateRows

} // namespace Vtl15
