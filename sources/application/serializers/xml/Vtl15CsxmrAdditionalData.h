#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Reports {
class ReportAdditionalData;
}

namespace Vtl15 {

// Codec of "ReportAdditionalData" in the program configuration file: the report header the user
// fills in (number, six titled items with their shown states, logo).
class Vtl15CsxmrAdditionalData final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxmrAdditionalData(Reports::ReportAdditionalData* data, QDomElement* parent);

    QString tagName() const override;
    // Every stored field is set (absent texts empty them); a state is false only for an empty
    // text, "0" or "false" in any case. The titles become those of the current language.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Reports::ReportAdditionalData* m_data = nullptr;
};

} // namespace Vtl15
