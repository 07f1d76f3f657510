/*
 * Connects a model of single dots to the drawer. Each paint, search or navigation step goes
 * through canQuery(), then fetches the dots of the visible range with visibleDots() and leaves the
 * geometry to the drawer. The extent and zoom queries go to the model alone and need no drawer. No
 * dots are stored between calls, so a changed model shows at the next paint without any cache to
 * clear.
 */
#include "Vtl15CmgrPointWaveform.h"

#include "Vtl15IegrDraw.h"

#include <QtCore/QDebug>

#include <limits>

namespace Vtl15 {

Vtl15CmgrPointWaveform::Vtl15CmgrPointWaveform() = default;

Vtl15CmgrPointWaveform::~Vtl15CmgrPointWaveform() = default;

void Vtl15CmgrPointWaveform::setDataModel(Vtl15ImstPointDataPlotModel* model)
{
    // Order matters: the relays are taken off the old model while the member still names it, then
    // put on the new one.
    relayModelSignals(m_dataModel, false);
    m_dataModel = model;
    relayModelSignals(m_dataModel, true);
}

QVector<Vtl15SmgrDot>
Vtl15CmgrPointWaveform::visibleDots(const Vtl15CegrCoordinateMatrix& matrix) const
{
    qint64 from = 0;
    qint64 to = 0;
    unsigned pixelCount = 0;
    if (!m_dataModel || !visibleRange(matrix, from, to, pixelCount))
        return {};
    return m_dataModel->data(from, to, pixelCount);
}

void Vtl15CmgrPointWaveform::paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int,
                                   int, int, int, bool grey)
{
    // This check guards the unchecked uses of draw() below.
    if (!canQuery(m_dataModel))
        return;
    draw()->setGrey(grey);
    draw()->draw(painter, matrix, visibleDots(matrix));
}

bool Vtl15CmgrPointWaveform::findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint,
                                              double& distance, const QPointF& position,
                                              const Vtl15CegrCoordinateMatrix& matrix, int a, int b)
{
    if (!canQuery(m_dataModel))
        return false;
    // The search has no parameter for the waveform's place among its neighbours, so the drawer
    // must be given it beforehand.
    draw()->setPosition(index(), count());
    return draw()->findNearestPoint(dot, devicePoint, distance, position, matrix, a, b,
                                    visibleDots(matrix));
}

bool Vtl15CmgrPointWaveform::point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                   const Vtl15CegrCoordinateMatrix& matrix)
{
    // A refused query ends here with false, before the drawer is touched, and out stays unchanged.
    return canQuery(m_dataModel) && draw()->point(reference, out, visibleDots(matrix));
}

bool Vtl15CmgrPointWaveform::nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                       const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery(m_dataModel) && draw()->nextPoint(reference, out, visibleDots(matrix));
}

bool Vtl15CmgrPointWaveform::previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                           const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery(m_dataModel) && draw()->previousPoint(reference, out, visibleDots(matrix));
}

bool Vtl15CmgrPointWaveform::firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                        const Vtl15CegrCoordinateMatrix& matrix)
{
    // First means the first among the visible dots, not the first of the whole model; lastPoint()
    // is limited in the same way.
    return canQuery(m_dataModel) && draw()->firstPoint(reference, out, visibleDots(matrix));
}

bool Vtl15CmgrPointWaveform::lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                       const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery(m_dataModel) && draw()->lastPoint(reference, out, visibleDots(matrix));
}

Vtl15CmgrRect Vtl15CmgrPointWaveform::bounds() const
{
    if (!m_dataModel) {
        qWarning() << "no model";
        return {};
    }
    const QPair<qint64, qint64> range = m_dataModel->horizontalRange();
    // One pixel is enough to learn whether there is any dot. A model with the range 1000 to 2000
    // but no dots gives a rectangle of zeros, not one 1000 wide, and its vertical range is not
    // asked for.
    if (m_dataModel->data(range.first, range.second, 1).isEmpty())
        return {Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(0, 0.0)};
    const QPair<double, double> values = m_dataModel->verticalRange();
    return {Vtl15CmgrPoint(range.first, values.first), Vtl15CmgrPoint(range.second, values.second)};
}

Vtl15CmgrSize Vtl15CmgrPointWaveform::zoomStep() const
{
    // Returning here also avoids the "no model" warning that bounds() would log.
    if (!m_dataModel)
        return {};
    const QPair<qint64, qint64> range = m_dataModel->horizontalRange();
    return zoomStepOf(range.second - range.first, m_dataModel->resolution(), bounds().height());
}

int Vtl15CmgrPointWaveform::quantityType() const
{
    return m_dataModel ? int(m_dataModel->valueType().unit()) : 0;
}

QPair<qint64, qint64> Vtl15CmgrPointWaveform::horizontalRange() const
{
    return m_dataModel ? m_dataModel->horizontalRange() : QPair<qint64, qint64>(0, 0);
}

} // namespace Vtl15
