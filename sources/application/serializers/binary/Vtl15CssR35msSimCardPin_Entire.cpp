#include "Vtl15CssR35msSimCardPin_Entire.h"

#include "Vtl15CmsR35SimCardPin.h"
#include "Vtl15CssR35String2Stream.h"

namespace Vtl15 {

namespace {
using Text = Vtl15CssR35String2Stream;
}

Vtl15CssR35msSimCardPin_Entire::Vtl15CssR35msSimCardPin_Entire(Vtl15CmsR35SimCardPin* record)
    : m_record(record)
{
}

Vtl15CssR35msSimCardPin_Entire::~Vtl15CssR35msSimCardPin_Entire() = default;

Status Vtl15CssR35msSimCardPin_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    const Status status = Text::writeLatin1(bytes, m_record->pin(), kSizeBytes, '\0');
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msSimCardPin_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QString text;
    Text::readLatin1(text, input, 0, kSizeBytes, '\0');
    m_record->setPin(text);
    return Status_Ok;
}

} // namespace Vtl15
