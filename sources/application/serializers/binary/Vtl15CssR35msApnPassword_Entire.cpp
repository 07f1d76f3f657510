#include "Vtl15CssR35msApnPassword_Entire.h"

#include "Vtl15CmsR35ApnPassword.h"
#include "Vtl15CssR35String2Stream.h"

namespace Vtl15 {

namespace {
using Text = Vtl15CssR35String2Stream;
}

Vtl15CssR35msApnPassword_Entire::Vtl15CssR35msApnPassword_Entire(Vtl15CmsR35ApnPassword* record)
    : m_record(record)
{
}

Vtl15CssR35msApnPassword_Entire::~Vtl15CssR35msApnPassword_Entire() = default;

Status Vtl15CssR35msApnPassword_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    const Status status = Text::writeUtf8(bytes, m_record->password(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msApnPassword_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QString text;
    Text::readUtf8(text, input);
    m_record->setPassword(text);
    return Status_Ok;
}

} // namespace Vtl15
