/*
 * Builds and reads the file read request by joining two part codecs, the file name first and the
 * seek window after it. Each direction works on local parts and returns the first failing status,
 * so the output or the record is replaced only when both parts succeeded.
 */
#include "Vtl15CssR26maFileRead_Request.h"

#include "Vtl15CssR26msFileName_Entire.h"
#include "Vtl15CssR26msFileSeekInfo_Entire.h"

namespace Vtl15 {

Vtl15CssR26maFileRead_Request::Vtl15CssR26maFileRead_Request(Vtl15CmaR26FileRead* record)
    : m_record(record)
{
}

Vtl15CssR26maFileRead_Request::~Vtl15CssR26maFileRead_Request() = default;

Status Vtl15CssR26maFileRead_Request::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    // The part codecs take pointers to records they may change, so they are given copies instead
    // of the record's own fields.
    Vtl15CmsR26FileName fileName = m_record->fileName();
    Vtl15CmsR26FileSeekInfoRead seekInfo = m_record->seekInfo();
    QByteArray image;
    image.reserve(kSizeBytes);
    Status status = Vtl15CssR26msFileName_Entire(&fileName).appendTo(image);
    if (status != Status_Ok)
        return status;
    status = Vtl15CssR26msFileSeekInfo_Entire(&seekInfo).appendTo(image);
    if (status != Status_Ok)
        return status;
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26maFileRead_Request::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR26FileName fileName;
    Status status =
        Vtl15CssR26msFileName_Entire(&fileName).deserialize(input.left(kSeekInfoOffset));
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26FileSeekInfoRead seekInfo;
    status = Vtl15CssR26msFileSeekInfo_Entire(&seekInfo).deserialize(input.mid(kSeekInfoOffset));
    if (status != Status_Ok)
        return status;
    // Starting from a new record drops any data left from an earlier read, which would not belong
    // to the new name and window.
    Vtl15CmaR26FileRead record;
    record.setFileName(fileName);
    record.setSeekInfo(seekInfo);
    *m_record = record;
    return Status_Ok;
}

} // namespace Vtl15
