#pragma once

#include "Vtl15CegeCoordinateMatrix.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrHorizontalScalePainter.h"
#include "Vtl15CegrVerticalScalePainter.h"
#include "Vtl15CmgZoom.h"
#include "Vtl15CmgeRect64.h"
#include "Vtl15CmgrDoubleRange.h"
#include "Vtl15CmgrStartStopArea.h"
#include "Vtl15CmgrTariffTopArea.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CmgrVerticalSection.h"
#include "Vtl15IegeScene.h"
#include "Vtl15SmgrDot.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtCore/QSharedPointer>
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QPen>

#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;

namespace Vtl15 {

class Vtl15CmgrHorizontalRange;
class Vtl15CmgrViewMarker;
class Vtl15ImgrWaveform;

// The scene every plot is built on: a list of waveforms (shared, never deleted here) painted
// through their drawers into the plot rectangle, a horizontal and two vertical scale painters,
// the value ranges of the waveforms from the range commander (bank 0 left, bank 1 right), zoom
// steps, start/stop and tariff areas (owned) and the viewport's three view markers (not owned).
// The scene's vertical axis is a proportion axis: every waveform is painted against its own
// value range, so zooming or scrolling vertically moves every range by the same fraction. A
// concrete graph builds itself in its constructor and then is only fed, zoomed and painted.
// Missing collaborators are warnings ("no range", "no verticalRangeCommander", "no waveform",
// "no waveformInfo"), never errors. GUI thread, no locks; with strip painting on, a paint's lines
// are also made and drawn on the graph engine's threads, joined (or, past a bounded wait, cancelled)
// before the paint returns.
class Vtl15CegrGraph : public Vtl15IegeScene
{
    Q_OBJECT

public:
    using Waveforms = std::vector<std::shared_ptr<Vtl15ImgrWaveform>>;
    using PenWidth = std::function<int(bool)>;

    // Margins that initialize sets, in pixels.
    static constexpr int kMarginLeftPx = 60;
    static constexpr int kMarginTopPx = 20;
    static constexpr int kMarginRightPx = 60;
    static constexpr int kMarginBottomPx = 50;
    static constexpr int kHorizontalStepSizePx = 60;
    static constexpr double kZoomFactor = 0.75;
    // Marker labels whose tops are closer than this are laid side by side, this far apart.
    static constexpr int kMarkerLabelNearPx = 30;
    static constexpr int kMarkerLabelGapPx = 4;
    static constexpr int kMinimapInsetPx = 10;
    // A viewport has this many view markers.
    static constexpr int kViewMarkerCount = 3;
    // The right range used where no finite one is known.
    static constexpr double kFallbackFrom = 10.0;
    static constexpr double kFallbackTo = 20.0;
    // Fewer visible series are painted one by one even with strip painting on.
    static constexpr int kStripSeriesMinimum = 8;

    // A marker label as the marker painter lays it out: rectangle, pen and the marker's index.
    struct MarkerLabel
    {
        QRect rect;
        QPen pen;
        int marker = -1;
    };

    // Builds the graph completely: its own vertical-range commander, the painters from the pair,
    // then the base initialize (margins, step size, sides, zooms).
    Vtl15CegrGraph(int horizontalQuantity, QPair<int, int> scalePainterPair,
                   const QColor& background, const QColor& foreground, bool penWidthFlag,
                   PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrGraph() override;

    // Scene.
    void paint(QPainter* painter, const Vtl15CegeCoordinateMatrix& view) override;
    qint64 horizontalBegin() const override;
    qint64 horizontalEnd() const override;
    // The smallest top of the waveforms' bounds, rounded away from zero; qint64 maximum without
    // waveforms. Non-finite values are left out.
    qint64 verticalMinimum() const override;
    // The largest bottom, rounded the same way; qint64 minimum without waveforms.
    qint64 verticalMaximum() const override;
    // The union of the waveforms' horizontal ranges; (qint64 maximum, qint64 minimum) without.
    QPair<qint64, qint64> horizontalRange() const override;

    // The data dot nearest to the device position over every visible waveform; true when one
    // was found (the first found wins ties).
    virtual bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint,
                                  Vtl15ImgrWaveform*& waveform, double& distance,
                                  const QPointF& position, const Vtl15CegeCoordinateMatrix& view);
    virtual QSharedPointer<Vtl15CmgrVerticalRangeCommander> sharedVerticalRangeCommander() const;
    // Every data point of the visible waveforms (limits included) under the vertical line
    // through the device position, in waveform order; each section's second dot holds the
    // point's device position.
    QList<Vtl15CmgrVerticalSection> verticalSections(const QPointF& position,
                                                     const Vtl15CegeCoordinateMatrix& view);
    // The section whose device point lies nearest to y (the first of equals); -1 for none.
    static int nearestSectionIndex(const QList<Vtl15CmgrVerticalSection>& sections, double y);
    // Drops sections without a waveform, without an info or with a hidden one; the new count.
    static int removeHiddenSections(QList<Vtl15CmgrVerticalSection>& sections);
    // The centre of the dot's one-unit cell on the device.
    virtual QPointF dotToDevice(const Vtl15CegrCoordinateMatrix& matrix,
                                Vtl15ImgrWaveform* waveform, const Vtl15SmgrDot& dot);
    // Where the dot (or the data point the waveform finds nearest to it) lies, as fractions of
    // the matrix's device rectangle from its centre.
    virtual QPointF dotOffsetFromCentre(const Vtl15CegrCoordinateMatrix& matrix,
                                        Vtl15ImgrWaveform* waveform, const Vtl15SmgrDot& dot);
    // A press (double click) in the plot; nothing here.
    virtual void pressAt(const QPointF& devicePoint, const Vtl15CegeCoordinateMatrix& view);
    virtual QPair<double, double> rightVerticalRange();
    // The right range stretched to whole multiples of the left scale's ends (counted in
    // thousandths of their engineering units), then zero-aligned against the left scale.
    virtual QPair<double, double> rightVerticalRangeFor(double leftMinimum, double leftMaximum);
    virtual void updateRightScale();
    // The right bank shows another range than the left one.
    virtual bool hasRightScale() const;
    virtual QPair<double, double> rightVerticalRangeAt(const Vtl15CegeCoordinateMatrix& view);
    virtual void applyRightScaleRange(const Vtl15CegeCoordinateMatrix& view);
    // A left range with a non-finite bound becomes (10, 20).
    virtual void resetLeftScaleRange();
    // Commander connections, margins, the horizontal step size, the painters' sides, zooms.
    virtual void initialize();
    virtual void paintScales(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                             const Vtl15CmgeRect64& sceneRect, bool grid, bool labels);
    // The area and marker painters draw these; the graph keeps their records.
    virtual void paintStartStopAreas(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                                     const Vtl15CmgeRect64& sceneRect);
    virtual void paintTariffAreas(QPainter* painter, const Vtl15CegeCoordinateMatrix& view);
    virtual void paintMarkers(QPainter* painter, const Vtl15CegeCoordinateMatrix& view);

    // Every visible waveform in the order of the list. With strip painting on, a painter that
    // can take it and kStripSeriesMinimum visible series at least, the series' lines are drawn
    // in strips on the graph engine's threads (StripPainting), to the same pixels.
    void paintWaveforms(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                        const Vtl15CmgeRect64& sceneRect, bool useMargins, bool grey);
    // For graphs of many series whose drawers draw lines alone; starts the painting threads.
    void setStripPainting(bool on);
    void paintMinimap(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                      const Vtl15CmgeRect64& sceneRect);
    // Where the minimap lies on a device of that size; the null QRect for corner 0.
    QRect minimapRect(const QSize& deviceSize) const;
    QRect minimapRect(const QPaintDevice* device) const;
    void paintVerticalScale(QPainter* painter, Vtl15CegrVerticalScalePainter& scalePainter,
                            const Vtl15CegrCoordinateMatrix& matrix, Vtl15CmgrVerticalRange* range,
                            bool grid, bool labels);
    // "name [unit]": the unit with the prefix of the larger bound, "---" for no unit, the plain
    // symbol for a reversed range.
    QString verticalScaleTitle(const Vtl15CmgrVerticalRange* range,
                               const QPair<double, double>& values) const;
    static double largestAbsoluteBound(const QPair<double, double>& range);
    // Moves range's zero to the height of reference's zero when both strictly contain zero.
    static QPair<double, double> zeroAligned(const QPair<double, double>& range,
                                             const QPair<double, double>& reference);
    // Sorts the labels by their left edge (stable) and lays labels whose tops are closer than
    // 30 px side by side, 4 px apart.
    static void arrangeMarkerLabels(QList<MarkerLabel>& labels);

    // The plot rectangle of the view (the scene rectangle shown in the plot rectangle).
    Vtl15CegrCoordinateMatrix graphMatrix(const Vtl15CegeCoordinateMatrix& view) const;
    // The matrix that paints a waveform of the value range (from, to) when the scene rectangle
    // shows the part of the proportion axis [fullTop, fullBottom]; an all-zero matrix when that
    // axis has no height.
    static Vtl15CegrCoordinateMatrix waveformMatrix(const QRectF& device,
                                                    const Vtl15CmgeRect64& shown,
                                                    const Vtl15CmgrDoubleRange& range,
                                                    qint64 fullTop, qint64 fullBottom);

    // Waveforms. A waveform is listed once.
    void addWaveform(const std::shared_ptr<Vtl15ImgrWaveform>& waveform);
    // Adds each waveform as addWaveform does, with the ranges regrouped and updated once and one
    // signal of each kind, so that a graph of many series is built in a time linear in them.
    void addWaveforms(const Waveforms& waveforms);
    void removeWaveform(Vtl15ImgrWaveform* waveform);
    // Removes each waveform as removeWaveform does, the ranges regrouped and updated once.
    void removeWaveforms(const QVector<Vtl15ImgrWaveform*>& waveforms);
    void removeAllWaveforms();
    unsigned waveformCount() const { return unsigned(m_waveforms.size()); }
    // An empty pointer when the index is not below the count.
    std::shared_ptr<Vtl15ImgrWaveform> waveform(unsigned index) const;
    const Waveforms& waveforms() const { return m_waveforms; }

    void setHorizontalScaleType(int type);
    int horizontalScaleType() const { return m_horizontalScaleType; }
    void setVerticalScaleType(int type);
    int verticalScaleType() const { return m_verticalScaleType; }
    int horizontalQuantity() const { return m_horizontalQuantity; }
    // The waveforms' horizontal extent, kept with the waveforms and the horizontal scale type.
    const Vtl15CmgrHorizontalRange& horizontalRangeModel() const { return *m_horizontalRange; }
    // The horizontal scale counts from the start of the data.
    bool isRelativeHorizontal() const { return m_horizontalQuantity == 1; }
    // 0 none, 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left; always signals.
    void setMinimapCorner(int corner);
    int minimapCorner() const { return m_minimapCorner; }
    void setMargins(int left, int top, int right, int bottom);
    int marginLeft() const { return m_marginLeft; }
    int marginTop() const { return m_marginTop; }
    int marginRight() const { return m_marginRight; }
    int marginBottom() const { return m_marginBottom; }
    QRectF plotRect(const QRectF& device) const;
    Vtl15CmgZoom& horizontalZoom() { return m_horizontalZoom; }
    Vtl15CmgZoom& verticalZoom() { return m_verticalZoom; }
    const Vtl15CmgZoom& horizontalZoom() const { return m_horizontalZoom; }
    const Vtl15CmgZoom& verticalZoom() const { return m_verticalZoom; }
    void updateZooms(const Vtl15CmgeRect64& rect);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    QColor foregroundColor() const { return m_foregroundColor; }
    void setForegroundColor(const QColor& color) { m_foregroundColor = color; }
    bool penWidthFlag() const { return m_penWidthFlag; }
    // The flag the pen-width function is asked with.
    void setPenWidthFlag(bool flag) { m_penWidthFlag = flag; }
    // The pen width of waveform lines; 1 without a pen-width function.
    int penWidth() const;

    Vtl15CmgrVerticalRangeCommander* verticalRangeCommander() const { return m_commander.data(); }
    Vtl15CegrHorizontalScalePainter& horizontalScalePainter() { return m_horizontalPainter; }
    // The right painter for side 1, the left one otherwise.
    Vtl15CegrVerticalScalePainter& verticalScalePainter(int side);
    // The vertical scale the user picked by clicking beside the plot: 0 left, 1 right.
    int selectedVerticalScale() const { return m_selectedVerticalScale; }
    void setSelectedVerticalScale(int side) { m_selectedVerticalScale = side; }

    // Replaces (and deletes) the area stored for the type.
    void setStartStopArea(const QPair<qint64, qint64>& range,
                          Vtl15CmgrStartStopArea::AreaType type);
    Vtl15CmgrStartStopArea* startStopArea(Vtl15CmgrStartStopArea::AreaType type) const;
    // Replaces (and deletes) every area stored for the type, one new area per pair.
    void setTariffTopAreas(Vtl15CmgrTariffTopArea::TariffAreaType type,
                           const QList<QPair<qint64, qint64>>& ranges);
    QList<Vtl15CmgrTariffTopArea*>
    tariffTopAreas(Vtl15CmgrTariffTopArea::TariffAreaType type) const;
    // The viewport's three markers (an array), not owned; null for none.
    void setViewMarkers(Vtl15CmgrViewMarker* markers) { m_viewMarkers = markers; }
    Vtl15CmgrViewMarker* viewMarkers() const { return m_viewMarkers; }

signals:
    void signalWaveformAdded();
    void signalWaveformRemoved();
    void signalQuantityTypeChanged();
    void signalRangeSelectionChanged();
    void signalWaveformAboutToChange(Vtl15CmgeRect64 currentSceneRect);
    void signalWaveformChanged();
    void signalHorizontalScaleChanged();
    void signalVerticalScaleChanged();
    void signalMinimapChanged();
    void signalWaveformInfoChanged();

protected slots:
    void slotWaveformAboutToChange(QPair<qint64, qint64> horizontalRange);
    void slotWaveformChanged();
    void slotQuantityTypeChanged();
    void slotRangeSelectionChanged();
    // The live graphs put their own in its place.
    virtual void slotWaveformInfoChanged();

private:
    void paintEachWaveform(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                           const Vtl15CmgeRect64& sceneRect, bool useMargins, bool grey);
    void connectWaveform(Vtl15ImgrWaveform* waveform, bool on);
    void renumberVisibleWaveforms();
    bool isVisibleWaveform(const Vtl15ImgrWaveform* waveform) const;
    int visibleNonLimitCount() const;
    Vtl15CmgrVerticalRange* selectedRange(int bank) const;

    QColor m_backgroundColor;
    QColor m_foregroundColor;
    QPair<int, int> m_scalePainterPair;
    QSharedPointer<Vtl15CmgrVerticalRangeCommander> m_commander;
    Waveforms m_waveforms;
    Vtl15CegrHorizontalScalePainter m_horizontalPainter;
    Vtl15CegrVerticalScalePainter m_leftPainter;
    Vtl15CegrVerticalScalePainter m_rightPainter;
    int m_horizontalScaleType = 0;
    int m_verticalScaleType = 0;
    int m_horizontalQuantity = 0;
    int m_minimapCorner = 0;
    int m_marginLeft = 0;
    int m_marginTop = 0;
    int m_marginRight = 0;
    int m_marginBottom = 0;
    Vtl15CmgZoom m_horizontalZoom;
    Vtl15CmgZoom m_verticalZoom;
    QMap<Vtl15ImgrWaveform*, QPair<qint64, qint64>> m_announcedRanges;
    QMap<int, std::shared_ptr<Vtl15CmgrStartStopArea>> m_startStopAreas;
    QMap<int, QList<std::shared_ptr<Vtl15CmgrTariffTopArea>>> m_tariffAreas;
    Vtl15CmgrViewMarker* m_viewMarkers = nullptr;
    bool m_penWidthFlag = false;
    PenWidth m_penWidth;
    int m_selectedVerticalScale = 0;
    bool m_stripPainting = false;
    // Made with the graph, deleted with it.
    std::unique_ptr<Vtl15CmgrHorizontalRange> m_horizontalRange;
};

} // namespace Vtl15
