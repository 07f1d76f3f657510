#include "Vtl15CssR26msFileSizeDateTime_Entire.h"

#include "FatDateTime.h"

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
    const Vtl15CmtDateTime& stamp = m_record->modified();
    uchar bytes[kSizeBytes] = {};
    if (stamp.isValid()) {
        if (!FatDateTime::holdsYear(stamp)) {
            qWarning() << "invalid date time:" << stamp;
            return Status_ArgumentInvalid;
        }
        FatDateTime::write(stamp, bytes + kTimeWordOffset);
    }
    qToLittleEndian(m_record->size(), bytes);
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssR26msFileSizeDateTime_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const uchar* bytes = reinterpret_cast<const uchar*>(input.constData());
    m_record->setSize(qFromLittleEndian<quint32>(bytes));
    m_record->setModified(FatDateTime::read(bytes + kTimeWordOffset));
    return Status_Ok;
}

} // namespace Vtl15
