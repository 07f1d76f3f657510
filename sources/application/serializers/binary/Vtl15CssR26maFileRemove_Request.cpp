/*
 * The request to remove a file consists of the file name alone, so both directions hand the whole
 * payload to the file name codec and return its status, including that for a wrong length.
 */
#include "Vtl15CssR26maFileRemove_Request.h"

#include "Vtl15CssR26msFileName_Entire.h"

namespace Vtl15 {

Vtl15CssR26maFileRemove_Request::Vtl15CssR26maFileRemove_Request(Vtl15CmaR26FileRemove* record)
    : m_record(record)
{
}

Vtl15CssR26maFileRemove_Request::~Vtl15CssR26maFileRemove_Request() = default;

Status Vtl15CssR26maFileRemove_Request::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR26FileName fileName = m_record->fileName();
    return Vtl15CssR26msFileName_Entire(&fileName).serialize(output);
}

Status Vtl15CssR26maFileRemove_Request::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR26FileName fileName;
    const Status status = Vtl15CssR26msFileName_Entire(&fileName).deserialize(input);
    // The name is read into a local, so a failed read leaves the record's name in place.
    if (status == Status_Ok)
        m_record->setFileName(fileName);
    return status;
}

} // namespace Vtl15
