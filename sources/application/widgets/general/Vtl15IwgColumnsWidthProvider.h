#pragma once

#include "Vtl15CwgColumnWidth.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Computes the column widths a table view should have for the cells in view. GUI thread.
class Vtl15IwgColumnsWidthProvider
{
public:
    virtual ~Vtl15IwgColumnsWidthProvider() = default;

    // Runs one pass over the visible cells; returns the provider so that changes() can follow.
    virtual Vtl15IwgColumnsWidthProvider& update() = 0;
    // The changes found by the last pass, in ascending column order.
    virtual QVector<Vtl15CwgColumnWidth> changes() const = 0;
};

} // namespace Vtl15
