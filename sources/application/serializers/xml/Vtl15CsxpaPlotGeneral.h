#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpaPlotGeneral;

// Codec of "PlotGeneral" in the analysis settings: the three general line styles.
class Vtl15CsxpaPlotGeneral final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpaPlotGeneral(Vtl15CpaPlotGeneral* object, QDomElement* parent);

    QString tagName() const override;
    // Exactly three styles are read; otherwise nothing changes.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpaPlotGeneral* m_object = nullptr;
};

} // namespace Vtl15
