#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// Stored data type of one field of an aggregated row (one byte in a column description). The
// codes reach archive files and never change.
enum Vtl15SmstDataType : quint8 {
    DataType_Float32_Coef0 = 0,
    DataType_Float32_Coef1 = 1,
    DataType_Float32 = 2,
    DataType_Int8_Status = 3,
    DataType_Int16 = 4,
    DataType_Int32 = 5,
    DataType_Int16xCoef0 = 6,
    DataType_Int16xCoef0_Array20 = 7,
    DataType_Int16xCoef0_Array24 = 8,
    DataType_Int16xCoef0_Array200 = 9,
    DataType_Int16xCoef1 = 10,
    DataType_Int16xCoef1_Int16xCoef1 = 11,
    DataType_Int16Unused_Int16xCoef1 = 12,
    DataType_Int16xCoef1_Array20 = 13,
    DataType_Int16xCoef1_Array24 = 14,
    DataType_Int16div100 = 15,
    DataType_Int16ValidatedDiv100 = 16,
    DataType_Int16ValidatedDiv100_EqualSpacedArray60 = 17,
    DataType_Int16div5000 = 18,
    DataType_Int16_Status = 19,
    DataType_Int32_Span = 20,
    DataType_TimeRangeV0 = 21,
    DataType_TimeRangeV2 = 22,
    DataType_Copy = 23,
    DataType_CopyAsArrayAggregate = 24,
    DataType_Float32x2 = 25,
    DataType_Int16x2 = 26,
    DataType_Int16_DivInt16_Coef = 27,
    DataType_Int16_DivInt16 = 28,
    DataType_Russian_Plt = 29,
    DataType_THD_I_Calculated = 30,
    DataType_VirtualOscillogram = 31,
    DataType_Invalid = 32
};

// The text the program prints for a type ("Float32_Coef0" ... "VirtualOscillogram"; "Invalid"
// for 32 and above).
QString dataTypeName(quint8 dataType);
// Bytes the type occupies in a stored row. For 29, 31 and everything above 31 the warning
// "Invalid dataType" with the type's name, and 0.
int storedSizeOf(quint8 dataType);
// Values held by one field (20 for the 20-element arrays ...); 0 above code 22.
int elementCountOf(quint8 dataType);
// Factor from a stored integer to the delivered value (0.01 for the hundredths, degrees per
// 1/5000 radian for 18, 1 otherwise).
double scaleOf(quint8 dataType);
// 7, 8, 9, 13, 14 and 17.
bool isArrayDataType(quint8 dataType);
// 23 and 24.
bool isCopyDataType(quint8 dataType);

} // namespace Vtl15
