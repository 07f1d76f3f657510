#include "Vtl15CssR35mlPointDataRemoved_Entire.h"

#include "CodeTables.h"
#include "Vtl15CmlR35PointDataRemoved.h"
#include "Vtl15IssR35mlEntry_TimeStamp.h"

namespace Vtl15 {

namespace {
const Vtl15CmgMap<int, char>& pointDigitCharacters()
{
    static const Vtl15CmgMap<int, char> digits = Vtl15CmgMap<int, char>()
        << qMakePair(0, '1') << qMakePair(1, '2') << qMakePair(2, '3') << qMakePair(3, '4');
    return digits;
}
} // namespace

Vtl15CssR35mlPointDataRemoved_Entire::Vtl15CssR35mlPointDataRemoved_Entire(
    const Vtl15CmlR35PointDataRemoved* entry)
    : m_entry(entry)
{
}

Vtl15CssR35mlPointDataRemoved_Entire::~Vtl15CssR35mlPointDataRemoved_Entire() = default;

Status Vtl15CssR35mlPointDataRemoved_Entire::serialize(QByteArray& output)
{
    if (m_entry == nullptr)
        return Status_ArgumentInvalid;
    char digit = 0;
    if (!codeOf(pointDigitCharacters(), m_entry->point().index(), digit))
        return Status_ArgumentInvalid;
    QByteArray timeStamp;
    const Status status = Vtl15IssR35mlEntry_TimeStamp(m_entry).serialize(timeStamp);
    if (status != Status_Ok)
        return status;
    output = QByteArray("I15") + digit + ' ' + timeStamp + " Info: Measurement data erased, POINT "
        + digit + "\r\n";
    return Status_Ok;
}

Status Vtl15CssR35mlPointDataRemoved_Entire::deserialize(const QByteArray& input)
{
    Q_UNUSED(input)
    return Status_NotSupported;
}

} // namespace Vtl15
