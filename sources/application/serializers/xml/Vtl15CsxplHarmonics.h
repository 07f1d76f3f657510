#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CplHarmonics;

// Codec of "Harmonics" in the live-mode settings: the user settings of the harmonics view's four
// wires.
class Vtl15CsxplHarmonics final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxplHarmonics(Vtl15CplHarmonics* view, QDomElement* parent);

    QString tagName() const override;
    // Exactly four user elements are read, into L1, L2, L3, N in document order; any other
    // count leaves every wire as it was.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CplHarmonics* m_view = nullptr;
};

} // namespace Vtl15
