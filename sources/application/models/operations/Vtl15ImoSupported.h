#pragma once

#include "Vtl15Imo.h"

#include <QtCore/QSet>

namespace Vtl15 {

// Anything that accepts operations (task recipients, handlers, spoolers) says which kinds.
class Vtl15ImoSupported
{
public:
    virtual ~Vtl15ImoSupported() = default;

    virtual QSet<Vtl15Imo::Operation> supportedOperations() const = 0;
};

} // namespace Vtl15
