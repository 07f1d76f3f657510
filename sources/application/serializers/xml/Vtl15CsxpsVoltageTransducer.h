#pragma once

#include "Vtl15CsxpsTransducer.h"

namespace Vtl15 {

// Codec of "VoltageTransducer" under "General" in an analyzer configuration file.
class Vtl15CsxpsVoltageTransducer final : public Vtl15CsxpsTransducer
{
public:
    Vtl15CsxpsVoltageTransducer(Vtl15IpsTransducer* transducer, QDomElement* parent)
        : Vtl15CsxpsTransducer(QStringLiteral("VoltageTransducer"), transducer, parent)
    {
    }
};

} // namespace Vtl15
