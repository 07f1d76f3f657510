#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpaPlotMeasurePhase;

// Codec of "PlotMeasurePhase": the line styles of one wire of a quantity, per value source.
class Vtl15CsxpaPlotMeasurePhase final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpaPlotMeasurePhase(Vtl15CpaPlotMeasurePhase* object, QDomElement* parent);

    QString tagName() const override;
    // Exactly four styles are read, sources 128 to 131 in order; otherwise the phase is unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpaPlotMeasurePhase* m_object = nullptr;
};

} // namespace Vtl15
