#pragma once

#include "Vtl15CmstAggregateColumnDescriptionRecord.h"
#include "Vtl15IestA1SchemaSettings.h"

#include <functional>

namespace Vtl15 {

// The record layouts of the analyzers' aggregate files: which leading columns, measure-type
// groups and channels a record has and which table gives the stored data types.
enum class PqaSchemaLayout {
    R18,
    R26,
    R35,
    R35Separate
};

// Whether a record holds the quantity (measure type, channel, value kind).
using PqaRecordedRule = std::function<bool(quint8, quint8, qint32)>;

// The columns of one record kind: the layout's leading columns, then for every measure-type
// group, channel, value kind and measure type of the group that isRecorded accepts one column
// per harmonic order, with the data type the recording stored.
Vtl15CmstAggregateColumnDescriptionRecord buildPqaColumns(const Vtl15IestA1SchemaSettings& settings,
                                                          int recordKind, PqaSchemaLayout layout,
                                                          const PqaRecordedRule& isRecorded);

} // namespace Vtl15
