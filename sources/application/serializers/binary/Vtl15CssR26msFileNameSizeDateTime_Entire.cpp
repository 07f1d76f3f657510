/*
 * Joins two part codecs into one directory entry: the file name's bytes come first, and the size
 * with the modification time follows directly. Writing lets each part append to a shared local
 * image, and reading gives each part its own slice of the input. The first part that fails decides
 * the status and stops the work.
 */
#include "Vtl15CssR26msFileNameSizeDateTime_Entire.h"

#include "Vtl15CssR26msFileName_Entire.h"
#include "Vtl15CssR26msFileSizeDateTime_Entire.h"

namespace Vtl15 {

Vtl15CssR26msFileNameSizeDateTime_Entire::Vtl15CssR26msFileNameSizeDateTime_Entire(
    Vtl15CmsR26FileNameSizeDateTime* record)
    : m_record(record)
{
}

Vtl15CssR26msFileNameSizeDateTime_Entire::~Vtl15CssR26msFileNameSizeDateTime_Entire() = default;

Status Vtl15CssR26msFileNameSizeDateTime_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    // The part codecs only read their records when serializing, so they are bound to the parts
    // themselves instead of to copies: a directory list writes many entries.
    QByteArray image;
    image.reserve(kSizeBytes);
    // The name must be appended first, since its 11 bytes put the second part at
    // kSizeDateTimeOffset, where deserialize looks for it.
    Status status =
        Vtl15CssR26msFileName_Entire(const_cast<Vtl15CmsR26FileName*>(&m_record->fileName()))
            .appendTo(image);
    if (status != Status_Ok)
        return status;
    status = Vtl15CssR26msFileSizeDateTime_Entire(
                 const_cast<Vtl15CmsR26FileSizeDateTime*>(&m_record->sizeDateTime()))
                 .appendTo(image);
    if (status != Status_Ok)
        return status;
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msFileNameSizeDateTime_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR26FileName fileName;
    // Slices without copies: input outlives both part decoders.
    Status status = Vtl15CssR26msFileName_Entire(&fileName).deserialize(
        QByteArray::fromRawData(input.constData(), kSizeDateTimeOffset));
    if (status != Status_Ok)
        return status;
    // The second slice covers the remaining 19 - 11 = 8 bytes.
    Vtl15CmsR26FileSizeDateTime sizeDateTime;
    status = Vtl15CssR26msFileSizeDateTime_Entire(&sizeDateTime)
                 .deserialize(QByteArray::fromRawData(input.constData() + kSizeDateTimeOffset,
                                                      kSizeBytes - kSizeDateTimeOffset));
    if (status != Status_Ok)
        return status;
    // Both parts are decoded by now, so a bad size or time cannot leave the record with a new name
    // and an old size.
    m_record->setFileName(fileName);
    m_record->setSizeDateTime(sizeDateTime);
    return Status_Ok;
}

} // namespace Vtl15
