#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CplWaveforms;

// Codec of "Waveforms" in the live-mode settings: the user settings of the waveforms view's four
// wires.
class Vtl15CsxplWaveforms final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxplWaveforms(Vtl15CplWaveforms* view, QDomElement* parent);

    QString tagName() const override;
    // Exactly four user elements are read, into L1, L2, L3, N in document order; any other
    // count leaves every wire as it was.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CplWaveforms* m_view = nullptr;
};

} // namespace Vtl15
