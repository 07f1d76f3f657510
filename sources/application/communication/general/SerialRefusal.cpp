/*
 * Puts a found analyzer's serial number to the validator and fills the refusal when it is
 * rejected; on acceptance the refusal stays untouched, so read it only after false.
 */
#include "SerialRefusal.h"

#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15Imd.h"

namespace Vtl15 {

bool acceptFoundSerial(const Vtl15IcgAnalyzerValidator& validator, const Vtl15Imd& found,
                       const QString& location, ScanRefusal& refusal)
{
    if (validator.isSerialNumberValid(found.serial()))
        return true;
    refusal.reason = ScanRefusal::Reason_SerialRefused;
    refusal.location = location;
    refusal.model = found.name();
    refusal.serial = found.serial();
    refusal.detail = validator.serialNumberPatternsText();
    return false;
}

} // namespace Vtl15
