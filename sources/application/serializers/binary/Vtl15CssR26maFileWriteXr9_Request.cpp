#include "Vtl15CssR26maFileWriteXr9_Request.h"

#include "R26FileWriteImage.h"

namespace Vtl15 {

Vtl15CssR26maFileWriteXr9_Request::Vtl15CssR26maFileWriteXr9_Request(Vtl15CmaR26FileWrite* record)
    : m_record(record)
{
}

Vtl15CssR26maFileWriteXr9_Request::~Vtl15CssR26maFileWriteXr9_Request() = default;

Status Vtl15CssR26maFileWriteXr9_Request::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return R26FileWriteImage::serialize(*m_record, kDataBlockBytes, output);
}

Status Vtl15CssR26maFileWriteXr9_Request::deserialize(const QByteArray& input)
{
    if (input.size() < kDataOffset)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    // No more than the radio carries.
    return R26FileWriteImage::deserialize(input, kSizeBytes, *m_record);
}

} // namespace Vtl15
