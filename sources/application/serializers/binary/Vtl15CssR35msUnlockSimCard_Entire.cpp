#include "Vtl15CssR35msUnlockSimCard_Entire.h"

#include "SimCardCodes.h"
#include "Vtl15CmsR35UnlockSimCard.h"
#include "Vtl15CssR35msSimCardPin_Entire.h"
#include "Vtl15CssR35msSimCardPuk_Entire.h"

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
    Vtl15CmsR35SimCardPuk puk = m_record->puk();
    Vtl15CmsR35SimCardPin pin = m_record->pin();
    QByteArray pukBytes;
    Status status = Vtl15CssR35msSimCardPuk_Entire(&puk).serialize(pukBytes);
    if (status != Status_Ok)
        return status;
    QByteArray pinBytes;
    status = Vtl15CssR35msSimCardPin_Entire(&pin).serialize(pinBytes);
    if (status != Status_Ok)
        return status;
    output = pukBytes + pinBytes;
    return Status_Ok;
}

Status Vtl15CssR35msUnlockSimCard_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != 2 * SimCardCodes::kCodeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR35SimCardPuk puk;
    Status status =
        Vtl15CssR35msSimCardPuk_Entire(&puk).deserialize(input.left(SimCardCodes::kCodeBytes));
    if (status != Status_Ok)
        return status;
    m_record->setPuk(puk);
    Vtl15CmsR35SimCardPin pin;
    status = Vtl15CssR35msSimCardPin_Entire(&pin).deserialize(input.mid(SimCardCodes::kCodeBytes));
    if (status != Status_Ok)
        return status;
    m_record->setPin(pin);
    return Status_Ok;
}

} // namespace Vtl15
