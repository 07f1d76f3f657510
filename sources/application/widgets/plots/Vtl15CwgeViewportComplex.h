#pragma once

#include "PlotType.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QPointer>
#include <QtCore/QSharedPointer>
#include <QtWidgets/QFrame>

class QGridLayout;

namespace Vtl15 {

class Vtl15CegrGraph;
class Vtl15CmgZoom;
class Vtl15CpaSelection;
class Vtl15CwgScrollBar64;
class Vtl15CwgeViewport;
class Vtl15CwgrRangeModifier;
class Vtl15IegeScene;

// The plot area of a composite plot: the viewport with a vertical scroll bar beside it and a
// horizontal one below it, the "Graph scale sets" box above it (hidden until the range chooser
// asks for it) and a place for the events band under it. The scroll bars follow the part of
// the scene the viewport shows and move it; wheel turns over the plot step the graph's zoom
// models about the pointer. The scene is not owned. GUI thread.
class Vtl15CwgeViewportComplex : public QFrame
{
    Q_OBJECT

public:
    // One click of a scroll bar's arrow moves the scene this many pixels.
    static constexpr int kScrollStepPx = 20;

    explicit Vtl15CwgeViewportComplex(QWidget* parent = nullptr);
    ~Vtl15CwgeViewportComplex() override;

    // Shows the scene (null for none) and binds the range modifier to it when it is a graph.
    void setScene(Vtl15IegeScene* scene, PlotType type = PlotType());
    Vtl15CwgeViewport* viewport() const { return m_viewport; }
    // The viewport's scene as a graph; null otherwise.
    Vtl15CegrGraph* graph() const;
    Vtl15CwgScrollBar64* verticalScrollBar() const { return m_verticalScrollBar; }
    Vtl15CwgScrollBar64* horizontalScrollBar() const { return m_horizontalScrollBar; }
    Vtl15CwgrRangeModifier* rangeModifier() const { return m_rangeModifier; }

    // Visibility of the parts; a missing part reads false and ignores the setter.
    bool isVerticalScrollBarVisible() const;
    void setVerticalScrollBarVisible(bool visible);
    bool isHorizontalScrollBarVisible() const;
    void setHorizontalScrollBarVisible(bool visible);
    bool isRangeModifierVisible() const;
    void setRangeModifierVisible(bool visible);

    // The events band under the plot (owned from then on; null removes it), hidden until shown.
    // While it is visible, signalEventsTimeRangeChanged tells it the time range the plot shows.
    void setEventsHistory(QWidget* band);
    QWidget* eventsHistory() const { return m_eventsHistory; }
    bool isEventsHistoryVisible() const;
    void setEventsHistoryVisible(bool visible);
    // Gives the events band its event source and the analysis selection, and shows it; without
    // a band nothing.
    void showEvents(QObject* source, const QSharedPointer<Vtl15CpaSelection>& selection);

    // Switches the separate-graphs display; the range modifier then emits signalRangeChanged().
    void setSeparateGraphs(bool separate);
    // The same without that signal.
    void applySeparateGraphs(bool separate);
    virtual bool isSeparateGraphs() const;
    // Whether the plot shows its graphs one above the other; the same as isSeparateGraphs().
    virtual bool isSplitDisplay() const;

    // Scene units one scroll arrow click moves for the extent and the plot's size in pixels.
    static qint64 scrollSingleStep(qint64 extent, double plotPixels);

signals:
    void signalZoomChanged();
    void signalSceneChanged(Vtl15::Vtl15IegeScene* pScene);
    void signalSceneDataChanged(Vtl15::Vtl15IegeScene* pScene);
    void signalRangeChanged();
    void signalEventsTimeRangeChanged(const Vtl15::Vtl15CmtDateTimeRange& range);

public slots:
    void slotSetRangeModifierVisible(bool bVisible);
    void slotRangeChanged();
    void slotSceneChanged(Vtl15::Vtl15IegeScene* pScene);
    // Lays the scroll bars over the scene's extent and the viewport's visible part.
    void slotSceneDataChanged(Vtl15::Vtl15IegeScene* pScene);
    void slotTopChanged(qint64 slValue);
    void slotLeftChanged(qint64 slValue);
    // Wheel zoom: direction 1 zooms in, -1 out, about the anchor fraction.
    void slotVScaleChanged(Vtl15::Vtl15IegeScene* pScene, int iDirection, double dFactor);
    void slotHScaleChanged(Vtl15::Vtl15IegeScene* pScene, int iDirection, double dFactor);
    // A zoom slider changed the graph's zoom model: the viewport follows about its centre.
    void slotVZoomChanged();
    void slotHZoomChanged();
    void slotUpdateScrollsSingleSteps();

private:
    void setupLayout();
    void refreshFromScene();
    void updateRangeModifier();
    void updateEventsHistoryRange();
    void wheelZoom(Vtl15IegeScene* scene, int direction, double factor, bool horizontal);
    QSizeF plotPixels() const;

    QGridLayout* m_layout = nullptr;
    Vtl15CwgeViewport* m_viewport = nullptr;
    Vtl15CwgScrollBar64* m_verticalScrollBar = nullptr;
    Vtl15CwgScrollBar64* m_horizontalScrollBar = nullptr;
    Vtl15CwgrRangeModifier* m_rangeModifier = nullptr;
    QPointer<QWidget> m_eventsHistory;
    QFrame* m_rangeModifierContainer = nullptr;
    QPointer<Vtl15CegrGraph> m_boundGraph;
};

} // namespace Vtl15
