#include "Vtl15CssmsDateTime_FAT32FormatEntire.h"

#include "Vtl15CmsDateTime.h"

#include <QtCore/QtEndian>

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
    // Each field is masked to its bits, in unsigned arithmetic: a time stamp before 1980 (the
    // null one among them) gives a meaningless date word, never a shift of a negative number.
    const unsigned years = unsigned(m_record->year() - kFirstYear) & 0x7Fu;
    const quint16 time = quint16(((unsigned(m_record->hour()) & 0x1Fu) << 11)
                                 | ((unsigned(m_record->minute()) & 0x3Fu) << 5)
                                 | ((unsigned(m_record->second()) >> 1) & 0x1Fu));
    const quint16 date = quint16((years << 9) | ((unsigned(m_record->month()) & 0x0Fu) << 5)
                                 | (unsigned(m_record->day()) & 0x1Fu));
    uchar bytes[kSizeBytes];
    qToLittleEndian(time, bytes);
    qToLittleEndian(date, bytes + 2);
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssmsDateTime_FAT32FormatEntire::deserialize(const QByteArray& input)
{
    // The fixed length is checked first: the words are read from fixed offsets.
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const uchar* bytes = reinterpret_cast<const uchar*>(input.constData());
    const quint16 time = qFromLittleEndian<quint16>(bytes);
    const quint16 date = qFromLittleEndian<quint16>(bytes + 2);
    *m_record = Vtl15CmsDateTime(quint16(kFirstYear + (date >> 9)), quint8((date >> 5) & 0x0F),
                                 quint8(date & 0x1F), quint8(time >> 11),
                                 quint8((time >> 5) & 0x3F), quint8((time & 0x1F) * 2));
    return Status_Ok;
}

} // namespace Vtl15
