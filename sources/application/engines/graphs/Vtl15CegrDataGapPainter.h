#pragma once

#include <QtGui/QBrush>

class QPainter;

namespace Vtl15 {

class Vtl15CegrCoordinateMatrix;

// Fills the gap between the two halves of a dual oscillogram with a band (grey by default):
// from the right edge of the first half to the left edge of the second, from the first half's
// top to one pixel below the second half's bottom. The painter state is saved and restored.
class Vtl15CegrDataGapPainter
{
public:
    Vtl15CegrDataGapPainter() = default;
    virtual ~Vtl15CegrDataGapPainter();

    QBrush brush() const { return m_brush; }
    void setBrush(const QBrush& brush) { m_brush = brush; }
    void paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& first,
               const Vtl15CegrCoordinateMatrix& second);

private:
    QBrush m_brush = QBrush(QColor(191, 191, 191), Qt::SolidPattern);
};

} // namespace Vtl15
