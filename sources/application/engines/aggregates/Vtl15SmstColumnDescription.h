#pragma once

#include "Vtl15Averaging.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15SmstDataType.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// One column of a stored aggregated row: the quantity, its averaging, the schema kind that made it
// (which selects its A1 file family) and its stored data type with the minimum-current flag.
// A plain value.
class Vtl15SmstColumnDescription
{
public:
    // Bit 8 of the data-type field.
    static constexpr quint16 kMinimumCurrentFlag = 0x0100;

    Vtl15SmstColumnDescription() = default;
    Vtl15SmstColumnDescription(const Vtl15CmgValueType& valueType, quint8 averaging, qint32 a1Kind,
                               quint16 dataTypeField);

    const Vtl15CmgValueType& valueType() const { return m_valueType; }
    quint8 averaging() const { return m_averaging; }
    qint32 a1Kind() const { return m_a1Kind; }
    // The stored data type code (the low 8 bits of the field).
    quint8 dataType() const { return quint8(m_dataType & 0xFF); }
    // The whole 16-bit field.
    quint16 dataTypeField() const { return m_dataType; }
    bool hasMinimumCurrentFlag() const { return (m_dataType & kMinimumCurrentFlag) != 0; }

    void setValueType(const Vtl15CmgValueType& valueType) { m_valueType = valueType; }
    void setAveraging(quint8 averaging) { m_averaging = averaging; }
    void setA1Kind(qint32 a1Kind) { m_a1Kind = a1Kind; }
    // Sets the code and clears the flag.
    void setDataType(quint8 dataType) { m_dataType = dataType; }
    void setDataTypeField(quint16 field) { m_dataType = field; }
    void setMinimumCurrentFlag(bool set);
    // Code 32; the upper seven bits stay.
    void setDefaultDataType();

    // Every field equal.
    bool operator==(const Vtl15SmstColumnDescription& other) const;
    bool operator!=(const Vtl15SmstColumnDescription& other) const { return !(*this == other); }

private:
    Vtl15CmgValueType m_valueType;
    quint8 m_averaging = Averaging_Undefined;
    qint32 m_a1Kind = 0;
    quint16 m_dataType = DataType_Invalid;
};

// Averaging of the rows that hold a column: arrays of short-period values and the record fields
// of half-period columns lie in rows of a longer period. An array type with an averaging its
// layout does not allow is inconsistent: the warning "invalid averaging" and Averaging_Undefined.
Averaging rowAveraging(quint8 dataType, quint8 averaging);

// Sub-file of a column's row family: the A1 set of the kind, "/b" and the row averaging's name.
QString columnSubFileName(qint32 a1Kind, Averaging rowAveraging);

} // namespace Vtl15
