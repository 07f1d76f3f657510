#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpcAnalyzer;

// Codec of "Analyzer" of the program configuration: the analyzer type assumed while none is connected.
class Vtl15CsxpcAnalyzer final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcAnalyzer(Vtl15CpcAnalyzer* analyzer, QDomElement* parent);

    QString tagName() const override;
    // Stores the type as read, an absent one as empty, without a signal.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpcAnalyzer* m_analyzer = nullptr;
};

} // namespace Vtl15
