#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsAdditional;

// Codec of "Additional" in a measurement point of an analyzer configuration file: THD range,
// start mode, point name, hysteresis, transient recording and control-signal frequencies.
class Vtl15CsxpsAdditional final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpsAdditional(Vtl15CpsAdditional* additional, QDomElement* parent);

    QString tagName() const override;
    Status readElement(const QDomElement& element) override;

protected:
    // Transient recording switched off is written "Disabled" whatever rates the model offers.
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsAdditional* m_additional = nullptr;
};

} // namespace Vtl15
