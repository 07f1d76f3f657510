#include "Vtl15CssR35msUnlockSimCard_Entire.h"

#include "SimCardCodes.h"
#include "Vtl15CmsR35UnlockSimCard.h"

namespace Vtl15 {

Vtl15CssR35msUnlockSimCard_Entire::Vtl15CssR35msUnlockSimCard_Entire(
    Vtl15CmsR35UnlockSimCard* record)
    : m_record(record)
{
}

Vtl15CssR35msUnlockSimCard_Entire::~Vtl15CssR35msUnlockSimCard_Entire() = default;

Status Vtl15CssR35msUnlockSimCard_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return SimCardCodes::write({m_record->puk().puk(), m_record->pin().pin()}, output);
}

Status Vtl15CssR35msUnlockSimCard_Entire::deserialize(const QByteArray& input)
{
    QStringList codes;
    const Status status = SimCardCodes::read(input, 2, codes);
    if (status != Status_Ok)
        return status;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR35SimCardPuk puk;
    puk.setPuk(codes.at(0));
    m_record->setPuk(puk);
    Vtl15CmsR35SimCardPin pin;
    pin.setPin(codes.at(1));
    m_record->setPin(pin);
    return Status_Ok;
}

} // namespace Vtl15
