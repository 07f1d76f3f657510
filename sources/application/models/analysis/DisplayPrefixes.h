#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Display prefixes of the exported tables: code 0, 1, 2, 3 divide by 1, 1000, 1 000 000,
// 1 000 000 000 and write "", "k", "M", "G". A code outside 0 to 3 counts as 0.
double displayPrefixDivisor(int code);
QString displayPrefixLetter(int code);

// The prefix code of voltage values for a nominal voltage (volts): 0 below 1e5, 1 below 1e8, 2
// below 1e11, 3 below 1e14, and 0 again from 1e14 up (and for NaN or negative values).
int nominalVoltagePrefixCode(double volts);

} // namespace Vtl15
