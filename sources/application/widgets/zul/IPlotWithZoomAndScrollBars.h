#pragma once

#include "Vtl15CmgeRect64.h"
#include "ZoomLadder.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <memory>

namespace Vtl15 {
class Vtl15CwgeViewport;
class Vtl15IegeScene;
} // namespace Vtl15

namespace Zul {

namespace Ui {
class IPlotWithZoomAndScrollBars;
} // namespace Ui

class PlotScrollBar;

// The plot frame of the live-plot component: a viewport between two 64-bit scroll bars, a zoom
// ladder per axis (1 horizontal, 2 vertical) and the three plot buttons of axis 1 (close, zoom
// mode, zoom back). The buttons are parentless and not laid out: an embedder places them through
// buttons(), and the parent it gives them owns them; those still without a parent go with the
// frame. The scroll range is the world rectangle taken while the plot is fully
// zoomed out, so a zoomed plot keeps it. GUI thread.
class IPlotWithZoomAndScrollBars : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kAxisHorizontal = 1;
    static constexpr int kAxisVertical = 2;
    // Zoom-way flags of the viewport.
    static constexpr uchar kZoomVerticalIn = 1;
    static constexpr uchar kZoomVerticalOut = 2;
    static constexpr uchar kZoomHorizontalIn = 4;
    static constexpr uchar kZoomHorizontalOut = 8;

    explicit IPlotWithZoomAndScrollBars(QWidget* parent = nullptr);
    ~IPlotWithZoomAndScrollBars() override;

    // Shows the scene (or none) and rebuilds both ladders from the visible extents.
    void attachGraph(Vtl15::Vtl15IegeScene* graph, double step, double maxFactor);

    void zoomInHorizontally();
    void zoomOutHorizontally();
    void zoomInVertically();
    void zoomOutVertically();

    void updateScrollBars();
    void updateHorizontalScrollBar();
    void updateVerticalScrollBar();
    void captureWorldRect();
    void updateZoomBackButton();
    void setZoomMode(bool on);

    void hideVerticalScrollBar();
    void hideHorizontalScrollBar();

    const QMap<PlotButtonKey, QAbstractButton*>& buttons() const { return m_buttons; }
    Vtl15::Vtl15CwgeViewport* viewport() const;
    PlotScrollBar* verticalScrollBar() const { return m_verticalBar; }
    PlotScrollBar* horizontalScrollBar() const { return m_horizontalBar; }
    const Vtl15::Vtl15CmgeRect64& worldRect() const { return m_worldRect; }
    // The ladder of an axis, or null before the first attachGraph.
    const ZoomLadder* ladder(int axis) const;

    // The style sheet of the vertical scroll bar.
    static QString verticalScrollBarStyleSheet();

private:
    void createButtons(quint8 axis);
    void connectViewport();
    void zoomWayChanged(uchar zoomWay);
    void zoomBack(bool toFirst);
    void verticalScrolled();
    void horizontalScrolled();
    void zoomHorizontally(bool in);
    void zoomVertically(bool in);

    std::unique_ptr<Ui::IPlotWithZoomAndScrollBars> m_form;
    QMap<int, ZoomLadder> m_ladders;
    Vtl15::Vtl15CmgeRect64 m_worldRect;
    PlotScrollBar* m_verticalBar;
    PlotScrollBar* m_horizontalBar;
    QMap<PlotButtonKey, QAbstractButton*> m_buttons;
    QList<QPointer<QAbstractButton>> m_createdButtons;
};

// The concrete plot frame.
class ZulCwpPlot : public IPlotWithZoomAndScrollBars
{
    Q_OBJECT

public:
    using IPlotWithZoomAndScrollBars::IPlotWithZoomAndScrollBars;
    ~ZulCwpPlot() override;
};

} // namespace Zul
