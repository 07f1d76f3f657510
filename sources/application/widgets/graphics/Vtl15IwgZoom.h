#pragma once

namespace Vtl15 {

class Vtl15CmgZoom;

// A control that drives one zoom model of a graph. The model belongs to the graph and is not
// owned here; null until one is given.
class Vtl15IwgZoom
{
public:
    virtual ~Vtl15IwgZoom();

    virtual void setZoom(Vtl15CmgZoom* zoom) { m_zoom = zoom; }
    Vtl15CmgZoom* zoom() const { return m_zoom; }

protected:
    Vtl15IwgZoom() = default;
    Vtl15IwgZoom(const Vtl15IwgZoom&) = default;
    Vtl15IwgZoom& operator=(const Vtl15IwgZoom&) = default;

private:
    Vtl15CmgZoom* m_zoom = nullptr;
};

} // namespace Vtl15
