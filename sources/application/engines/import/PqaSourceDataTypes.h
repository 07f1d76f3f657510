#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Stored data type of a quantity in an aggregate file of the R35 family, as the recording wrote
// it: measureSetCode is the general section's measure-set code of the record kind (0 to 4),
// frequencyCode the nominal frequency code (0, 1 or 2), duplicate whether the column repeats a
// column of the same measure type, channel and order already in the record. Unknown measure
// types and measure-set codes outside 0 to 4 give 32 (none), and so do voltage and current
// under measure-set code 0 at a frequency code other than 0 and 1.
quint8 pqaR35SourceDataType(int measureSetCode, quint8 frequencyCode, quint8 measureType,
                            bool duplicate);

// The same for the OQT-R18 records (no stored form of grouped types under measure-set codes 0,
// except the voltage and current arrays, and 3) and the R26-family records (none under code 0).
quint8 pqaR18SourceDataType(int measureSetCode, quint8 frequencyCode, quint8 measureType,
                            bool duplicate);
quint8 pqaR26SourceDataType(int measureSetCode, quint8 frequencyCode, quint8 measureType,
                            bool duplicate);

} // namespace Vtl15
