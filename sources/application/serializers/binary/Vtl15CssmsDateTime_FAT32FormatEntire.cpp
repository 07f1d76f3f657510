/*
 * Connects a bound date-time record to the FatDateTime conversions, adding the length and null
 * checks around them and the move between a raw buffer and a byte array.
 */
#include "Vtl15CssmsDateTime_FAT32FormatEntire.h"

#include "FatDateTime.h"
#include "Vtl15CmsDateTime.h"

namespace Vtl15 {

Vtl15CssmsDateTime_FAT32FormatEntire::Vtl15CssmsDateTime_FAT32FormatEntire(Vtl15CmsDateTime* record)
    : m_record(record)
{
}

Vtl15CssmsDateTime_FAT32FormatEntire::~Vtl15CssmsDateTime_FAT32FormatEntire() = default;

Status Vtl15CssmsDateTime_FAT32FormatEntire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    uchar bytes[kSizeBytes];
    FatDateTime::write(*m_record, bytes);
    // The byte array copies the local buffer, so the output stays valid after the return.
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssmsDateTime_FAT32FormatEntire::deserialize(const QByteArray& input)
{
    // The fixed length is checked first: the words are read from fixed offsets.
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    // Tested after the length, so a wrong length is what gets reported when both are wrong.
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    *m_record = FatDateTime::read(reinterpret_cast<const uchar*>(input.constData()));
    return Status_Ok;
}

} // namespace Vtl15
