#include "Vtl15CssR35msGroupHarmonics_Entire.h"

#include "R35GroupBytes.h"
#include "R35GroupPart.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CssR35msHarmonicsThresholds_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupHarmonics_Entire::Vtl15CssR35msGroupHarmonics_Entire(
    Vtl15CmsR35GroupHarmonics* record)
    : Vtl15CssR35msGroupHarmonics_Entire(record, kSizeBytes)
{
}

Vtl15CssR35msGroupHarmonics_Entire::Vtl15CssR35msGroupHarmonics_Entire(
    Vtl15CmsR35GroupHarmonics* record, int sizeBytes)
    : m_record(record)
    , m_sizeBytes(sizeBytes)
{
}

Vtl15CssR35msGroupHarmonics_Entire::~Vtl15CssR35msGroupHarmonics_Entire() = default;

std::unique_ptr<Vtl15IssR35Serializer> Vtl15CssR35msGroupHarmonics_Entire::thresholdsCodec(
    Vtl15CmsR35HarmonicsThresholds* thresholds) const
{
    return std::make_unique<Vtl15CssR35msHarmonicsThresholds_Entire>(thresholds);
}

Status Vtl15CssR35msGroupHarmonics_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return R35GroupPart::write(*m_record, codecFactory(), m_sizeBytes, "harmonics", output);
}

Status Vtl15CssR35msGroupHarmonics_Entire::deserialize(const QByteArray& input)
{
    if (m_record == nullptr) {
        const Status status = R35GroupBytes::checkSize(input.size(), m_sizeBytes);
        if (status != Status_Ok)
            return status;
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    return R35GroupPart::read(*m_record, codecFactory(), m_sizeBytes, "harmonics", input);
}

} // namespace Vtl15
