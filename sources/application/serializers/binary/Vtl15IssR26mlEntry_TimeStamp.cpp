#include "Vtl15IssR26mlEntry_TimeStamp.h"

#include "Vtl15ImlR26Entry.h"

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
    if (m_entry->timeStamp().isValid())
        output = m_entry->timeStamp().toLocalTime().toString(s_logTimeStampFormat).toLatin1();
    return Status_Ok;
}

Status Vtl15IssR26mlEntry_TimeStamp::deserialize(const QByteArray& input)
{
    Q_UNUSED(input)
    return Status_NotSupported;
}

} // namespace Vtl15
