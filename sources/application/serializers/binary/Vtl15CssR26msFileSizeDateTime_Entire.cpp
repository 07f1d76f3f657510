#include "Vtl15CssR26msFileSizeDateTime_Entire.h"

#include "Vtl15CssmsDateTime_FAT32FormatEntire.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

Vtl15CssR26msFileSizeDateTime_Entire::Vtl15CssR26msFileSizeDateTime_Entire(
    Vtl15CmsR26FileSizeDateTime* record)
    : m_record(record)
{
}

Vtl15CssR26msFileSizeDateTime_Entire::~Vtl15CssR26msFileSizeDateTime_Entire() = default;

Status Vtl15CssR26msFileSizeDateTime_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    // The time's own validity, not the record interface's.
    const Vtl15CmtDateTime& time = m_record->modified();
    QByteArray words(FatDateTime::kSizeBytes, '\0');
    if (time.isValid()) {
        if (!FatDateTime::holdsYear(time)) {
            qWarning() << "invalid date time:" << time;
            return Status_ArgumentInvalid;
        }
        Vtl15CmsDateTime stamp = m_record->modified();
        const Status written = Vtl15CssmsDateTime_FAT32FormatEntire(&stamp).serialize(words);
        if (written != Status_Ok)
            return written;
    }
    uchar size[kTimeWordOffset] = {};
    qToLittleEndian(m_record->size(), size);
    output = QByteArray(reinterpret_cast<const char*>(size), kTimeWordOffset) + words;
    return Status_Ok;
}

Status Vtl15CssR26msFileSizeDateTime_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsDateTime stamp;
    const Status read = Vtl15CssmsDateTime_FAT32FormatEntire(&stamp).deserialize(
        input.mid(kTimeWordOffset, FatDateTime::kSizeBytes));
    if (read != Status_Ok)
        return read;
    m_record->setSize(qFromLittleEndian<quint32>(input.constData()));
    m_record->setModified(stamp);
    return Status_Ok;
}

} // namespace Vtl15
