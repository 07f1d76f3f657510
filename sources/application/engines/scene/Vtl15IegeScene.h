#pragma once

#include "Vtl15CmgeRect64.h"

#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QtGlobal>

#include <optional>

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
    // (horizontalBegin, horizontalEnd) unless a scene knows better. A scene without data on an
    // axis gives a begin above its end there (a graph without waveforms the extremes of the
    // type): ask the extents below before doing arithmetic with the edges.
    virtual QPair<qint64, qint64> horizontalRange() const;

    // The first and the last position of the data on each axis; none while the scene holds no
    // data on that axis.
    std::optional<QPair<qint64, qint64>> horizontalExtent() const;
    std::optional<QPair<qint64, qint64>> verticalExtent() const;

    // Left and right from horizontalRange, top = verticalMinimum, bottom = verticalMaximum; the
    // top edge is the smaller value. Not normalised: a minimum above the maximum gives a negative
    // height.
    Vtl15CmgeRect64 sceneRect() const;
};

} // namespace Vtl15
