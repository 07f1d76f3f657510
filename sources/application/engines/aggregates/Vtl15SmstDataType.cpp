/*
 * Answers questions about stored data types from one constant table indexed by the type code. Each
 * query goes through rowOf(), which replaces a code beyond the table with a shared invalid row, so
 * no query reads past the end. Only the size query can also log a warning.
 */
#include "Vtl15SmstDataType.h"

#include <QtCore/QDebug>

#include <cmath>
#include <iterator>

namespace Vtl15 {

namespace {

// A byte angle of 1/5000 radian delivered in degrees.
const double kDegreesPer5000thRadian = 360.0 / (2.0 * M_PI) / 5000.0;

struct DataTypeRow
{
    // The lookup goes by position and does not compare this field, so a row inserted out of order
    // would shift the answers for the codes after it.
    quint8 code;
    const char* name;
    int storedSize;
    // 0 also for some types with a stored size, such as codes 5, 11 and 25; such fields do not
    // count as arrays.
    int elements;
    double scale;
    // The size of this type is not defined: asking for it warns.
    bool sizeWarns;
};

// One row per code, in code order.
const DataTypeRow kDataTypes[] = {
    {0, "Float32_Coef0", 4, 1, 1.0, false},
    {1, "Float32_Coef1", 4, 1, 1.0, false},
    {2, "Float32", 4, 1, 1.0, false},
    {3, "Int8_Status", 1, 1, 1.0, false},
    {4, "Int16", 2, 1, 1.0, false},
    {5, "Int32", 4, 0, 1.0, false},
    {6, "Int16xCoef0", 2, 1, 1.0, false},
    {7, "Int16xCoef0_Array20", 40, 20, 1.0, false},
    {8, "Int16xCoef0_Array24", 48, 24, 1.0, false},
    {9, "Int16xCoef0_Array200", 400, 200, 1.0, false},
    {10, "Int16xCoef1", 2, 1, 1.0, false},
    {11, "Int16xCoef1_Int16xCoef1", 4, 0, 1.0, false},
    {12, "Int16Unused_Int16xCoef1", 4, 0, 1.0, false},
    {13, "Int16xCoef1_Array20", 40, 20, 1.0, false},
    {14, "Int16xCoef1_Array24", 48, 24, 1.0, false},
    {15, "Int16div100", 2, 1, 0.01, false},
    {16, "Int16ValidatedDiv100", 2, 1, 0.01, false},
    {17, "Int16ValidatedDiv100_EqualSpacedArray60", 120, 60, 0.01, false},
    {18, "Int16div5000", 2, 1, kDegreesPer5000thRadian, false},
    {19, "Int16_Status", 2, 1, 1.0, false},
    {20, "Int32_Span", 4, 1, 1.0, false},
    {21, "TimeRangeV0", 8, 1, 1.0, false},
    {22, "TimeRangeV2", 8, 1, 1.0, false},
    {23, "Copy", 0, 0, 1.0, false},
    {24, "CopyAsArrayAggregate", 0, 0, 1.0, false},
    {25, "Float32x2", 8, 0, 1.0, false},
    {26, "Int16x2", 4, 0, 1.0, false},
    {27, "Int16_DivInt16_Coef", 2, 0, 1.0, false},
    {28, "Int16_DivInt16", 2, 0, 1.0, false},
    {29, "Russian_Plt", 0, 0, 1.0, true},
    {30, "THD_I_Calculated", 0, 0, 1.0, false},
    {31, "VirtualOscillogram", 0, 0, 1.0, true},
};

const DataTypeRow kInvalidRow = {32, "Invalid", 0, 0, 1.0, true};

const DataTypeRow& rowOf(quint8 dataType)
{
    // The table holds 32 rows: code 31 reads the last one, 32 to 255 get the invalid row.
    return dataType < std::size(kDataTypes) ? kDataTypes[dataType] : kInvalidRow;
}

} // namespace

QString dataTypeName(quint8 dataType)
{
    return QString::fromLatin1(rowOf(dataType).name);
}

int storedSizeOf(quint8 dataType)
{
    const DataTypeRow& row = rowOf(dataType);
    if (row.sizeWarns) {
        qWarning().noquote() << "Invalid dataType" << QString::fromLatin1(row.name);
        return 0;
    }
    // Codes 23, 24 and 30 answer 0 here without a warning.
    return row.storedSize;
}

int elementCountOf(quint8 dataType)
{
    return rowOf(dataType).elements;
}

double scaleOf(quint8 dataType)
{
    // A stored 250 of code 15 stands for 250 * 0.01 = 2.5.
    return rowOf(dataType).scale;
}

bool isArrayDataType(quint8 dataType)
{
    // The arrays are exactly the types that hold more than one value.
    return elementCountOf(dataType) > 1;
}

bool isCopyDataType(quint8 dataType)
{
    return dataType == DataType_Copy || dataType == DataType_CopyAsArrayAggregate;
}

} // namespace Vtl15
