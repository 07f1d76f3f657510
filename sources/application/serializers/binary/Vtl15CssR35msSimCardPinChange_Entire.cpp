#include "Vtl15CssR35msSimCardPinChange_Entire.h"

#include "SimCardCodes.h"
#include "Vtl15CmsR35SimCardPinChange.h"

namespace Vtl15 {

Vtl15CssR35msSimCardPinChange_Entire::Vtl15CssR35msSimCardPinChange_Entire(
    Vtl15CmsR35SimCardPinChange* record)
    : m_record(record)
{
}

Vtl15CssR35msSimCardPinChange_Entire::~Vtl15CssR35msSimCardPinChange_Entire() = default;

Status Vtl15CssR35msSimCardPinChange_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return SimCardCodes::write({m_record->newPin(), m_record->oldPin()}, output);
}

Status Vtl15CssR35msSimCardPinChange_Entire::deserialize(const QByteArray& input)
{
    QStringList codes;
    const Status status = SimCardCodes::read(input, 2, codes);
    if (status != Status_Ok)
        return status;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    m_record->setNewPin(codes.at(0));
    m_record->setOldPin(codes.at(1));
    return Status_Ok;
}

} // namespace Vtl15
