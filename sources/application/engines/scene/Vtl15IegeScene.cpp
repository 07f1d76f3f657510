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

Vtl15CmgeRect64 Vtl15IegeScene::sceneRect() const
{
    const QPair<qint64, qint64> range = horizontalRange();
    return Vtl15CmgeRect64(Vtl15CmgePoint64(range.first, verticalMinimum()),
                           Vtl15CmgePoint64(range.second, verticalMaximum()));
}

} // namespace Vtl15
