#include "Vtl15CssR35msDateTime_SecondsResolution.h"

#include "Vtl15CmsDateTime.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

Vtl15CssR35msDateTime_SecondsResolution::Vtl15CssR35msDateTime_SecondsResolution(
    Vtl15CmsDateTime* record)
    : m_record(record)
{
}

Vtl15CssR35msDateTime_SecondsResolution::~Vtl15CssR35msDateTime_SecondsResolution() = default;

Status Vtl15CssR35msDateTime_SecondsResolution::serialize(QByteArray& output)
{
    if (m_record == nullptr || m_record->isNull())
        return Status_ArgumentInvalid;
    uchar bytes[kSizeBytes];
    qToLittleEndian(quint16(m_record->year()), bytes);
    bytes[2] = uchar(m_record->month());
    bytes[3] = uchar(m_record->day());
    bytes[4] = uchar(m_record->hour());
    bytes[5] = uchar(m_record->minute());
    bytes[6] = uchar(m_record->second());
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssR35msDateTime_SecondsResolution::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const uchar* bytes = reinterpret_cast<const uchar*>(input.constData());
    const Vtl15CmsDateTime read(qFromLittleEndian<quint16>(bytes), bytes[2], bytes[3], bytes[4],
                                bytes[5], bytes[6]);
    if (read.isNull())
        return Status_ArgumentInvalid;
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
