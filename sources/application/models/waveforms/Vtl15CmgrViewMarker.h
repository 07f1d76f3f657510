#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRect>

namespace Vtl15 {

class Vtl15CmgrMarker;

// A marker as a view shows it: its position relative to the view (0 the centre, -0.5 and 0.5
// the edges), whether it is the active one, and the handle rectangle and marker index that the
// graph writes after painting. The handle index is read only for a point inside the handle
// rectangle, which is null until the graph writes both. The marker is not owned.
class Vtl15CmgrViewMarker
{
public:
    static constexpr double kEdge = 0.5;

    Vtl15CmgrViewMarker(double x = 0.0, double y = 0.0);
    virtual ~Vtl15CmgrViewMarker();

    QPointF position() const { return m_position; }
    double x() const { return m_position.x(); }
    double y() const { return m_position.y(); }
    // Each coordinate is bounded to [-0.5, 0.5]; a NaN becomes -0.5.
    void setPosition(double x, double y);
    void setPosition(const QPointF& position) { setPosition(position.x(), position.y()); }
    void setX(double x);
    void setY(double y);

    Vtl15CmgrMarker* marker() const { return m_marker; }
    void setMarker(Vtl15CmgrMarker* marker) { m_marker = marker; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

    QRect& handleRectangle() { return m_handleRectangle; }
    const QRect& handleRectangle() const { return m_handleRectangle; }
    int& handleIndex() { return m_handleIndex; }
    int handleIndex() const { return m_handleIndex; }

private:
    QPointF m_position;
    Vtl15CmgrMarker* m_marker = nullptr;
    bool m_selected = false;
    QRect m_handleRectangle;
    int m_handleIndex = -1;
};

} // namespace Vtl15
