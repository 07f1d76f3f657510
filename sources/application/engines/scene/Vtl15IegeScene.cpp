/*
 * Derives the range, the extents and the scene rectangle from the edge queries a concrete scene
 * implements. Nothing is cached, so each call asks for the edges again.
 */
#include "Vtl15IegeScene.h"

#include "Vtl15CmgePoint64.h"

namespace Vtl15 {

Vtl15IegeScene::Vtl15IegeScene(QObject* parent)
    : QObject(parent)
{
}

Vtl15IegeScene::~Vtl15IegeScene() = default;

QPair<qint64, qint64> Vtl15IegeScene::horizontalRange() const
{
    return {horizontalBegin(), horizontalEnd()};
}

std::optional<QPair<qint64, qint64>> Vtl15IegeScene::horizontalExtent() const
{
    const QPair<qint64, qint64> range = horizontalRange();
    // Equal edges still count as data: a single position 5 gives (5, 5), and only a begin above
    // the end means none.
    if (range.second < range.first)
        return std::nullopt;
    return range;
}

std::optional<QPair<qint64, qint64>> Vtl15IegeScene::verticalExtent() const
{
    const qint64 minimum = verticalMinimum();
    const qint64 maximum = verticalMaximum();
    if (maximum < minimum)
        return std::nullopt;
    return qMakePair(minimum, maximum);
}

Vtl15CmgeRect64 Vtl15IegeScene::sceneRect() const
{
    // Going through the virtual range lets a scene's override reach the rectangle as well as the
    // extent.
    const QPair<qint64, qint64> range = horizontalRange();
    return Vtl15CmgeRect64(Vtl15CmgePoint64(range.first, verticalMinimum()),
                           Vtl15CmgePoint64(range.second, verticalMaximum()));
}

} // namespace Vtl15
