#include "Vtl15CssR35mfFileRead_Request.h"

#include "Vtl15CssR35mfFileName_Entire.h"
#include "Vtl15CssR35mfFileSeekInfo_Entire.h"

namespace Vtl15 {

Vtl15CssR35mfFileRead_Request::Vtl15CssR35mfFileRead_Request(Vtl15CmfR35FileRead* record)
    : Vtl15IssR35mfFileRead(record)
{
}

Vtl15CssR35mfFileRead_Request::~Vtl15CssR35mfFileRead_Request() = default;

Status Vtl15CssR35mfFileRead_Request::serialize(QByteArray& output)
{
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR26FileName fileName = record()->fileName();
    Vtl15CmsR26FileSeekInfoRead seekInfo = record()->seekInfo();
    QByteArray image;
    image.reserve(kSizeBytes);
    Status status = Vtl15CssR35mfFileName_Entire(&fileName).appendTo(image);
    if (status != Status_Ok)
        return status;
    status = Vtl15CssR35mfFileSeekInfo_Entire(&seekInfo).appendTo(image);
    if (status != Status_Ok)
        return status;
    output = image;
    return Status_Ok;
}

Status Vtl15CssR35mfFileRead_Request::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR26FileName fileName;
    Status status =
        Vtl15CssR35mfFileName_Entire(&fileName).deserialize(input.left(kSeekInfoOffset));
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26FileSeekInfoRead seekInfo;
    status = Vtl15CssR35mfFileSeekInfo_Entire(&seekInfo).deserialize(input.mid(kSeekInfoOffset));
    if (status != Status_Ok)
        return status;
    record()->setFileName(fileName);
    record()->setSeekInfo(seekInfo);
    record()->setData(QByteArray());
    return Status_Ok;
}

} // namespace Vtl15
