#pragma once

#include "Vtl15CmstSingleEvent.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Looks at the events of a range query one by one, in the order the reader walks them; the walk
// stops at the first event the visitor accepts. What it found is told in two flag bytes (low and
// high byte of flags()), which the query returns also when no event was accepted.
class EventVisitor
{
public:
    virtual ~EventVisitor() = default;

    // True ends the walk.
    virtual bool accept(const Vtl15CmstSingleEvent& event) = 0;
    virtual quint16 flags() const = 0;
};

} // namespace Vtl15
