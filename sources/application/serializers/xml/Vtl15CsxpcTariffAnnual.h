#pragma once

#include "Vtl15CsxpcPlainTariff.h"

namespace Vtl15 {

class Vtl15CpcTariffAnnual;

// Codec of "TariffAnnual": the tariff with its shared part in "TariffBase".
class Vtl15CsxpcTariffAnnual final : public Vtl15CsxpcPlainTariff
{
public:
    Vtl15CsxpcTariffAnnual(Vtl15CpcTariffAnnual* tariff, QDomElement* parent);
};

} // namespace Vtl15
