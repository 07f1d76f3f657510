#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpaPlotMeasurement;

// Codec of "PlotMeasurements" in the analysis settings: the colour of each quantity of the measurement plots, by position in a fixed key order.
class Vtl15CsxpaPlotMeasurement final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpaPlotMeasurement(Vtl15CpaPlotMeasurement* object, int documentVersion,
                              QDomElement* parent);

    QString tagName() const override;
    // Reads as many colours as there are, up to 49; files of version 1 or lower read opaque black as dark blue.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpaPlotMeasurement* m_object = nullptr;
    int m_documentVersion = 0;
};

} // namespace Vtl15
