#include "Vtl15CssR35msDiskQuotaGeometry_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35DiskQuotaGeometry.h"
#include "Vtl15CssR35msDiskQuota_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msDiskQuotaGeometry_Entire::Vtl15CssR35msDiskQuotaGeometry_Entire(
    Vtl15CmsR35DiskQuotaGeometry* record)
    : m_record(record)
{
}

Vtl15CssR35msDiskQuotaGeometry_Entire::~Vtl15CssR35msDiskQuotaGeometry_Entire() = default;

Status Vtl15CssR35msDiskQuotaGeometry_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR35DiskQuota quota = m_record->diskQuota();
    QByteArray bytes;
    const Status status = Vtl15CssR35msDiskQuota_Entire(&quota).serialize(bytes);
    if (status != Status_Ok) {
        qWarning() << "unable to write disk quota. status:" << qPrintable(statusToString(status));
        return status;
    }
    R35GroupBytes::appendUInt32(bytes, m_record->bytesPerCluster());
    R35GroupBytes::appendUInt32(bytes, m_record->clusterCount());
    if (bytes.size() != kSizeBytes) {
        qWarning() << "invalid size."
                   << "a:" << bytes.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msDiskQuotaGeometry_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes) {
        qWarning() << "invalid size."
                   << "a:" << input.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR35DiskQuota quota = m_record->diskQuota();
    const Status status = Vtl15CssR35msDiskQuota_Entire(&quota).deserialize(
        input.left(Vtl15CssR35msDiskQuota_Entire::kSizeBytes));
    if (status != Status_Ok) {
        qWarning() << "unable to read disk quota. status:" << qPrintable(statusToString(status));
        return status;
    }
    quint32 bytesPerCluster = 0;
    quint32 clusterCount = 0;
    R35GroupBytes::readUInt32(input, 8, bytesPerCluster);
    R35GroupBytes::readUInt32(input, 12, clusterCount);
    m_record->setDiskQuota(quota);
    m_record->setBytesPerCluster(bytesPerCluster);
    m_record->setClusterCount(clusterCount);
    return Status_Ok;
}

} // namespace Vtl15
