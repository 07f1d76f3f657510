/*
 * Converts four percentages and two block figures to a 16-byte image and back. Each percentage
 * goes through a temporary float16 codec bound to a local float, and its first failure ends the
 * whole call. Results are collected in a local image or quota and handed over at the end, so a
 * failure half way leaves the caller's data as it was.
 */
#include "Vtl15CssR26msDiskQuota_Entire.h"

#include "Vtl15CssmgFloat16.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr int kWordBytes = 4;

void appendWord(QByteArray& image, quint32 value)
{
    uchar bytes[kWordBytes];
    qToLittleEndian(value, bytes);
    image.append(reinterpret_cast<const char*>(bytes), kWordBytes);
}

} // namespace

Vtl15CssR26msDiskQuota_Entire::Vtl15CssR26msDiskQuota_Entire(Vtl15CmsR26DiskQuota* quota)
    : m_quota(quota)
{
}

Vtl15CssR26msDiskQuota_Entire::~Vtl15CssR26msDiskQuota_Entire() = default;

Status Vtl15CssR26msDiskQuota_Entire::serialize(QByteArray& output)
{
    if (m_quota == nullptr)
        return Status_ArgumentInvalid;
    QByteArray image;
    image.reserve(kSizeBytes);
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
        float percent = m_quota->quota(number);
        // The scale of 10 keeps one decimal: 12.5 percent is stored as 125, and 33.33 is rounded
        // to 333, which reads back as 33.3.
        const Status status =
            Vtl15CssmgFloat16(&percent, kQuotaScale, Vtl15CssmgFloat16::Rounding_Nearest)
                .appendTo(image);
        if (status != Status_Ok)
            return status;
    }
    appendWord(image, m_quota->blockSize());
    appendWord(image, m_quota->blockCount());
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msDiskQuota_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_quota == nullptr)
        return Status_ArgumentInvalid;

    // Starts from a new quota instead of a copy, since the image supplies the values of the points
    // and both block figures.
    Vtl15CmsR26DiskQuota quota;
    int offset = 0;
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
        float percent = 0.0f;
        const Status status =
            Vtl15CssmgFloat16(&percent, kQuotaScale, Vtl15CssmgFloat16::Rounding_Nearest)
                .deserialize(input.mid(offset, kQuotaBytes));
        if (status != Status_Ok)
            return status;
        quota.setQuota(number, percent);
        offset += kQuotaBytes;
    }
    // The four quotas of two bytes end at offset 8, which is where the block size must start.
    quota.setBlockSize(qFromLittleEndian<quint32>(input.constData() + kBlockSizeOffset));
    quota.setBlockCount(qFromLittleEndian<quint32>(input.constData() + kBlockCountOffset));
    *m_quota = quota;
    return Status_Ok;
}

} // namespace Vtl15
