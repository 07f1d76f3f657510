/*
 * Binds the single-zone tariff to its element name; reading and writing are inherited from the
 * base class.
 */
#include "Vtl15CsxpcTariffSingleZone.h"

#include "Vtl15CpcTariffSingleZone.h"

namespace Vtl15 {

Vtl15CsxpcTariffSingleZone::Vtl15CsxpcTariffSingleZone(Vtl15CpcTariffSingleZone* tariff,
                                                       QDomElement* parent)
    : Vtl15CsxpcPlainTariff(tariff, QStringLiteral("TariffSingleZone"), parent)
{
}

} // namespace Vtl15
