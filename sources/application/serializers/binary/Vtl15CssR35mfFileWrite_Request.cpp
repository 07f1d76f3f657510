#include "Vtl15CssR35mfFileWrite_Request.h"

#include "Vtl15CssR35mfFileName_Entire.h"
#include "Vtl15CssR35mfFileSeekInfo_Entire.h"

namespace Vtl15 {

Vtl15CssR35mfFileWrite_Request::Vtl15CssR35mfFileWrite_Request(Vtl15CmfR35FileWrite* record)
    : Vtl15IssR35mfFileWrite(record)
{
}

Vtl15CssR35mfFileWrite_Request::~Vtl15CssR35mfFileWrite_Request() = default;

Status Vtl15CssR35mfFileWrite_Request::serialize(QByteArray& output)
{
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    const QByteArray& data = record()->data();
    if (quint32(data.size()) != record()->seekInfo().size())
        return Status_ArgumentInvalid;
    Vtl15CmsR26FileName fileName = record()->fileName();
    Vtl15CmsR26FileSeekInfoWrite seekInfo = record()->seekInfo();
    QByteArray image;
    image.reserve(kDataOffset + data.size());
    Status status = Vtl15CssR35mfFileName_Entire(&fileName).appendTo(image);
    if (status != Status_Ok)
        return status;
    status = Vtl15CssR35mfFileSeekInfo_Entire(&seekInfo).appendTo(image);
    if (status != Status_Ok)
        return status;
    image.append(data);
    output = image;
    return Status_Ok;
}

Status Vtl15CssR35mfFileWrite_Request::deserialize(const QByteArray& input)
{
    if (input.size() < kDataOffset)
        return Status_SizeInvalid;
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR26FileName fileName;
    Status status =
        Vtl15CssR35mfFileName_Entire(&fileName).deserialize(input.left(kSeekInfoOffset));
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26FileSeekInfoWrite seekInfo;
    status = Vtl15CssR35mfFileSeekInfo_Entire(&seekInfo).deserialize(
        input.mid(kSeekInfoOffset, kDataOffset - kSeekInfoOffset));
    if (status != Status_Ok)
        return status;
    const int count = int(seekInfo.size());
    if (input.size() - kDataOffset < count)
        return Status_SizeInvalid;
    Vtl15CmfR35FileWrite replacement;
    replacement.setFileName(fileName);
    replacement.setSeekInfo(seekInfo);
    replacement.setData(input.mid(kDataOffset, count));
    *record() = replacement;
    return Status_Ok;
}

} // namespace Vtl15
