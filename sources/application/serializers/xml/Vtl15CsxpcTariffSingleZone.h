#pragma once

#include "Vtl15CsxpcPlainTariff.h"

namespace Vtl15 {

class Vtl15CpcTariffSingleZone;

// Codec of "TariffSingleZone": the tariff with its shared part in "TariffBase".
class Vtl15CsxpcTariffSingleZone final : public Vtl15CsxpcPlainTariff
{
public:
    Vtl15CsxpcTariffSingleZone(Vtl15CpcTariffSingleZone* tariff, QDomElement* parent);
};

} // namespace Vtl15
