#include "Vtl15CssR35mmPhasor_Entire.h"

#include "Vtl15CssR26mmPhasor_Entire.h"

namespace Vtl15 {

Vtl15CssR35mmPhasor_Entire::Vtl15CssR35mmPhasor_Entire(Vtl15CmmR26Phasor* record)
    : m_record(record)
{
}

Vtl15CssR35mmPhasor_Entire::~Vtl15CssR35mmPhasor_Entire() = default;

Status Vtl15CssR35mmPhasor_Entire::serialize(QByteArray& output)
{
    QByteArray bytes;
    const Status status = Vtl15CssR26mmPhasor_Entire(m_record).serialize(bytes);
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35mmPhasor_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    return Vtl15CssR26mmPhasor_Entire(m_record).deserialize(input);
}

} // namespace Vtl15
