#include "GroupMaxTimeSerializer.h"

#include "GroupMaxTime.h"
#include "R35GroupBytes.h"
#include "RecordGuard.h"

#include <QtCore/QDebug>

namespace Vtl {

using namespace Vtl15;

GroupMaxTimeSerializer::GroupMaxTimeSerializer(GroupMaxTime* record)
    : Vtl15CssR35msGroupMax_Entire(record)
    , m_record(record)
{
}

GroupMaxTimeSerializer::~GroupMaxTimeSerializer() = default;

Status GroupMaxTimeSerializer::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    QByteArray bytes;
    const Status status = Vtl15CssR35msGroupMax_Entire::serialize(bytes);
    if (status != Status_Ok)
        return status;
    R35GroupBytes::appendUInt16(bytes, quint16(m_record->time() & 0xFFFF));
    output = bytes;
    return Status_Ok;
}

Status GroupMaxTimeSerializer::deserialize(const QByteArray& input)
{
    const Status status = R35GroupBytes::checkSize(input.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    quint16 time = 0;
    R35GroupBytes::readUInt16(input, 6, time);
    m_record->setTime(time);
    return Vtl15CssR35msGroupMax_Entire::deserialize(input.left(6));
}

} // namespace Vtl
