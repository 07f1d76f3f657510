/*
 * Reads the first screen's geometry and compares it with the large-screen limits.
 */
#include "Vtl15CagScreenGeometry.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace Vtl15 {

Vtl15CagScreenGeometry::~Vtl15CagScreenGeometry() = default;

QRect Vtl15CagScreenGeometry::geometry() const
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty() || !screens.first())
        return QRect();
    return screens.first()->geometry();
}

bool Vtl15CagScreenGeometry::isHighResolution() const
{
    // Both limits must be met: 1920 × 1080 passes, 1920 × 1049 does not. Without a screen the null
    // rectangle has zero size and gives false.
    const QRect screen = geometry();
    return screen.width() >= kLargeScreenWidthPx && screen.height() >= kLargeScreenHeightPx;
}

} // namespace Vtl15
