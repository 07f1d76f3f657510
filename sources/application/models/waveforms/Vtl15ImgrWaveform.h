#pragma once

#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CmgrRect.h"
#include "Vtl15CmgrSize.h"
#include "Vtl15CmstEventId.h"
#include "Vtl15SmgrDot.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPointF>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

#include <limits>

class QPainter;

namespace Vtl15 {

class Vtl15CpcWaveformInfo;
class Vtl15IegrDraw;
class Vtl15ImstPlotModel;

// A graph's handle on one plotted series: its data model (in the concrete waveform), its drawer
// and its display information. Answers in scene coordinates (qint64 horizontal position, real
// value) and leaves painting, nearest-point search and navigation to the drawer, to which it
// hands the model's data of the visible range. The defaults here warn "<operation> not
// supported" and return a neutral result with the outputs untouched. The drawer belongs to the
// graph and the info is shared; the waveform owns neither. GUI thread.
class Vtl15ImgrWaveform : public QObject
{
    Q_OBJECT

public:
    // (largest qint64, smallest qint64): the union of any range with it is that range.
    static constexpr QPair<qint64, qint64> emptyRange()
    {
        return {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};
    }

    Vtl15ImgrWaveform();
    ~Vtl15ImgrWaveform() override;

    virtual void paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                       int horizontalScaleType, int verticalScaleType, int index, int count,
                       bool grey) = 0;
    // The data dot nearest to the device position, its device point and its distance in pixels.
    virtual bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                                  const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix,
                                  int a, int b);
    // The point waveforms' form: adds the event identifiers of the points within
    // maximumDistance pixels of position to output, each once.
    virtual bool findNearestPoint(QVector<Vtl15CmstEventId>& output, const QPointF& position,
                                  double maximumDistance, const Vtl15CegrCoordinateMatrix& matrix);
    virtual QList<QPair<Vtl15SmgrDot, QPointF>>
    findVerticalDataPoints(const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix);
    virtual bool point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                       const Vtl15CegrCoordinateMatrix& matrix);
    virtual bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                           const Vtl15CegrCoordinateMatrix& matrix);
    virtual bool previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                               const Vtl15CegrCoordinateMatrix& matrix);
    virtual bool firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                            const Vtl15CegrCoordinateMatrix& matrix);
    virtual bool lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                           const Vtl15CegrCoordinateMatrix& matrix);
    // The extent of the data: left and right the horizontal range, top the lowest and bottom the
    // highest value.
    virtual Vtl15CmgrRect bounds() const = 0;
    // The smallest zoom step; the size of bounds unless a waveform knows better.
    virtual Vtl15CmgrSize zoomStep() const;
    // The unit code of the series.
    virtual int quantityType() const = 0;
    // (left, right) of bounds unless a waveform knows better.
    virtual QPair<qint64, qint64> horizontalRange() const;
    // Limit waveforms are not counted among the visible waveforms; false.
    virtual bool isLimit() const;

    Vtl15IegrDraw* draw() const { return m_draw; }
    void setDraw(Vtl15IegrDraw* draw) { m_draw = draw; }

    QSharedPointer<Vtl15CpcWaveformInfo> waveformInfo() const { return m_waveformInfo; }
    // Relays the info's signalChanged() as signalWaveformInfoChanged() (the old info's relay is
    // removed) and emits signalWaveformInfoChanged() once, also for a null or unchanged info.
    void setWaveformInfo(const QSharedPointer<Vtl15CpcWaveformInfo>& info);

    // The position among the graph's visible waveforms and their number; -1 until the graph
    // sets them before painting or searching.
    int index() const { return m_index; }
    int count() const { return m_count; }
    void setPosition(int index, int count);

signals:
    void signalWaveformInfoChanged();
    void signalQuantityTypeChanged();
    // The horizontal range that is about to change.
    void signalModelAboutToChange(QPair<qint64, qint64> horizontalRange);
    void signalModelChanged();

protected:
    // Relays (on) or stops relaying (off) a plot model's change signals as this waveform's own;
    // nothing for a null model.
    void relayModelSignals(const Vtl15ImstPlotModel* model, bool on);
    // Warns "no model" or "no drawing engine" and gives false when the model or the drawer is
    // missing.
    bool canQuery(const QObject* model) const;
    // The scene range [from, to] under the device rectangle's horizontal extent and its width
    // in whole pixels (at most one sample each); false (outputs undefined) for a width below one
    // pixel, a NaN width or a reversed range.
    static bool visibleRange(const Vtl15CegrCoordinateMatrix& matrix, qint64& from, qint64& to,
                             unsigned& pixelCount);
    // The zoom step of a series of the given length sampled at resolution: three sample
    // intervals (the length when three do not fit into a qint64), at most the length; a
    // hundredth of height.
    static Vtl15CmgrSize zoomStepOf(qint64 length, qint64 resolution, double height);

private:
    Vtl15IegrDraw* m_draw = nullptr;
    QSharedPointer<Vtl15CpcWaveformInfo> m_waveformInfo;
    int m_index = -1;
    int m_count = -1;
};

} // namespace Vtl15
