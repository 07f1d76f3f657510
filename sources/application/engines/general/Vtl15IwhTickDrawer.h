#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>

class QPainter;

namespace Vtl15 {

// Draws one tick of a history view's time axis; implemented by the view.
class Vtl15IwhTickDrawer
{
public:
    virtual ~Vtl15IwhTickDrawer() = default;

    // rRect spans from this tick to the next over the paint area's height; iOdd is 1 for a tick
    // of odd index; iIndexModulo is the tick's index modulo the step's multiplier.
    virtual void drawTick(QPainter* pPainter, const QRect& rRect, const QString& rLabel, int iOdd,
                          int iIndexModulo) = 0;
};

} // namespace Vtl15
