#include "Vtl15CssR35msDiskQuota_Entire.h"

#include "Vtl15CmsR35DiskQuota.h"
#include "Vtl15CssmgFloat16.h"

namespace Vtl15 {

namespace {
constexpr int kTenthsPerPercent = 10;
constexpr int kValueBytes = 2;
} // namespace

Vtl15CssR35msDiskQuota_Entire::Vtl15CssR35msDiskQuota_Entire(Vtl15CmsR35DiskQuota* record)
    : m_record(record)
{
}

Vtl15CssR35msDiskQuota_Entire::~Vtl15CssR35msDiskQuota_Entire() = default;

Status Vtl15CssR35msDiskQuota_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        float quota = m_record->quota(point);
        const Status status =
            Vtl15CssmgFloat16(&quota, kTenthsPerPercent, Vtl15CssmgFloat16::Rounding_Nearest)
                .appendTo(bytes);
        if (status != Status_Ok)
            return status;
    }
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msDiskQuota_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    int offset = 0;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        float quota = 0.0f;
        const Status status =
            Vtl15CssmgFloat16(&quota, kTenthsPerPercent, Vtl15CssmgFloat16::Rounding_Nearest)
                .deserialize(input.mid(offset, kValueBytes));
        if (status != Status_Ok)
            return status;
        m_record->setQuota(point, quota);
        offset += kValueBytes;
    }
    return Status_Ok;
}

} // namespace Vtl15
