#pragma once

#include "Vtl15CmgrCurveLimits.h"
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
class Vtl15ImgrCurveSet;
class Vtl15ImgrCurveWithLines;

// The drawing and editing surface of the voltage-tolerance curve editor: the ANSI (curve type 0)
// or the CBEMA set (curve type 1) of a curve limits object over a logarithmic time axis (ns) and
// a linear voltage axis (% of the nominal voltage). A press picks the nearest point within
// 10 px, a drag moves it within its curve's rules, a tool tip reads it out, and for ANSI curves
// the context menu adds and removes points and chooses how two points are joined. The limits are
// edited in place and not owned; the selection lives in their curve sets. GUI thread.
class Vtl15CwgCurveEditorView : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kCurveTypeANSI = 0;
    static constexpr int kCurveTypeCBEMA = 1;
    // Keeps the middle CBEMA point strictly between its neighbours.
    static constexpr double kCbemaEpsilon = 0.000001;

    explicit Vtl15CwgCurveEditorView(QWidget* parent = nullptr);
    ~Vtl15CwgCurveEditorView() override;

    // Neither repaints nor announces.
    int curveType() const { return m_curveType; }
    void setCurveType(int curveType) { m_curveType = curveType; }

    Vtl15CmgrCurveLimits* curveLimits() const { return m_curveLimits.data(); }
    // Relays the new limits' selections, announces that no point is selected and repaints.
    void setCurveLimits(Vtl15CmgrCurveLimits* limits);

    const Vtl15CmgrInt64Range& horizontalRange() const { return m_horizontalRange; }
    void setHorizontalRange(const Vtl15CmgrInt64Range& range);
    const Vtl15CmgrDoubleRange& verticalRange() const { return m_verticalRange; }
    void setVerticalRange(const Vtl15CmgrDoubleRange& range);
    const QMargins& margins() const { return m_margins; }
    void setMargins(const QMargins& margins);

    int plotWidth() const;
    int plotHeight() const;
    QRect plotArea() const;
    // From the plot area to the scene of the two axes.
    Vtl15CegrCoordinateMatrix coordinateMatrix() const;
    // "Time: …\nVoltage: …" for the point; empty for a null curve or an index outside it.
    QString toolTipText(const Vtl15ImgrCurve* curve, int index) const;

    // The set the curve type shows; null without limits or for another curve type.
    Vtl15ImgrCurveSet* shownSet() const;
    // Moves the selected point of the shown set towards the normalised target (nx, ny) as far as
    // the rules of its curve allow (the bar applies typed values the same way). Nothing without a
    // selected point inside its curve.
    void placeSelectedPoint(double nx, double ny);
    // The context menu for the selection, owned by parent; null when none is offered (not ANSI,
    // or no point selected).
    QMenu* createContextMenu(QWidget* parent);

    const QPen& curvePen() const { return m_curvePen; }
    const QColor& selectionColor() const { return m_selectionColor; }

signals:
    void signalHorizontalRangeChanged();
    void signalVerticalRangeChanged();
    // A null curve and -1: no point is selected.
    void signalPointSelected(Vtl15ImgrCurve* pCurve, int iIndex);

public slots:
    // ANSI only, for the selected point; the first and the last point are never removed, and a
    // point is added only before one that has a point on its left.
    void slotRemovePoint();
    void slotAddPoint();
    void slotPreviousPoint();
    void slotNextPoint();
    // The line ending at the selected point; no repaint of their own.
    void slotChangeLineTypeManhattan();
    void slotChangeLineTypeLine();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool isInPlotArea(const QPoint& position) const;
    QPointF normalised(const QPoint& position) const;
    bool isNearPoint(const QPoint& position, const Vtl15ImgrCurve* curve, int index) const;
    void paintCbemaCurve(QPainter* painter, const Vtl15ImgrCurve& curve,
                         const Vtl15ImgrCurveSet& set) const;
    // The ANSI curve that is selected, and its selected index; null when no ANSI editing applies.
    Vtl15ImgrCurveWithLines* selectedAnsiCurve(int* index) const;
    void setLineType(int type);

    int m_curveType = kCurveTypeANSI;
    QPointer<Vtl15CmgrCurveLimits> m_curveLimits;
    QPen m_curvePen;
    QColor m_selectionColor;
    QMargins m_margins{50, 10, 10, 40};
    std::unique_ptr<Vtl15CegrHorizontalScalePainter> m_horizontalScalePainter;
    std::unique_ptr<Vtl15CegrVerticalScalePainter> m_verticalScalePainter;
    Vtl15CmgrInt64Range m_horizontalRange{1000000, 100000000000};
    Vtl15CmgrDoubleRange m_verticalRange{0, 300};
};

} // namespace Vtl15
