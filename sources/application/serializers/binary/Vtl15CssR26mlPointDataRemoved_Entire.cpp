#include "Vtl15CssR26mlPointDataRemoved_Entire.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CmlR26PointDataRemoved.h"
#include "Vtl15IssR26mlEntry_TimeStamp.h"

namespace Vtl15 {

namespace {

// The digit the log writes for each point, keyed by the point's index.
const Vtl15CmgMap<int, char>& logPointCharacters()
{
    static const Vtl15CmgMap<int, char> s_logPointCharacters = Vtl15CmgMap<int, char>()
        << qMakePair(0, '1') << qMakePair(1, '2') << qMakePair(2, '3') << qMakePair(3, '4');
    return s_logPointCharacters;
}

const QString& logLineText()
{
    static const QString s_logLineText = QStringLiteral(" Info: Measurement data erased, POINT %1");
    return s_logLineText;
}

} // namespace

Vtl15CssR26mlPointDataRemoved_Entire::Vtl15CssR26mlPointDataRemoved_Entire(
    const Vtl15CmlR26PointDataRemoved* entry)
    : m_entry(entry)
{
}

Vtl15CssR26mlPointDataRemoved_Entire::~Vtl15CssR26mlPointDataRemoved_Entire() = default;

Status Vtl15CssR26mlPointDataRemoved_Entire::serialize(QByteArray& output)
{
    if (m_entry == nullptr)
        return Status_ArgumentInvalid;
    const auto found = logPointCharacters().constFind(m_entry->point().index());
    if (found == logPointCharacters().constEnd())
        return Status_ArgumentInvalid;
    const char digit = found.value();
    QByteArray timeStamp;
    Vtl15IssR26mlEntry_TimeStamp(m_entry).serialize(timeStamp);
    output = QByteArray("I15") + digit + ' ' + timeStamp
        + logLineText().arg(QLatin1Char(digit)).toLatin1() + "\r\n";
    return Status_Ok;
}

Status Vtl15CssR26mlPointDataRemoved_Entire::deserialize(const QByteArray& input)
{
    Q_UNUSED(input)
    return Status_NotSupported;
}

} // namespace Vtl15
