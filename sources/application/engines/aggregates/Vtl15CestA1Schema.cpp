/*
 * Turns recording settings into the ordered column list of an archive row. build() lays out the
 * record columns first, then walks measure types, channels, harmonic orders and value kinds,
 * asking the virtual aggregations() what is recorded and storedDataType() how it is stored. The
 * stored and the presentation view run the same build over different measure type lists. Derived
 * schemas change the result by overriding the lists, aggregations() or isAvailable(). Column lists
 * are not cached, so each request builds them again.
 */
#include "Vtl15CestA1Schema.h"

#include "Vtl15CmgVersion.h"

namespace Vtl15 {

namespace {

// build() walks this list front to back, so its order is the order of the data columns; moving an
// entry moves its columns.
const QVector<quint8> kMeasureTypes = {
    235, 4,   0,   234, 1,   2,   3,   5,   236, 6,   128, 237, 7,   238, 8,   129, 196, 9,
    10,  11,  239, 12,  221, 240, 222, 13,  241, 14,  195, 15,  16,  17,  18,  19,  20,  202,
    21,  22,  23,  24,  245, 246, 247, 25,  248, 249, 250, 251, 26,  252, 27,  28,  29,  30,
    31,  32,  228, 33,  229, 34,  36,  114, 115, 112, 113, 242, 243, 45,  203, 204, 205, 209,
    210, 211, 212, 213, 214, 215, 216, 46,  206, 207, 208, 217, 218, 219, 220, 51,  197};

const QVector<quint8> kPresentationMeasureTypes = {
    4,   235, 0,   234, 20,  202, 1,   21,  27,  28,  25,  248, 245, 246, 247, 26,  252, 249,
    250, 251, 2,   3,   22,  23,  197, 15,  16,  17,  18,  19,  31,  32,  29,  30,  228, 33,
    229, 34,  24,  10,  9,   11,  239, 45,  209, 213, 203, 210, 214, 204, 211, 215, 205, 212,
    216, 5,   236, 112, 113, 114, 242, 115, 243, 6,   128, 237, 8,   129, 196, 7,   238, 12,
    221, 240, 222, 13,  241, 46,  217, 206, 218, 207, 219, 208, 220, 14,  195, 36,  51};

// Candidates only: build() tries each channel with each measure type, and the settings decide
// which combinations are recorded.
const QVector<quint8> kChannels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};
const QVector<qint32> kValueKinds = {128, 129, 130, 131};

// Record columns in row order: span, status, second status, coefficients 0 and 1.
constexpr quint8 kSpanColumn = 230;
constexpr quint8 kStatusColumn = 231;
constexpr quint8 kSecondStatusColumn = 254;
constexpr quint8 kCoefficient0Column = 232;
constexpr quint8 kCoefficient1Column = 233;
constexpr quint8 kRecordChannel = 254;
constexpr qint32 kRecordValueKind = 254;

constexpr quint8 kVoltageMeasure = 0;
constexpr quint8 kCurrentMeasure = 1;
// build() skips voltage on this channel before asking the settings, so no setting can bring that
// column in.
constexpr quint8 kExcludedVoltageChannel = 8;
constexpr quint8 k200msAveraging = 3;

// Stored types that do not depend on the measure-set code: the column's own type, repeated as
// "Copy" by a following 200 ms column when copyable.
struct FixedTypeRow
{
    // Both ends of the range are inclusive; a single type has the same number twice.
    quint8 firstMeasure;
    quint8 lastMeasure;
    quint8 dataType;
    bool copyable;
};

// The first matching row wins. The ranges do not overlap, and a new one must also avoid the types
// handled by the switch in storedDataType(), which never reach this table.
const FixedTypeRow kFixedTypes[] = {
    {2, 3, DataType_Int16div100, true},
    {9, 10, DataType_Int16div100, true},
    {22, 26, DataType_Int16div100, true},
    {31, 32, DataType_Int16div100, true},
    {248, 248, DataType_Int16div100, true},
    {252, 252, DataType_Int16div100, true},
    {5, 8, DataType_Float32, true},
    {11, 14, DataType_Float32, true},
    {18, 19, DataType_Float32, true},
    {36, 36, DataType_Float32, true},
    {45, 46, DataType_Float32, true},
    {112, 115, DataType_Float32, true},
    {128, 129, DataType_Float32, true},
    {195, 196, DataType_Float32, true},
    {203, 222, DataType_Float32, true},
    {236, 243, DataType_Float32, true},
    {15, 15, DataType_Int16xCoef0, true},
    {20, 20, DataType_Int16xCoef0, true},
    {29, 29, DataType_Int16xCoef0, true},
    {33, 34, DataType_Int16xCoef0, true},
    {202, 202, DataType_Int16xCoef0, true},
    {234, 234, DataType_Int16xCoef0, true},
    {245, 247, DataType_Int16xCoef0, true},
    {16, 16, DataType_Int16xCoef1, true},
    {21, 21, DataType_Int16xCoef1, true},
    {30, 30, DataType_Int16xCoef1, true},
    {249, 251, DataType_Int16xCoef1, true},
    {17, 17, DataType_Int16div5000, true},
    {27, 28, DataType_Int16ValidatedDiv100, true},
    {51, 51, DataType_Int16xCoef1_Int16xCoef1, false},
    {197, 197, DataType_THD_I_Calculated, false},
    {230, 230, DataType_Int32_Span, false},
    {231, 231, DataType_Int8_Status, false},
    {232, 232, DataType_Float32_Coef0, false},
    {233, 233, DataType_Float32_Coef1, false},
    {254, 254, DataType_Int8_Status, false},
};

// Half-period arrays: 24 values at 60 Hz, 20 at 50 Hz and on DC.
quint8 arrayOf(quint8 frequencyCode, quint8 array24, quint8 array20)
{
    // A frequency code other than 0, 1 or 2 yields the invalid type instead of an assumed array
    // length.
    if (frequencyCode == 1)
        return array24;
    return frequencyCode == 0 || frequencyCode == 2 ? array20 : quint8(DataType_Invalid);
}

} // namespace

// Averaging, the extremes option, the builder option and the minimum-current switch are snapshots
// taken here, while build() still reads the other settings live. Changing the settings afterwards
// would therefore reach only part of the result.
Vtl15CestA1Schema::Vtl15CestA1Schema(const Vtl15IestA1SchemaSettings& settings, int kind)
    : m_settings(settings)
    , m_kind(kind)
    , m_averaging(settings.averagingTime(kind))
    , m_keepsExtremes(settings.keepsVoltageCurrentExtremes())
{
    m_builder.setOption(settings.isNCurrentCalculationEnabled());
    m_minimumCurrent.setChecked(settings.isMinimumCurrentEnabled());
}

quint8 Vtl15CestA1Schema::storedDataType(int t, quint8 f, quint8 m, bool following)
{
    // Copy exists under measure-set code 1 alone. Type 2 as a following column gives Copy under
    // code 1 but its own Int16div100 under code 3.
    const bool copy = t == 1 && following;
    auto copyOr = [copy](quint8 type) { return copy ? quint8(DataType_Copy) : type; };
    switch (m) {
    case 0:
        // Code 0 stores an array per half period, where codes 1 to 4 store a single value.
        if (t == 0)
            return arrayOf(f, DataType_Int16xCoef0_Array24, DataType_Int16xCoef0_Array20);
        return t >= 1 && t <= 4 ? copyOr(DataType_Int16xCoef0) : quint8(DataType_Invalid);
    case 1:
        if (t == 0)
            return arrayOf(f, DataType_Int16xCoef1_Array24, DataType_Int16xCoef1_Array20);
        return t >= 1 && t <= 4 ? copyOr(DataType_Int16xCoef1) : quint8(DataType_Invalid);
    case 4:
        // Under code 2 no type is fixed for the fast voltage: no stored field.
        if (t == 1)
            return copyOr(DataType_Int16ValidatedDiv100);
        // No copyOr is needed here, because copy is false for codes other than 1.
        return t == 3 || t == 4 ? quint8(DataType_Int16ValidatedDiv100) : quint8(DataType_Invalid);
    case 228:
    case 229: return t == 3 ? quint8(DataType_Int16xCoef0_Array200) : quint8(DataType_Invalid);
    case 235:
        return t == 2 || t == 3 ? quint8(DataType_Int16ValidatedDiv100_EqualSpacedArray60)
                                : quint8(DataType_Invalid);
    default: break;
    }
    for (const FixedTypeRow& row : kFixedTypes) {
        if (m >= row.firstMeasure && m <= row.lastMeasure)
            return row.copyable ? copyOr(row.dataType) : row.dataType;
    }
    return DataType_Invalid;
}

bool Vtl15CestA1Schema::firmwareAtLeast(Vtl15IestA1SchemaSettings::FirmwareFeature feature) const
{
    // Without the recording model's threshold the quantity is taken as not available.
    const QString required = m_settings.minimumFirmware(feature);
    return !required.isEmpty()
        && Vtl15CmgVersion::isTextAtLeast(m_settings.firmwareVersion(), required);
}

// Measure types not named here count as available. build() asks this only for the second status
// column, so a data column can exist although its type is reported unavailable; whoever needs both
// conditions must combine them, as availableMeasureTypes() does.
bool Vtl15CestA1Schema::isAvailable(quint8 m) const
{
    using F = Vtl15IestA1SchemaSettings;
    const bool power15 = m_settings.isNormPowerFifteenMinutes();
    const bool tanPhi15 = m_settings.isNormTanPhiFifteenMinutes();
    if (m == 114 || m == 115)
        return firmwareAtLeast(F::FirmwareFeature_Measure114);
    if (m >= 209 && m <= 222)
        return tanPhi15;
    // Below the Power threshold, or without a known one, the norm alone decides. From that
    // threshold on the firmware must also reach PowerExtended, so a version between the two has no
    // type 236 even under the norm.
    if (m == 236)
        return firmwareAtLeast(F::FirmwareFeature_Power)
            ? firmwareAtLeast(F::FirmwareFeature_PowerExtended) && power15
            : power15;
    if (m == 237 || m == 238)
        return power15;
    // Type 239 is offered only while the firmware is reported as not supported.
    if (m == 239)
        return tanPhi15 && !m_settings.isFirmwareSupported();
    if (m == 242 || m == 243)
        return firmwareAtLeast(F::FirmwareFeature_Power) && power15;
    // An override that answers true here makes build() insert the second status column between the
    // status and coefficient 0.
    if (m == kSecondStatusColumn)
        return false;
    return true;
}

QList<Vtl15CestA1Schema::Aggregation> Vtl15CestA1Schema::aggregations(quint8 m, quint8 c,
                                                                      qint32 v) const
{
    // The second member selects the averaging time in build(). It is 0 here whatever m_kind is,
    // and one entry means at most one column per channel, value kind and harmonic order; an
    // override may return several entries, and each with a true flag becomes a column of its own.
    return {Aggregation(m_settings.isChecked(m, c, v, m_kind), 0)};
}

QVector<quint8> Vtl15CestA1Schema::measureTypes() const
{
    return kMeasureTypes;
}

QVector<quint8> Vtl15CestA1Schema::presentationMeasureTypes() const
{
    return kPresentationMeasureTypes;
}

QVector<quint8> Vtl15CestA1Schema::channels() const
{
    return kChannels;
}

QVector<qint32> Vtl15CestA1Schema::valueKinds() const
{
    return kValueKinds;
}

Vtl15CmstAggregateColumnDescriptionRecord Vtl15CestA1Schema::columns() const
{
    return build(measureTypes());
}

Vtl15CmstAggregateColumnDescriptionRecord Vtl15CestA1Schema::presentationColumns() const
{
    return build(presentationMeasureTypes());
}

Vtl15IestASchema::ValueTypes Vtl15CestA1Schema::valueTypes() const
{
    return valueTypesOf(columns());
}

Vtl15IestASchema::ValueTypes Vtl15CestA1Schema::presentationValueTypes() const
{
    return valueTypesOf(presentationColumns());
}

Vtl15CmstAggregateColumnDescriptionRecord
Vtl15CestA1Schema::build(const QVector<quint8>& measures) const
{
    QVector<Vtl15SmstColumnDescription> built;
    // Kind 3 holds two averagings in one row and so gets two sets of record columns, kind 2 before
    // kind 1. With four record columns per set, its data columns start at index 8.
    const QVector<int> recordKinds = m_kind == 3 ? QVector<int>{2, 1} : QVector<int>{m_kind};
    const bool separate = m_kind == 1 || m_kind == 2 || m_kind == 3;
    // The data columns use the code of the schema's own kind, while the record columns below ask
    // for the code of their kind k.
    const int measureSet = m_settings.measureSetCode(m_kind);
    const quint8 frequency = m_settings.nominalFrequencyCode();

    QVector<quint8> recordColumns = {kSpanColumn, kStatusColumn};
    if (isAvailable(kSecondStatusColumn))
        recordColumns.append(kSecondStatusColumn);
    recordColumns << kCoefficient0Column << kCoefficient1Column;
    for (int k : recordKinds) {
        const Averaging averaging = Averaging(m_settings.averagingTime(k));
        for (quint8 m : recordColumns) {
            const Vtl15CmgValueType valueType(m, kRecordChannel, kRecordValueKind, 0, false,
                                              separate);
            built.append(Vtl15SmstColumnDescription(
                valueType, Vtl15CmgValueType::effectiveAveraging(valueType, averaging), m_kind,
                storedDataType(m_settings.measureSetCode(k), frequency, m, false)));
        }
    }

    const QVector<quint8> tried = channels();
    const QVector<qint32> kinds = valueKinds();
    for (quint8 m : measures) {
        for (quint8 c : tried) {
            if (m == kVoltageMeasure && c == kExcludedVoltageChannel)
                continue;
            // Recorded kinds are collected before the harmonic orders are walked, because they do
            // not depend on the order. The columns of one order thus stand side by side: kinds 130
            // and 131 with orders 1 to 2 give 1/130, 1/131, 2/130, 2/131.
            QVector<QPair<qint32, int>> remembered;
            for (qint32 v : kinds) {
                for (const Aggregation& aggregation : aggregations(m, c, v)) {
                    if (aggregation.first)
                        remembered.append({v, aggregation.second});
                }
            }
            if (remembered.isEmpty())
                continue;
            const QPair<int, int> orders = m_settings.harmonicOrderRange(m);
            // Both bounds are inclusive; a range whose first exceeds its second adds no column.
            for (int o = orders.first; o <= orders.second; ++o) {
                // Reset for each order, since the first column of an order must store a value that
                // the following ones can repeat.
                bool following = false;
                for (const QPair<qint32, int>& entry : remembered) {
                    Vtl15CmgValueType valueType = m_builder.make(m, c, entry.first, o, separate);
                    // The mark has to be set before the averaging and the minimum-current flag are
                    // worked out, as both are derived from this value type.
                    if (!valueType.calculated() && m_minimumCurrent.isMarked(valueType))
                        valueType.setCalculated(true);
                    Vtl15SmstColumnDescription column(
                        valueType,
                        Vtl15CmgValueType::effectiveAveraging(
                            valueType, Averaging(m_settings.averagingTime(entry.second))),
                        m_kind, storedDataType(measureSet, frequency, m, following));
                    // The columns the rule sends to the decorating reader carry its flag, by
                    // which the readers zero their missing values.
                    column.setMinimumCurrentFlag(
                        m_minimumCurrent
                            .columnDataType(valueType,
                                            Vtl15SmstAveragingChoice(column.averaging(), false))
                            .decorated());
                    built.append(column);
                    // At 200 ms the first column of an order stores the value and the later ones
                    // count as following. Type 2 with kinds 128 and 130 recorded under measure-set
                    // code 1 gives Int16div100, then Copy. Voltage and current are exempt while
                    // extremes are kept, so that each of their columns stores its own value.
                    if (m_averaging == k200msAveraging
                        && !((m == kVoltageMeasure || m == kCurrentMeasure) && m_keepsExtremes))
                        following = true;
                }
            }
        }
    }
    return Vtl15CmstAggregateColumnDescriptionRecord(built);
}

} // namespace Vtl15
