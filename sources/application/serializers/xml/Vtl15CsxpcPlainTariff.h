#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15IpcTariff;

// Base of the codecs of a tariff whose element holds nothing but the shared part in
// "TariffBase"; the subclass gives the element name.
class Vtl15CsxpcPlainTariff : public Vtl15IsxElementSerializer
{
public:
    ~Vtl15CsxpcPlainTariff() override = default;

    QString tagName() const override { return m_tag; }
    // Reads the one "TariffBase" below (none or several keep the tariff); a refused part leaves
    // the whole tariff unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    Vtl15CsxpcPlainTariff(Vtl15IpcTariff* tariff, const QString& tag, QDomElement* parent);

    void writeElement(QDomElement& element) override;

private:
    Vtl15IpcTariff* m_tariff = nullptr;
    QString m_tag;
};

} // namespace Vtl15
