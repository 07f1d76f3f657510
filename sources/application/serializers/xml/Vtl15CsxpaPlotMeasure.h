#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpaPlotMeasure;

// Codec of "PlotMeasure": the line styles of one quantity of the analysis plots, per wire.
class Vtl15CsxpaPlotMeasure final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpaPlotMeasure(Vtl15CpaPlotMeasure* object, QDomElement* parent);

    QString tagName() const override;
    // Exactly four phases are read, L1, L2, L3, N in order; otherwise the measure is unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpaPlotMeasure* m_object = nullptr;
};

} // namespace Vtl15
