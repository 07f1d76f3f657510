#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsMemory;

// Codec of "Memory" in an analyzer configuration file: the card size and the shares of the four
// measurement points.
class Vtl15CsxpsMemory final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpsMemory(Vtl15CpsMemory* memory, QDomElement* parent);

    QString tagName() const override;
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsMemory* m_memory = nullptr;
};

} // namespace Vtl15
