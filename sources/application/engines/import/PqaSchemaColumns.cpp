/*
 * Builds the column list of one record kind by walking fixed tables in record order. The layout
 * selects the leading columns, the groups and the data type table, while the settings supply
 * averaging, measure-set code, frequency code and harmonic orders. The order of the tables and the
 * nesting of the loops decide the order of the columns, so changing either moves columns within
 * the record. A set of quantities already seen travels through the whole walk and tells the data
 * type lookup which columns are repeats.
 */
#include "PqaSchemaColumns.h"

#include "PqaSourceDataTypes.h"
#include "ValueTypeBuilder.h"
#include "Vtl15Averaging.h"
#include "Vtl15SmstDataType.h"

#include <QtCore/QSet>
#include <QtCore/QVector>

#include <initializer_list>

namespace Vtl15 {

namespace {

// The layouts whose records hold a group, as bits.
enum LayoutBit : quint8 {
    // Each layout needs a bit of its own, because a group's mask is tested with a single AND:
    // InBothR35 is 12 and InAll is 15.
    InR18 = 1,
    InR26 = 2,
    InR35 = 4,
    InR35Separate = 8,
    InBothR35 = InR35 | InR35Separate,
    InAll = InR18 | InR26 | InBothR35
};

quint8 layoutBit(PqaSchemaLayout layout)
{
    switch (layout) {
    case PqaSchemaLayout::R18: return InR18;
    case PqaSchemaLayout::R26: return InR26;
    case PqaSchemaLayout::R35: return InR35;
    case PqaSchemaLayout::R35Separate: return InR35Separate;
    }
    return 0;
}

// A measure-type group of the records, in record order, and the layouts that hold it.
struct GroupRow
{
    std::initializer_list<quint8> measureTypes;
    quint8 layouts;
};

// Types that share a braces list alternate within each channel and value kind: {12, 240} gives 12,
// 240 for value kind 128, then 12, 240 for 129. Two separate rows would instead give the columns
// of 12 for every channel first, so splitting or merging rows changes the record order.
const GroupRow kGroups[] = {
    {{0}, InAll},
    {{234}, InAll},
    {{1}, InAll},
    {{2}, InAll},
    {{3}, InAll},
    {{4}, InAll},
    {{235}, InAll},
    {{5}, InAll},
    {{236}, InAll},
    {{6}, InAll},
    {{128}, InAll},
    {{237}, InAll},
    {{7}, InAll},
    {{238}, InAll},
    {{8}, InAll},
    {{129}, InAll},
    {{196}, InBothR35},
    {{9}, InAll},
    {{10}, InAll},
    {{11}, InAll},
    {{239}, InAll},
    {{12, 240}, InAll},
    {{221, 222}, InBothR35},
    {{13, 241}, InAll},
    {{14}, InAll},
    {{195}, InBothR35},
    {{15}, InAll},
    {{16}, InAll},
    {{17}, InR26 | InBothR35},
    {{18}, InR26 | InBothR35},
    {{19}, InR26 | InBothR35},
    {{20}, InAll},
    {{202}, InBothR35},
    {{21}, InAll},
    {{22}, InAll},
    {{23}, InAll},
    {{24}, InR26 | InBothR35},
    {{245, 246, 247, 25, 248}, InAll},
    {{249, 250, 251, 26, 252}, InAll},
    {{27}, InAll},
    {{28}, InAll},
    {{29}, InBothR35},
    {{30}, InBothR35},
    {{31}, InBothR35},
    {{32}, InBothR35},
    {{36}, InBothR35},
    {{33}, InBothR35},
    {{228}, InBothR35},
    {{34}, InBothR35},
    {{229}, InBothR35},
    {{114, 115}, InR18 | InBothR35},
    {{112, 113}, InR18 | InBothR35},
    {{242, 243}, InR18 | InBothR35},
    {{45, 203, 204, 205}, InBothR35},
    {{209, 210, 211, 212}, InBothR35},
    {{213, 214, 215, 216}, InBothR35},
    {{46, 206, 207, 208}, InBothR35},
    {{217, 218, 219, 220}, InBothR35},
    {{51}, InR35Separate},
};

// The R18 records have no N voltage channel.
const quint8 kChannels[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};
constexpr quint8 kNoR18Channel = 3;
const qint32 kValueKinds[] = {128, 129, 130, 131};

// A leading column: measure type (255 is the block's status), stored data type, and whether its
// value type carries the record-kind flag.
struct LeadingRow
{
    quint8 measureType;
    quint8 dataType;
    bool kindFlag;
};

// The leading types are written out per layout and do not pass through the source type tables. The
// same measure type can differ between layouts: 231 is an Int8 status at the front for R18 but an
// Int16 status at the end for R26.
const QVector<LeadingRow> kLeadingR18 = {{231, DataType_Int8_Status, false},
                                         {255, DataType_Int8_Status, true},
                                         {232, DataType_Float32_Coef0, false},
                                         {233, DataType_Float32_Coef1, false},
                                         {230, DataType_TimeRangeV2, false}};
const QVector<LeadingRow> kLeadingR26 = {{232, DataType_Float32_Coef0, true},
                                         {233, DataType_Float32_Coef1, true},
                                         {230, DataType_TimeRangeV0, true},
                                         {231, DataType_Int16_Status, true}};
const QVector<LeadingRow> kLeadingR35 = {{231, DataType_Int8_Status, true},
                                         {255, DataType_Int8_Status, true},
                                         {232, DataType_Float32_Coef0, true},
                                         {233, DataType_Float32_Coef1, true},
                                         {230, DataType_TimeRangeV2, true}};
const QVector<LeadingRow> kLeadingR35Separate = {
    {231, DataType_Int8_Status, true},   {254, DataType_Int8_Status, true},
    {255, DataType_Int8_Status, true},   {232, DataType_Float32_Coef0, true},
    {233, DataType_Float32_Coef1, true}, {230, DataType_TimeRangeV2, true}};

const QVector<LeadingRow>& leadingColumns(PqaSchemaLayout layout)
{
    switch (layout) {
    case PqaSchemaLayout::R18: return kLeadingR18;
    case PqaSchemaLayout::R26: return kLeadingR26;
    case PqaSchemaLayout::R35: break;
    case PqaSchemaLayout::R35Separate: return kLeadingR35Separate;
    }
    // R35 arrives here through its break, as would a value outside the enumeration.
    return kLeadingR35;
}

quint8 sourceDataType(PqaSchemaLayout layout, int measureSet, quint8 frequency, quint8 m,
                      bool duplicate)
{
    switch (layout) {
    case PqaSchemaLayout::R18: return pqaR18SourceDataType(measureSet, frequency, m, duplicate);
    case PqaSchemaLayout::R26: return pqaR26SourceDataType(measureSet, frequency, m, duplicate);
    case PqaSchemaLayout::R35:
    case PqaSchemaLayout::R35Separate: break;
    }
    // The two R35 layouts share one type table; they differ in their leading columns and groups.
    return pqaR35SourceDataType(measureSet, frequency, m, duplicate);
}

constexpr quint8 kRecordChannel = 254;
constexpr qint32 kRecordValue = 254;
constexpr quint8 kStatusMeasure = 255;
constexpr quint8 kVoltageMeasure = 0;
constexpr quint8 kCurrentMeasure = 1;
constexpr quint8 kExcludedVoltageChannel = 8;

// Measure type, channel and order of a column, for the duplicate test.
quint32 quantityKey(quint8 m, quint8 c, int order)
{
    // The value kind is left out on purpose, so the same quantity in another value kind yields the
    // same key. Measure type 1, channel 2, order 3 gives 0x010203. The order is cut to 8 bits, so
    // orders 256 apart would collide.
    return quint32(m) << 16 | quint32(c) << 8 | quint8(order);
}

} // namespace

Vtl15CmstAggregateColumnDescriptionRecord buildPqaColumns(const Vtl15IestA1SchemaSettings& settings,
                                                          int kind, PqaSchemaLayout layout,
                                                          const PqaRecordedRule& isRecorded)
{
    const bool r35 = layout == PqaSchemaLayout::R35 || layout == PqaSchemaLayout::R35Separate;
    // Kinds 1 to 3 carry the flag in the R35 layouts, but only kind 1 does in R18 and R26. Leading
    // rows can still switch it off for themselves, as some R18 rows do.
    const bool kindFlag = r35 ? kind >= 1 && kind <= 3 : kind == 1;
    const quint8 recordAveraging = settings.averagingTime(kind);
    const int measureSet = settings.measureSetCode(kind);
    const quint8 frequency = settings.nominalFrequencyCode();
    const bool keepsExtremes = settings.keepsVoltageCurrentExtremes();
    const quint8 bit = layoutBit(layout);
    ValueTypeBuilder builder;
    // Set before the first make call, so that every value type of the record is built with the
    // same option.
    builder.setOption(settings.isNCurrentCalculationEnabled());
    QVector<Vtl15SmstColumnDescription> columns;

    // A value type can have an averaging that differs from the record's; the R18 repeat rule below
    // depends on that difference.
    auto averagingOf = [&](const Vtl15CmgValueType& valueType) {
        return Vtl15CmgValueType::effectiveAveraging(valueType, Averaging(recordAveraging));
    };
    auto add = [&](const Vtl15CmgValueType& valueType, quint8 dataType) {
        columns.append(
            Vtl15SmstColumnDescription(valueType, averagingOf(valueType), kind, dataType));
    };

    for (const LeadingRow& row : leadingColumns(layout)) {
        const bool status = row.measureType == kStatusMeasure;
        // The block status uses 255 for measure type, channel and value kind alike. Other leading
        // columns, including 254 in the separate R35 layout, use 254 for channel and value kind.
        add(builder.make(row.measureType, status ? kStatusMeasure : kRecordChannel,
                         status ? kStatusMeasure : kRecordValue, 0, row.kindFlag && kindFlag),
            row.dataType);
    }

    // Declared outside the group loop, so a repeat is recognised across value kinds for the whole
    // record.
    QSet<quint32> held;
    for (const GroupRow& group : kGroups) {
        if (!(group.layouts & bit))
            continue;
        for (quint8 c : kChannels) {
            if (layout == PqaSchemaLayout::R18 && c == kNoR18Channel)
                continue;
            for (qint32 v : kValueKinds) {
                for (quint8 m : group.measureTypes) {
                    if (m == kVoltageMeasure && c == kExcludedVoltageChannel)
                        continue;
                    // The rule is called without a test for an empty function, which would throw
                    // std::bad_function_call; callers must pass a real one.
                    if (!isRecorded(m, c, v))
                        continue;
                    // Built with order 0 just to find the column's averaging for the R18 test; the
                    // stored columns get their own value types in the order loop.
                    const Vtl15CmgValueType first = builder.make(m, c, v, 0, kindFlag);
                    // Under a 200 ms record a quantity repeated in another value kind is stored
                    // once: the R18 looks at the column's own averaging, the others at the
                    // record's, where voltage and current keep their own copies when the
                    // recording keeps their extremes.
                    const bool mayRepeat = layout == PqaSchemaLayout::R18
                        ? averagingOf(first) == Averaging_200ms
                        : recordAveraging == Averaging_200ms
                            && !((m == kVoltageMeasure || m == kCurrentMeasure) && keepsExtremes);
                    // Both ends are included: (0, 0) gives one column, and a range whose first
                    // exceeds its second gives none.
                    const QPair<int, int> orders = settings.harmonicOrderRange(m);
                    for (int o = orders.first; o <= orders.second; ++o) {
                        // Look up before inserting, or the first occurrence would count as its own
                        // repeat. If measure type 2 on channel 0 is recorded for value kinds 128
                        // and 129 and mayRepeat holds, 128 is stored in full and 129 is the
                        // duplicate.
                        const bool duplicate = mayRepeat && held.contains(quantityKey(m, c, o));
                        // Inserted even when mayRepeat is false, since in R18 a later value kind
                        // with 200 ms averaging may repeat a quantity first met under another
                        // averaging.
                        held.insert(quantityKey(m, c, o));
                        // The column is appended even when the lookup returns DataType_Invalid, so
                        // the list still names a recorded quantity that has no stored form.
                        add(builder.make(m, c, v, o, kindFlag),
                            sourceDataType(layout, measureSet, frequency, m, duplicate));
                    }
                }
            }
        }
    }
    return Vtl15CmstAggregateColumnDescriptionRecord(columns);
}

} // namespace Vtl15
