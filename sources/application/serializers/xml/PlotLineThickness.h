#pragma once

#include "Vtl15IsxElementSerializer.h"

class PlotLine;

// Codec of "PlotLineThickness" in the analysis settings: the line thickness of the plots.
class PlotLineThickness final : public Vtl15::Vtl15IsxElementSerializer
{
public:
    PlotLineThickness(PlotLine* object, QDomElement* parent);

    QString tagName() const override;
    // A thickness beyond the model's int range is refused (Vtl15::Status_ArgumentInvalid).
    Vtl15::Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    PlotLine* m_object = nullptr;
};
