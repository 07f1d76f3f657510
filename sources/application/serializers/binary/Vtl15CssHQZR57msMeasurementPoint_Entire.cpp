#include "Vtl15CssHQZR57msMeasurementPoint_Entire.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR57msPoint_Entire.h"

#include <utility>

namespace Vtl15 {

namespace {
constexpr int kPointCodeOffset = 1;
constexpr char kAnyPointCode = 1;
} // namespace

Vtl15CssHQZR57msMeasurementPoint_Entire::Vtl15CssHQZR57msMeasurementPoint_Entire(
    Vtl15CmsR35MeasurementPoint* record)
    : Vtl15IssR35msMeasurementPoint(record, kFormatByte)
    , m_point(record)
{
}

Vtl15CssHQZR57msMeasurementPoint_Entire::~Vtl15CssHQZR57msMeasurementPoint_Entire() = default;

Status Vtl15CssHQZR57msMeasurementPoint_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_point == nullptr)
        return Status_ArgumentInvalid;
    // The point byte is not this image's to read: the image is read into a copy with a valid code
    // in its place, and only the configuration is taken over.
    QByteArray image = input;
    image[kPointCodeOffset] = kAnyPointCode;
    Vtl15CmsR35MeasurementPoint copy = *m_point;
    const Status status =
        Vtl15CssHQZR57msMeasurementPoint_Entire(&copy).Vtl15IssR35msMeasurementPoint::deserialize(
            image);
    if (status != Status_Ok)
        return status;
    m_point->pointConfiguration() = std::move(copy.pointConfiguration());
    return Status_Ok;
}

std::unique_ptr<Vtl15CssR35msPoint_Entire> Vtl15CssHQZR57msMeasurementPoint_Entire::createBody(
    OqtMeterRecordingConfiguration* configuration) const
{
    // The twins share one body layout.
    return std::make_unique<Vtl15CssR57msPoint_Entire>(configuration);
}

void Vtl15CssHQZR57msMeasurementPoint_Entire::keepUncarried(
    OqtMeterRecordingConfiguration& fresh, const OqtMeterRecordingConfiguration& current) const
{
    for (int n = Vtl15CmgR35Consts::RegIntervalNumber_1;
         n <= Vtl15CmgR35Consts::RegIntervalNumber_4; ++n) {
        const auto number = static_cast<Vtl15CmgR35Consts::RegIntervalNumber>(n);
        fresh.setRegistrationInterval(number, current.registrationInterval(number));
    }
}

} // namespace Vtl15
