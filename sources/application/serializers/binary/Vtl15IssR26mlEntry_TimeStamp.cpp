#include "Vtl15IssR26mlEntry_TimeStamp.h"

#include "Vtl15ImlR26Entry.h"

#include <QtCore/QLocale>

namespace Vtl15 {

namespace {

const QString s_logTimeStampFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

} // namespace

Vtl15IssR26mlEntry_TimeStamp::Vtl15IssR26mlEntry_TimeStamp(const Vtl15ImlR26Entry* entry)
    : m_entry(entry)
{
}

Vtl15IssR26mlEntry_TimeStamp::~Vtl15IssR26mlEntry_TimeStamp() = default;

Status Vtl15IssR26mlEntry_TimeStamp::serialize(QByteArray& output)
{
    if (m_entry == nullptr)
        return Status_ArgumentInvalid;
    // In the C locale: a date-time's own toString writes the digits of the system locale, which
    // are not ASCII under an Arabic or Persian one, and the line on the card would be question
    // marks.
    if (m_entry->timeStamp().isValid())
        output = QLocale::c()
                     .toString(m_entry->timeStamp().toLocalTime(), s_logTimeStampFormat)
                     .toLatin1();
    return Status_Ok;
}

Status Vtl15IssR26mlEntry_TimeStamp::deserialize(const QByteArray& input)
{
    Q_UNUSED(input)
    return Status_NotSupported;
}

} // namespace Vtl15
