#include "Vtl15SmstColumnDescription.h"

#include "ArchiveEntryNames.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

struct RowAveragingRow
{
    quint8 dataType;
    quint8 averaging; // Averaging_Undefined: any averaging
    Averaging rowAveraging;
};

// Types whose fields lie in rows of another period than their own. A row with a fixed averaging
// wins over the row of the same type for any averaging.
const RowAveragingRow kRowAveragings[] = {
    {DataType_Int16xCoef0_Array20, Averaging_HalfPeriod, Averaging_200ms},
    {DataType_Int16xCoef0_Array24, Averaging_HalfPeriod, Averaging_200ms},
    {DataType_Int16xCoef1_Array20, Averaging_HalfPeriod, Averaging_200ms},
    {DataType_Int16xCoef1_Array24, Averaging_HalfPeriod, Averaging_200ms},
    {DataType_Int16ValidatedDiv100_EqualSpacedArray60, Averaging_10s, Averaging_10min},
    {DataType_Int16xCoef0_Array200, Averaging_3s, Averaging_10min},
    {DataType_Float32_Coef0, Averaging_HalfPeriod, Averaging_200ms},
    {DataType_Float32_Coef1, Averaging_HalfPeriod, Averaging_200ms},
    {DataType_Int8_Status, Averaging_HalfPeriod, Averaging_200ms},
    {DataType_Int32_Span, Averaging_HalfPeriod, Averaging_200ms},
};

} // namespace

Vtl15SmstColumnDescription::Vtl15SmstColumnDescription(const Vtl15CmgValueType& valueType,
                                                       quint8 averaging, qint32 a1Kind,
                                                       quint16 dataTypeField)
    : m_valueType(valueType)
    , m_averaging(averaging)
    , m_a1Kind(a1Kind)
    , m_dataType(dataTypeField)
{
}

void Vtl15SmstColumnDescription::setMinimumCurrentFlag(bool set)
{
    m_dataType = set ? quint16(m_dataType | kMinimumCurrentFlag)
                     : quint16(m_dataType & ~kMinimumCurrentFlag);
}

void Vtl15SmstColumnDescription::setDefaultDataType()
{
    m_dataType = quint16((m_dataType & 0xFE00) | DataType_Invalid);
}

bool Vtl15SmstColumnDescription::operator==(const Vtl15SmstColumnDescription& other) const
{
    return m_valueType == other.m_valueType
        && m_valueType.calculated() == other.m_valueType.calculated()
        && m_valueType.alternate() == other.m_valueType.alternate()
        && m_averaging == other.m_averaging && m_a1Kind == other.m_a1Kind
        && m_dataType == other.m_dataType;
}

Averaging rowAveraging(quint8 dataType, quint8 averaging)
{
    for (const RowAveragingRow& row : kRowAveragings) {
        if (row.dataType == dataType && row.averaging == averaging)
            return row.rowAveraging;
    }
    if (isArrayDataType(dataType)) {
        // Only the schemas build array columns, always with the averaging of their layout; a
        // stored description that breaks this is refused here instead of stopping the program.
        qWarning() << "invalid averaging" << int(dataType) << int(averaging);
        return Averaging_Undefined;
    }
    return Averaging(averaging);
}

QString columnSubFileName(qint32 a1Kind, Averaging rowAveraging)
{
    return a1DataEntryName(a1Kind, rowAveraging);
}

} // namespace Vtl15
