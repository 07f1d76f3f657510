#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpcTariffMultiZone;

// Codec of "TariffMultiZone": the tariff with its shared part in "TariffBase" and the number of zones in use in "VisibleBillingZoneCount".
class Vtl15CsxpcTariffMultiZone final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcTariffMultiZone(Vtl15CpcTariffMultiZone* tariff, QDomElement* parent);

    QString tagName() const override;
    // Reads the one "TariffBase" below (none or several keep the tariff); a refused part leaves
    // the whole tariff unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpcTariffMultiZone* m_tariff = nullptr;
};

} // namespace Vtl15
