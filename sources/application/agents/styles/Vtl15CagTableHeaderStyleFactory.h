#pragma once

#include "Vtl15IagScreenGeometry.h"
#include "Vtl15IagStyleFactory.h"

#include <functional>
#include <memory>

namespace Vtl15 {

// Chooses the style of the measurements table's header cells; this build knows the desktop only.
// A plain object, created where needed and used at once; GUI thread.
class Vtl15CagTableHeaderStyleFactory final : public Vtl15IagStyleFactory
{
public:
    // Makes the screen geometry that fitsScreen() asks.
    using GeometryMaker = std::function<std::unique_ptr<Vtl15IagScreenGeometry>()>;

    // An empty maker asks the GUI application's first screen.
    explicit Vtl15CagTableHeaderStyleFactory(GeometryMaker makeGeometry = {});
    ~Vtl15CagTableHeaderStyleFactory() override;

    // A new desktop header style, owned by the caller.
    std::unique_ptr<Vtl15IagStyle> create() const override;
    // True when the screen is at least 1680 × 1050 pixels.
    bool fitsScreen() const override;

private:
    GeometryMaker m_makeGeometry;
};

} // namespace Vtl15
