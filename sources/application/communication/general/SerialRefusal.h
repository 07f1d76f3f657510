#pragma once

#include "ScanRefusal.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IcgAnalyzerValidator;
class Vtl15Imd;

// Whether the model's validator takes the serial number of the analyzer found at location (a
// port or a card folder). When it does not, refusal tells the scan why: the place, the analyzer's
// model name and serial number, and the validator's serial number patterns.
bool acceptFoundSerial(const Vtl15IcgAnalyzerValidator& validator, const Vtl15Imd& found,
                       const QString& location, ScanRefusal& refusal);

} // namespace Vtl15
