/*
 * Fits the shared R35 measurement point codec to the HQZR57. The constructor gives the base class
 * this analyzer's format byte, deserialize() puts a length check in front of the base reading, and
 * the two overrides supply the HQZR57 body codec and carry over settings the image does not hold.
 */
#include "Vtl15CssHQZR57msMeasurementPoint_Entire.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CssHQZR57msPoint_Entire.h"

namespace Vtl15 {

Vtl15CssHQZR57msMeasurementPoint_Entire::Vtl15CssHQZR57msMeasurementPoint_Entire(
    Vtl15CmsR35MeasurementPoint* record)
    : Vtl15IssR35msMeasurementPoint(record, kFormatByte)
{
}

Vtl15CssHQZR57msMeasurementPoint_Entire::~Vtl15CssHQZR57msMeasurementPoint_Entire() = default;

Status Vtl15CssHQZR57msMeasurementPoint_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    return Vtl15IssR35msMeasurementPoint::deserialize(input);
}

std::unique_ptr<Vtl15CssR35msPoint_Entire> Vtl15CssHQZR57msMeasurementPoint_Entire::createBody(
    OqtMeterRecordingConfiguration* configuration) const
{
    return std::make_unique<Vtl15CssHQZR57msPoint_Entire>(configuration);
}

void Vtl15CssHQZR57msMeasurementPoint_Entire::keepUncarried(
    OqtMeterRecordingConfiguration& fresh, const OqtMeterRecordingConfiguration& current) const
{
    // The loop steps through the interval numbers as integers, both ends included, so it relies on
    // RegIntervalNumber_1 to RegIntervalNumber_4 having consecutive values.
    for (int n = Vtl15CmgR35Consts::RegIntervalNumber_1;
         n <= Vtl15CmgR35Consts::RegIntervalNumber_4; ++n) {
        const auto number = static_cast<Vtl15CmgR35Consts::RegIntervalNumber>(n);
        fresh.setRegistrationInterval(number, current.registrationInterval(number));
    }
}

} // namespace Vtl15
