#pragma once

#include "Vtl15CmgrCurveSetSignals.h"
#include "Vtl15CmgrDoubleRange.h"
#include "Vtl15CmgrInt64Range.h"

#include <QtCore/QMargins>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QPen>
#include <QtWidgets/QFrame>

#include <memory>

class QMenu;

namespace Vtl15 {

class Vtl15CegrCoordinateMatrix;
class Vtl15CegrHorizontalScalePainter;
class Vtl15CegrVerticalScalePainter;
class Vtl15ImgrCurve;

// The drawing and editing surface of a norm's signalling-voltage threshold curve: one curve over
// a logarithmic frequency axis (µHz) and a linear level axis (% of the nominal voltage). A press
// picks the nearest point within 10 px, a drag moves only its level, a tool tip reads it out and
// the context menu steps through the points. The set is edited in place and not owned; the
// selection lives in it. GUI thread.
class Vtl15CwgCurveEditorViewSignals : public QFrame
{
    Q_OBJECT

public:
    explicit Vtl15CwgCurveEditorViewSignals(QWidget* parent = nullptr);
    ~Vtl15CwgCurveEditorViewSignals() override;

    Vtl15CmgrCurveSetSignals* curveSet() const { return m_curveSet.data(); }
    // Relays the new set's selections, announces that no point is selected and repaints.
    void setCurveSet(Vtl15CmgrCurveSetSignals* set);

    const Vtl15CmgrInt64Range& horizontalRange() const { return m_horizontalRange; }
    void setHorizontalRange(const Vtl15CmgrInt64Range& range);
    const Vtl15CmgrDoubleRange& verticalRange() const { return m_verticalRange; }
    void setVerticalRange(const Vtl15CmgrDoubleRange& range);
    const QMargins& margins() const { return m_margins; }
    void setMargins(const QMargins& margins);

    int plotWidth() const;
    int plotHeight() const;
    QRect plotArea() const;
    Vtl15CegrCoordinateMatrix coordinateMatrix() const;
    // "Signal: …\nThreshold: …" for the point; empty for a null curve or an index outside it.
    QString toolTipText(const Vtl15ImgrCurve* curve, int index) const;
    // The context menu for the selection, owned by parent; null without a set.
    QMenu* createContextMenu(QWidget* parent);

signals:
    void signalHorizontalRangeChanged();
    void signalVerticalRangeChanged();
    void signalPointSelected(Vtl15ImgrCurve* pCurve, int iIndex);

public slots:
    // Select the neighbouring point; with none selected "next" selects the first point, and
    // neither steps beyond the curve's ends.
    void slotPreviousPoint();
    void slotNextPoint();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool isInPlotArea(const QPoint& position) const;
    QPointF normalised(const QPoint& position) const;
    bool isNearPoint(const QPoint& position, int index) const;
    void selectAndAnnounce(int index);

    QPointer<Vtl15CmgrCurveSetSignals> m_curveSet;
    QPen m_curvePen;
    QColor m_selectionColor;
    QMargins m_margins{50, 10, 10, 40};
    std::unique_ptr<Vtl15CegrHorizontalScalePainter> m_horizontalScalePainter;
    std::unique_ptr<Vtl15CegrVerticalScalePainter> m_verticalScalePainter;
    Vtl15CmgrInt64Range m_horizontalRange{1000000, 100000000000};
    Vtl15CmgrDoubleRange m_verticalRange{1, 10};
};

} // namespace Vtl15
