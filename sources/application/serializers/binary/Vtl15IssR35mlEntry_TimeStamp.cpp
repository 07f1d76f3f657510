#include "Vtl15IssR35mlEntry_TimeStamp.h"

#include "Vtl15ImlR35Entry.h"

#include <QtCore/QLocale>

namespace Vtl15 {

Vtl15IssR35mlEntry_TimeStamp::Vtl15IssR35mlEntry_TimeStamp(const Vtl15ImlR35Entry* entry)
    : m_entry(entry)
{
}

Vtl15IssR35mlEntry_TimeStamp::~Vtl15IssR35mlEntry_TimeStamp() = default;

Status Vtl15IssR35mlEntry_TimeStamp::serialize(QByteArray& output)
{
    if (m_entry == nullptr)
        return Status_ArgumentInvalid;
    // In the C locale: the system locale's digits are not ASCII everywhere (Arabic, Persian), and
    // the analyzer's log holds Latin-1.
    output = m_entry->timeStamp().isValid()
        ? QLocale::c()
              .toString(m_entry->timeStamp(), QStringLiteral("yyyy-MM-dd hh:mm:ss"))
              .toLatin1()
        : QByteArray();
    return Status_Ok;
}

Status Vtl15IssR35mlEntry_TimeStamp::deserialize(const QByteArray& input)
{
    Q_UNUSED(input)
    return Status_NotSupported;
}

} // namespace Vtl15
