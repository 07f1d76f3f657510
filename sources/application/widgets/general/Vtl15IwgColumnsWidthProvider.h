#pragma once

#include "Vtl15CwgColumnWidth.h"

#include <QtCore/QVector>

namespace Vtl15 {

// What a self-sizing table view asks of its column-width computation: a pass over the cells in
// view, then the changes that pass found. GUI thread.
class Vtl15IwgColumnsWidthProvider
{
public:
    virtual ~Vtl15IwgColumnsWidthProvider() = default;

    // Runs a pass when the view can be measured; returns the provider itself.
    virtual Vtl15IwgColumnsWidthProvider& update() = 0;
    // The changes of the last pass, in ascending column order.
    virtual QVector<Vtl15CwgColumnWidth> changes() const = 0;
};

} // namespace Vtl15
