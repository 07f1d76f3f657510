#include "Vtl15CssR35msPretrigger_Entire.h"

#include "RecordGuard.h"
#include "Vtl15CmsR35Pretrigger.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

Vtl15CssR35msPretrigger_Entire::Vtl15CssR35msPretrigger_Entire(Vtl15CmsR35Pretrigger* record)
    : m_record(record)
{
}

Vtl15CssR35msPretrigger_Entire::~Vtl15CssR35msPretrigger_Entire() = default;

Status Vtl15CssR35msPretrigger_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    uchar bytes[kSizeBytes];
    qToLittleEndian(m_record->periodBefore(), bytes);
    qToLittleEndian(m_record->periodAfter(), bytes + 2);
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssR35msPretrigger_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    const uchar* bytes = reinterpret_cast<const uchar*>(input.constData());
    m_record->setPeriodBefore(qFromLittleEndian<quint16>(bytes));
    m_record->setPeriodAfter(qFromLittleEndian<quint16>(bytes + 2));
    return Status_Ok;
}

} // namespace Vtl15
