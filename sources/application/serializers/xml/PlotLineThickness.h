#pragma once

#include "Vtl15IsxElementSerializer.h"

class PlotLine;

// Codec of "PlotLineThickness" in the analysis settings: the line thickness of the plots.
class PlotLineThickness final : public Vtl15::Vtl15IsxElementSerializer
{
public:
    PlotLineThickness(PlotLine* object, QDomElement* parent);

    QString tagName() const override;
    // Vtl15::Status_Ok. A text that is no unsigned decimal, or one beyond the model's int,
    // reads as the thickness 0; nothing is logged.
    Vtl15::Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    PlotLine* m_object = nullptr;
};
