#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15IpcTariff;

// Codec of "TariffBase", the part all tariffs share: the name, the price of each rate ("Rates")
// and the billing zones in zone-list order ("BillingZones").
class Vtl15CsxpcTariffBase final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcTariffBase(Vtl15IpcTariff* tariff, QDomElement* parent);

    QString tagName() const override;
    // The zones are read only when there are exactly as many "BillingZone" elements as the tariff
    // has zones; a zone that refuses its element is returned as status, tariff then unchanged. An
    // empty name keeps the present one; rates the tariff refuses (negative) keep theirs.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15IpcTariff* m_tariff = nullptr;
};

} // namespace Vtl15
