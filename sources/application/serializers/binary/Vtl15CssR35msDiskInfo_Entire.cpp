#include "Vtl15CssR35msDiskInfo_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35DiskInfo.h"

namespace Vtl15 {

Vtl15CssR35msDiskInfo_Entire::Vtl15CssR35msDiskInfo_Entire(Vtl15CmsR35DiskInfo* record)
    : m_record(record)
{
}

Vtl15CssR35msDiskInfo_Entire::~Vtl15CssR35msDiskInfo_Entire() = default;

Status Vtl15CssR35msDiskInfo_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    R35GroupBytes::appendUInt32(bytes, m_record->bytesPerCluster());
    R35GroupBytes::appendUInt32(bytes, m_record->clusterCount());
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        R35GroupBytes::appendUInt32(bytes, m_record->allocatedClusters(point));
        R35GroupBytes::appendUInt32(bytes, m_record->usedClusters(point));
    }
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msDiskInfo_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    quint32 value = 0;
    int offset = 0;
    const auto next = [&]() {
        R35GroupBytes::readUInt32(input, offset, value);
        offset += 4;
        return value;
    };
    m_record->setBytesPerCluster(next());
    m_record->setClusterCount(next());
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        m_record->setAllocatedClusters(point, next());
        m_record->setUsedClusters(point, next());
    }
    return Status_Ok;
}

} // namespace Vtl15
