#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpcTariffs;

// Codec of "Tariffs": the currency text of each tariff country and the single-zone, multi-zone and
// annual tariffs. Also reads the built-in tariff definitions, whose top element is "Tariffs".
class Vtl15CsxpcTariffs final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcTariffs(Vtl15CpcTariffs* tariffs, QDomElement* parent);

    QString tagName() const override;
    // The first ten "Currency" elements set the texts of their countries (other countries are
    // ignored); each tariff is read from its one element, none or several keep it. A tariff that
    // refuses its element leaves the whole group unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpcTariffs* m_tariffs = nullptr;
};

} // namespace Vtl15
