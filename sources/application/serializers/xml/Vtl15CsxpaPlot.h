#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpaPlot;

// Codec of "Plot" in the analysis settings: the line styles of the plotted quantities and the background and grid colours, laid out by the file's document version.
class Vtl15CsxpaPlot final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpaPlot(Vtl15CpaPlot* object, int documentVersion, QDomElement* parent);

    QString tagName() const override;
    // Exactly 38 measures are read, by position; the colours as the document version places them.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpaPlot* m_object = nullptr;
    int m_documentVersion = 0;
};

} // namespace Vtl15
