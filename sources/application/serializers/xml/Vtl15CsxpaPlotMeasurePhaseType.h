#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpaPlotMeasurePhaseType;

// Codec of "PlotMeasurePhaseType": one line style of the analysis plots, its colour.
class Vtl15CsxpaPlotMeasurePhaseType final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpaPlotMeasurePhaseType(Vtl15CpaPlotMeasurePhaseType* object, QDomElement* parent);

    QString tagName() const override;
    // An absent "Color" reads as fully transparent black.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpaPlotMeasurePhaseType* m_object = nullptr;
};

} // namespace Vtl15
