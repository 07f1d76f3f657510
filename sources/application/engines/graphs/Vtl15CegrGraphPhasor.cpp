/*
 * Paints a phasor diagram and passes rotation requests on to the object that draws it. The grid,
 * the zero mark and the turning all come from the phasor drawer of the first waveform, so that
 * waveform decides whether the graph can show a grid or turn. Painting looks the drawer up
 * silently, while the rotation slots use a look-up that logs why it failed.
 */
#include "Vtl15CegrGraphPhasor.h"

#include "Vtl15CegrPhasorDraw.h"
#include "Vtl15ImgrWaveform.h"

#include <QtCore/QtDebug>
#include <QtGui/QBrush>
#include <QtGui/QPainter>

namespace Vtl15 {

namespace {

// The phasor drawer paints its own circular grid: no value or time scale painters.
const QPair<int, int> kNoScalePainters(0, 0);

} // namespace

Vtl15CegrGraphPhasor::Vtl15CegrGraphPhasor(int horizontalQuantity, const QColor& background,
                                           const QColor& foreground, PenWidth penWidth,
                                           QObject* parent)
    : Vtl15CegrGraph(horizontalQuantity, kNoScalePainters, background, foreground, false,
                     std::move(penWidth), parent)
{
}

Vtl15CegrGraphPhasor::~Vtl15CegrGraphPhasor() = default;

void Vtl15CegrGraphPhasor::paint(QPainter* painter, const Vtl15CegeCoordinateMatrix& view)
{
    if (!painter)
        return;
    painter->save();
    // The background is filled before the waveform count is checked, so a graph without waveforms
    // still clears what was shown before.
    painter->fillRect(painter->window(), QBrush(backgroundColor(), Qt::SolidPattern));
    painter->restore();
    if (waveformCount() == 0)
        return;
    const Vtl15CmgeRect64 rect = sceneRect();
    // The grid goes first so that the waveforms are drawn on top of it.
    paintScales(painter, view, rect, true, true);
    paintWaveforms(painter, view, rect, true, false);
}

void Vtl15CegrGraphPhasor::paintScales(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                                       const Vtl15CmgeRect64& sceneRect, bool grid, bool labels)
{
    Q_UNUSED(sceneRect)
    Q_UNUSED(grid)
    Q_UNUSED(labels)
    const Vtl15CegrCoordinateMatrix matrix = graphMatrix(view);
    // Without a phasor drawer on the first waveform the grid is skipped, and paint still goes on
    // to the waveforms.
    Vtl15CegrPhasorDraw* draw = phasorDraw();
    if (!draw || !painter)
        return;
    draw->drawGrid(painter, matrix);
    draw->drawZeroMark(painter, matrix);
}

Vtl15CegrPhasorDraw* Vtl15CegrGraphPhasor::phasorDraw() const
{
    const std::shared_ptr<Vtl15ImgrWaveform> first = waveform(0);
    // The cast gives null both for a missing drawer and for one of another type, so callers need
    // just one test.
    return first ? dynamic_cast<Vtl15CegrPhasorDraw*>(first->draw()) : nullptr;
}

Vtl15CegrPhasorDraw* Vtl15CegrGraphPhasor::rotationDraw() const
{
    // The slots are reached from the viewport's buttons and the mouse wheel: a graph that cannot
    // turn refuses quietly for the user and tells the log why, never by an exception.
    if (waveformCount() == 0) {
        qWarning() << "No waveforms";
        return nullptr;
    }
    const std::shared_ptr<Vtl15ImgrWaveform> first = waveform(0);
    if (!first) {
        qWarning() << "Bad waveform";
        return nullptr;
    }
    // A null result is logged here and still returned, so both slots must test it before they turn
    // anything.
    Vtl15CegrPhasorDraw* draw = dynamic_cast<Vtl15CegrPhasorDraw*>(first->draw());
    if (!draw)
        qWarning() << "Bad drawing engine";
    return draw;
}

void Vtl15CegrGraphPhasor::slotRotateRight()
{
    if (Vtl15CegrPhasorDraw* draw = rotationDraw())
        draw->rotateRight();
}

void Vtl15CegrGraphPhasor::slotRotateLeft()
{
    if (Vtl15CegrPhasorDraw* draw = rotationDraw())
        draw->rotateLeft();
}

} // namespace Vtl15
