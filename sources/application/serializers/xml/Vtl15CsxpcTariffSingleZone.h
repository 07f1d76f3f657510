#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpcTariffSingleZone;

// Codec of "TariffSingleZone": the tariff with its shared part in "TariffBase".
class Vtl15CsxpcTariffSingleZone final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcTariffSingleZone(Vtl15CpcTariffSingleZone* tariff, QDomElement* parent);

    QString tagName() const override;
    // Reads the one "TariffBase" below (none or several keep the tariff); a refused part leaves
    // the whole tariff unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpcTariffSingleZone* m_tariff = nullptr;
};

} // namespace Vtl15
