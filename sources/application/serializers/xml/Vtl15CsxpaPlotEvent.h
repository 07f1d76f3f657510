#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpaPlotEvent;

// Codec of "PlotEvent" in the analysis settings: the colours of the event kinds (styles 1 to 26 and 28; style 27 is not stored).
class Vtl15CsxpaPlotEvent final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpaPlotEvent(Vtl15CpaPlotEvent* object, QDomElement* parent);

    QString tagName() const override;
    // Exactly 27 styles are read; otherwise nothing changes.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpaPlotEvent* m_object = nullptr;
};

} // namespace Vtl15
