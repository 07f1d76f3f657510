#include "Vtl15CssR35msSimCardPin_Entire.h"

#include "SimCardCodes.h"
#include "Vtl15CmsR35SimCardPin.h"

namespace Vtl15 {

Vtl15CssR35msSimCardPin_Entire::Vtl15CssR35msSimCardPin_Entire(Vtl15CmsR35SimCardPin* record)
    : m_record(record)
{
}

Vtl15CssR35msSimCardPin_Entire::~Vtl15CssR35msSimCardPin_Entire() = default;

Status Vtl15CssR35msSimCardPin_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return SimCardCodes::write({m_record->pin()}, output);
}

Status Vtl15CssR35msSimCardPin_Entire::deserialize(const QByteArray& input)
{
    QStringList codes;
    const Status status = SimCardCodes::read(input, 1, codes);
    if (status != Status_Ok)
        return status;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    m_record->setPin(codes.first());
    return Status_Ok;
}

} // namespace Vtl15
