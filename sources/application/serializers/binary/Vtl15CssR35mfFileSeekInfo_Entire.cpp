#include "Vtl15CssR35mfFileSeekInfo_Entire.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

Vtl15CssR35mfFileSeekInfo_Entire::Vtl15CssR35mfFileSeekInfo_Entire(Vtl15ImsR26FileSeekInfo* record)
    : m_record(record)
{
}

Vtl15CssR35mfFileSeekInfo_Entire::~Vtl15CssR35mfFileSeekInfo_Entire() = default;

Status Vtl15CssR35mfFileSeekInfo_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    if (m_record->size() > kLargestCount)
        return Status_SizeInvalid;
    uchar bytes[kSizeBytes];
    qToLittleEndian(m_record->offset(), bytes);
    qToLittleEndian(quint16(m_record->size()), bytes + kCountOffset);
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssR35mfFileSeekInfo_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const uchar* bytes = reinterpret_cast<const uchar*>(input.constData());
    m_record->setOffsetAndSize(qFromLittleEndian<quint32>(bytes),
                               qFromLittleEndian<quint16>(bytes + kCountOffset));
    return Status_Ok;
}

} // namespace Vtl15
