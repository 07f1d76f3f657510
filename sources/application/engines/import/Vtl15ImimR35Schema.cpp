#include "Vtl15ImimR35Schema.h"

#include "PqaSourceDataTypes.h"
#include "Vtl15Averaging.h"

#include <QtCore/QSet>

#include <initializer_list>
#include <iterator>

namespace Vtl15 {

namespace {

// A measure-type group of the records, in record order; separateOnly: only in separate records.
struct GroupRow
{
    std::initializer_list<quint8> measureTypes;
    bool separateOnly;
};

const GroupRow kGroups[] = {
    {{0}, false},
    {{234}, false},
    {{1}, false},
    {{2}, false},
    {{3}, false},
    {{4}, false},
    {{235}, false},
    {{5}, false},
    {{236}, false},
    {{6}, false},
    {{128}, false},
    {{237}, false},
    {{7}, false},
    {{238}, false},
    {{8}, false},
    {{129}, false},
    {{196}, false},
    {{9}, false},
    {{10}, false},
    {{11}, false},
    {{239}, false},
    {{12, 240}, false},
    {{221, 222}, false},
    {{13, 241}, false},
    {{14}, false},
    {{195}, false},
    {{15}, false},
    {{16}, false},
    {{17}, false},
    {{18}, false},
    {{19}, false},
    {{20}, false},
    {{202}, false},
    {{21}, false},
    {{22}, false},
    {{23}, false},
    {{24}, false},
    {{245, 246, 247, 25, 248}, false},
    {{249, 250, 251, 26, 252}, false},
    {{27}, false},
    {{28}, false},
    {{29}, false},
    {{30}, false},
    {{31}, false},
    {{32}, false},
    {{36}, false},
    {{33}, false},
    {{228}, false},
    {{34}, false},
    {{229}, false},
    {{114, 115}, false},
    {{112, 113}, false},
    {{242, 243}, false},
    {{45, 203, 204, 205}, false},
    {{209, 210, 211, 212}, false},
    {{213, 214, 215, 216}, false},
    {{46, 206, 207, 208}, false},
    {{217, 218, 219, 220}, false},
    {{51}, true},
};

const quint8 kChannels[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};
const qint32 kValueKinds[] = {128, 129, 130, 131};

// Leading columns (measure type, stored data type) of both layouts; 255 is the block's status.
struct LeadingRow
{
    quint8 measureType;
    quint8 dataType;
};

const LeadingRow kLeading[] = {{231, DataType_Int8_Status},
                               {255, DataType_Int8_Status},
                               {232, DataType_Float32_Coef0},
                               {233, DataType_Float32_Coef1},
                               {230, DataType_TimeRangeV2}};
const LeadingRow kLeadingSeparate[] = {{231, DataType_Int8_Status},   {254, DataType_Int8_Status},
                                       {255, DataType_Int8_Status},   {232, DataType_Float32_Coef0},
                                       {233, DataType_Float32_Coef1}, {230, DataType_TimeRangeV2}};

constexpr quint8 kRecordChannel = 254;
constexpr qint32 kRecordValue = 254;
constexpr quint8 kStatusMeasure = 255;
constexpr quint8 kVoltageMeasure = 0;
constexpr quint8 kCurrentMeasure = 1;
constexpr quint8 kExcludedVoltageChannel = 8;

// Measure type, channel and order of a column, for the duplicate test.
quint32 quantityKey(quint8 m, quint8 c, int order)
{
    return quint32(m) << 16 | quint32(c) << 8 | quint8(order);
}

} // namespace

Vtl15ImimR35Schema::Vtl15ImimR35Schema(const Vtl15IestA1SchemaSettings& settings, int recordKind)
    : Vtl15ImimMeasurerSchema(recordKind)
    , m_settings(settings)
{
    m_builder.setOption(settings.isNCurrentCalculationEnabled());
}

void Vtl15ImimR35Schema::build(bool separate)
{
    const int kind = recordKind();
    const bool kindFlag = kind >= 1 && kind <= 3;
    const quint8 recordAveraging = m_settings.averagingTime(kind);
    const int measureSet = m_settings.measureSetCode(kind);
    const quint8 frequency = m_settings.nominalFrequencyCode();
    const bool keepsExtremes = m_settings.keepsVoltageCurrentExtremes();
    QVector<Vtl15SmstColumnDescription> columns;

    auto add = [&](const Vtl15CmgValueType& valueType, quint8 dataType) {
        columns.append(Vtl15SmstColumnDescription(
            valueType, Vtl15CmgValueType::effectiveAveraging(valueType, Averaging(recordAveraging)),
            kind, dataType));
    };

    const LeadingRow* first = separate ? std::begin(kLeadingSeparate) : std::begin(kLeading);
    const LeadingRow* last = separate ? std::end(kLeadingSeparate) : std::end(kLeading);
    for (const LeadingRow* row = first; row != last; ++row) {
        const bool status = row->measureType == kStatusMeasure;
        add(m_builder.make(row->measureType, status ? kStatusMeasure : kRecordChannel,
                           status ? kStatusMeasure : kRecordValue, 0, kindFlag),
            row->dataType);
    }

    QSet<quint32> held;

    for (const GroupRow& group : kGroups) {
        if (group.separateOnly && !separate)
            continue;
        for (quint8 c : kChannels) {
            for (qint32 v : kValueKinds) {
                for (quint8 m : group.measureTypes) {
                    if (m == kVoltageMeasure && c == kExcludedVoltageChannel)
                        continue;
                    if (!isRecorded(m, c, v))
                        continue;
                    const QPair<int, int> orders = m_settings.harmonicOrderRange(m);
                    for (int o = orders.first; o <= orders.second; ++o) {
                        // Under a 200 ms record a quantity repeated in another value kind is
                        // stored once (voltage and current keep their own when the recording
                        // keeps their extremes).
                        const bool duplicate = recordAveraging == Averaging_200ms
                            && !((m == kVoltageMeasure || m == kCurrentMeasure) && keepsExtremes)
                            && held.contains(quantityKey(m, c, o));
                        held.insert(quantityKey(m, c, o));
                        add(m_builder.make(m, c, v, o, kindFlag),
                            pqaR35SourceDataType(measureSet, frequency, m, duplicate));
                    }
                }
            }
        }
    }
    m_record = Vtl15CmstAggregateColumnDescriptionRecord(columns);
}

} // namespace Vtl15
