#pragma once

#include "Vtl15CmgeRect64.h"

#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QtGlobal>

class QPainter;

namespace Vtl15 {

class Vtl15CegeCoordinateMatrix;

// A graph as the viewports see it: the extent of its data in 64-bit scene coordinates and a
// paint for a given pairing of a device rectangle with a scene rectangle. Holds no data of its
// own. GUI thread.
class Vtl15IegeScene : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15IegeScene(QObject* parent = nullptr);
    ~Vtl15IegeScene() override;

    // Paints the scene rectangle of the view into its device rectangle.
    virtual void paint(QPainter* painter, const Vtl15CegeCoordinateMatrix& view) = 0;
    virtual qint64 horizontalBegin() const = 0;
    virtual qint64 horizontalEnd() const = 0;
    virtual qint64 verticalMinimum() const = 0;
    virtual qint64 verticalMaximum() const = 0;
    // (horizontalBegin, horizontalEnd) unless a scene knows better.
    virtual QPair<qint64, qint64> horizontalRange() const;

    // Left and right from horizontalRange, top = verticalMinimum, bottom = verticalMaximum; the
    // top edge is the smaller value. Not normalised: a minimum above the maximum gives a negative
    // height.
    Vtl15CmgeRect64 sceneRect() const;
};

} // namespace Vtl15
