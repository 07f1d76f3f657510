#pragma once

class QObject;

namespace Vtl15 {

// What the non-linear scale needs of a zoom-scale widget, which lives in the widget library
// above: the object that emits signalZoomChanged(int) and the present zoom level (the value of
// its level slider, from 0). The scale widget implements it.
class ZoomLevelSource
{
public:
    virtual ~ZoomLevelSource();

    // The object that emits signalZoomChanged(int); not owned by the caller.
    virtual QObject* zoomNotifier() = 0;
    virtual int zoomLevel() const = 0;
};

} // namespace Vtl15
