#include "Vtl15CssR26maFileWrite_Request.h"

#include "Vtl15CssR26msFileName_Entire.h"
#include "Vtl15CssR26msFileSeekInfo_Entire.h"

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
    const QByteArray& data = m_record->data();
    if (data.size() > kDataBlockBytes || quint32(data.size()) != m_record->seekInfo().size())
        return Status_ArgumentInvalid;
    Vtl15CmsR26FileName fileName = m_record->fileName();
    Vtl15CmsR26FileSeekInfoWrite seekInfo = m_record->seekInfo();
    QByteArray image;
    image.reserve(kSizeBytes);
    Status status = Vtl15CssR26msFileName_Entire(&fileName).appendTo(image);
    if (status != Status_Ok)
        return status;
    status = Vtl15CssR26msFileSeekInfo_Entire(&seekInfo).appendTo(image);
    if (status != Status_Ok)
        return status;
    image.append(data);
    image.append(QByteArray(kDataBlockBytes - data.size(), kFiller));
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26maFileWrite_Request::deserialize(const QByteArray& input)
{
    if (input.size() < kDataOffset)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmaR26FileWrite record;
    Vtl15CmsR26FileName fileName;
    Status status =
        Vtl15CssR26msFileName_Entire(&fileName).deserialize(input.left(kSeekInfoOffset));
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26FileSeekInfoWrite seekInfo;
    status = Vtl15CssR26msFileSeekInfo_Entire(&seekInfo).deserialize(
        input.mid(kSeekInfoOffset, kDataOffset - kSeekInfoOffset));
    if (status != Status_Ok)
        return status;
    // The request must hold the data its window names; the filler after them is not read.
    if (input.size() - kDataOffset < qint64(seekInfo.size()))
        return Status_SizeInvalid;
    record.setFileName(fileName);
    record.setSeekInfo(seekInfo);
    record.setData(input.mid(kDataOffset, int(seekInfo.size())));
    *m_record = record;
    return Status_Ok;
}

} // namespace Vtl15
