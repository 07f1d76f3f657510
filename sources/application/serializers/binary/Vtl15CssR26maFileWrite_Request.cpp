#include "Vtl15CssR26maFileWrite_Request.h"

#include "R26FileWriteImage.h"

namespace Vtl15 {

Vtl15CssR26maFileWrite_Request::Vtl15CssR26maFileWrite_Request(Vtl15CmaR26FileWrite* record)
    : m_record(record)
{
}

Vtl15CssR26maFileWrite_Request::~Vtl15CssR26maFileWrite_Request() = default;

Status Vtl15CssR26maFileWrite_Request::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return R26FileWriteImage::serialize(*m_record, kDataBlockBytes, output);
}

Status Vtl15CssR26maFileWrite_Request::deserialize(const QByteArray& input)
{
    if (input.size() < kDataOffset)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    // The filler after the data is not read, however long it is.
    return R26FileWriteImage::deserialize(input, 0, *m_record);
}

} // namespace Vtl15
