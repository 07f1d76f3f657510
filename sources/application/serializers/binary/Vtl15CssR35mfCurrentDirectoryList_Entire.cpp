#include "Vtl15CssR35mfCurrentDirectoryList_Entire.h"

#include "Vtl15CssR26msFileNameSizeDateTime_Entire.h"

namespace Vtl15 {

Vtl15CssR35mfCurrentDirectoryList_Entire::Vtl15CssR35mfCurrentDirectoryList_Entire(
    Vtl15CmfR35CurrentDirectoryList* record)
    : m_record(record)
{
}

Vtl15CssR35mfCurrentDirectoryList_Entire::~Vtl15CssR35mfCurrentDirectoryList_Entire() = default;

Status Vtl15CssR35mfCurrentDirectoryList_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr || m_record->count() > kMaximumEntries)
        return Status_ArgumentInvalid;
    QByteArray image;
    image.reserve(kCountBytes + kEntryBytes * m_record->count());
    image.append(char(m_record->count()));
    // The entry codec only reads its record when serializing; it is bound to the list's entries
    // themselves instead of to copies.
    for (const Vtl15CmsR26FileNameSizeDateTime& entry : m_record->entries()) {
        const Status status = Vtl15CssR26msFileNameSizeDateTime_Entire(
                                  const_cast<Vtl15CmsR26FileNameSizeDateTime*>(&entry))
                                  .appendTo(image);
        if (status != Status_Ok)
            return status;
    }
    output = image;
    return Status_Ok;
}

Status Vtl15CssR35mfCurrentDirectoryList_Entire::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    if (input.isEmpty())
        return Status_SizeInvalid;
    const int count = quint8(input.at(0));
    if (input.size() != kCountBytes + kEntryBytes * count)
        return Status_SizeInvalid;
    Vtl15CmfR35CurrentDirectoryList entries;
    for (int offset = kCountBytes; offset < input.size(); offset += kEntryBytes) {
        Vtl15CmsR26FileNameSizeDateTime entry;
        const Status status = Vtl15CssR26msFileNameSizeDateTime_Entire(&entry).deserialize(
            input.mid(offset, kEntryBytes));
        if (status != Status_Ok)
            return status;
        entries.append(entry);
    }
    *m_record = entries;
    return Status_Ok;
}

} // namespace Vtl15
