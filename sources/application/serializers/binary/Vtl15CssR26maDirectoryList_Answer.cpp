/*
 * Converts a directory listing between the record's entry list and a little-endian count followed
 * by fixed-size entries. Each entry goes through the file name, size and date codec, and the first
 * one to fail ends the work with its status. Both directions build their result in a local first,
 * so output and record are replaced only after the last entry succeeded. The length check when
 * reading rests on remainingBytes().
 */
#include "Vtl15CssR26maDirectoryList_Answer.h"

#include "Vtl15CssR26msFileNameSizeDateTime_Entire.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

Vtl15CssR26maDirectoryList_Answer::Vtl15CssR26maDirectoryList_Answer(
    Vtl15CmaR26DirectoryList* record)
    : m_record(record)
{
}

Vtl15CssR26maDirectoryList_Answer::~Vtl15CssR26maDirectoryList_Answer() = default;

Status Vtl15CssR26maDirectoryList_Answer::serialize(QByteArray& output)
{
    // A larger count would be cut to its low 16 bits below and no longer match the entries that
    // follow.
    if (m_record == nullptr || m_record->count() > kMaximumEntries)
        return Status_ArgumentInvalid;
    QByteArray image;
    image.reserve(kCountBytes + kEntryBytes * m_record->count());
    uchar count[kCountBytes];
    qToLittleEndian(quint16(m_record->count()), count);
    image.append(reinterpret_cast<const char*>(count), kCountBytes);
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

Status Vtl15CssR26maDirectoryList_Answer::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Status status = Status_Ok;
    // Two entries announce 2 x 19 = 38 bytes, so the input must be 40 bytes long. An empty list is
    // the two count bytes alone.
    const int entryBytes = remainingBytes(input, &status);
    if (status != Status_Ok || input.size() != kCountBytes + entryBytes)
        return Status_SizeInvalid;
    QList<Vtl15CmsR26FileNameSizeDateTime> entries;
    entries.reserve(entryBytes / kEntryBytes);
    // The length check above makes the rest a whole number of entries, so every slice taken here
    // is a full 19 bytes.
    for (int offset = kCountBytes; offset < input.size(); offset += kEntryBytes) {
        Vtl15CmsR26FileNameSizeDateTime entry;
        status = Vtl15CssR26msFileNameSizeDateTime_Entire(&entry).deserialize(
            input.mid(offset, kEntryBytes));
        if (status != Status_Ok)
            return status;
        entries.append(entry);
    }
    m_record->setEntries(entries);
    return Status_Ok;
}

int Vtl15CssR26maDirectoryList_Answer::remainingBytes(const QByteArray& received, Status* status)
{
    if (received.size() < kCountBytes) {
        if (status != nullptr)
            *status = Status_SizeInvalid;
        return 0;
    }
    if (status != nullptr)
        *status = Status_Ok;
    const int count = qFromLittleEndian<quint16>(received.constData());
    // The largest count gives 19 x 65535 = 1245165, which fits an int with room to spare.
    return kEntryBytes * count;
}

} // namespace Vtl15
