#pragma once

#include "Vtl15CsxpsTransducer.h"

namespace Vtl15 {

// Codec of "CurrentTransducer" under "General" in an analyzer configuration file.
class Vtl15CsxpsCurrentTransducer final : public Vtl15CsxpsTransducer
{
public:
    Vtl15CsxpsCurrentTransducer(Vtl15IpsTransducer* transducer, QDomElement* parent)
        : Vtl15CsxpsTransducer(QStringLiteral("CurrentTransducer"), transducer, parent)
    {
    }
};

} // namespace Vtl15
