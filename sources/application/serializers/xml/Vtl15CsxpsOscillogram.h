#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsOscillogramOverridable;

// Codec of "Oscillogram" in a measurement point of an analyzer configuration file: for six
// measures whether waveforms are logged with the aggregated data and at events.
class Vtl15CsxpsOscillogram final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpsOscillogram(Vtl15CpsOscillogramOverridable* oscillogram, QDomElement* parent);

    QString tagName() const override;
    // A measure missing from the file keeps its flags; one given twice keeps them too while the
    // others are read (Status_PartiallyRead).
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsOscillogramOverridable* m_oscillogram = nullptr;
};

} // namespace Vtl15
