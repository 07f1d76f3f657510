#include "Vtl15CssR26msFileSeekInfo_Entire.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

Vtl15CssR26msFileSeekInfo_Entire::Vtl15CssR26msFileSeekInfo_Entire(Vtl15ImsR26FileSeekInfo* record)
    : m_record(record)
{
}

Vtl15CssR26msFileSeekInfo_Entire::~Vtl15CssR26msFileSeekInfo_Entire() = default;

Status Vtl15CssR26msFileSeekInfo_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    uchar bytes[kSizeBytes];
    qToLittleEndian(m_record->offset(), bytes);
    qToLittleEndian(m_record->size(), bytes + kCountOffset);
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssR26msFileSeekInfo_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const uchar* bytes = reinterpret_cast<const uchar*>(input.constData());
    m_record->setOffsetAndSize(qFromLittleEndian<quint32>(bytes),
                               qFromLittleEndian<quint32>(bytes + kCountOffset));
    return Status_Ok;
}

} // namespace Vtl15
