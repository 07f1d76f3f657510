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

// The measure's four statistics from the configuration's register flags, through setChecked.
void readFlags(Vtl15IpsAggregate& section, quint8 measure,
               const Vtl15CmsR35ParameterConfig& config);
// The configuration's four register flags from the measure's stored statistics.
void writeFlags(Vtl15CmsR35ParameterConfig& config, const Vtl15IpsAggregate& section,
                quint8 measure);
// Whether any of the measure's four statistics is on.
bool hasAnySource(const Vtl15IpsAggregate& section, quint8 measure);

} // namespace R35AggregateRows

} // namespace Vtl15
