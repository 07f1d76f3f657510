/*
 * Binds the annual tariff to its element name; the base class does the rest.
 */
#include "Vtl15CsxpcTariffAnnual.h"

#include "Vtl15CpcTariffAnnual.h"

namespace Vtl15 {

Vtl15CsxpcTariffAnnual::Vtl15CsxpcTariffAnnual(Vtl15CpcTariffAnnual* tariff, QDomElement* parent)
    : Vtl15CsxpcPlainTariff(tariff, QStringLiteral("TariffAnnual"), parent)
{
}

} // namespace Vtl15
