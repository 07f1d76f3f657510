/*
 * Paints a phasor model by giving the drawer first the labels and then the dots, and answers the
 * range and unit queries straight from the model. Without a model the queries give neutral values
 * and nothing is painted.
 */
#include "Vtl15CmgrPhasorWaveform.h"

#include "PhasorLabelReceiver.h"
#include "Vtl15IegrDraw.h"

namespace Vtl15 {

Vtl15CmgrPhasorWaveform::Vtl15CmgrPhasorWaveform() = default;

Vtl15CmgrPhasorWaveform::~Vtl15CmgrPhasorWaveform() = default;

void Vtl15CmgrPhasorWaveform::setDataModel(Vtl15ImstPhasorPointDataPlotModel* model)
{
    // The old model must be unhooked while m_dataModel still points to it; after the assignment
    // its signals would go on being relayed.
    relayModelSignals(m_dataModel, false);
    m_dataModel = model;
    relayModelSignals(m_dataModel, true);
}

void Vtl15CmgrPhasorWaveform::paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int,
                                    int, int, int, bool)
{
    Vtl15IegrDraw* drawer = draw();
    if (!drawer || !m_dataModel || !waveformInfo())
        return;
    // Labels are taken through an interface separate from the general drawer, so the cast gives
    // null for a drawer that lacks it.
    auto* labelled = dynamic_cast<PhasorLabelReceiver*>(drawer);
    if (!labelled)
        return;
    // A phasor model has no horizontal extent: it gives all its phasors for any range.
    const QVector<Vtl15SmgrDot> dots = m_dataModel->data(1, 1, 1);
    labelled->setLabels(m_dataModel->labels());
    drawer->draw(painter, matrix, dots);
}

Vtl15CmgrRect Vtl15CmgrPhasorWaveform::bounds() const
{
    if (!m_dataModel)
        return {};
    const QPair<qint64, qint64> range = m_dataModel->horizontalRange();
    const QPair<double, double> values = m_dataModel->verticalRange();
    return {Vtl15CmgrPoint(range.first, values.first), Vtl15CmgrPoint(range.second, values.second)};
}

int Vtl15CmgrPhasorWaveform::quantityType() const
{
    return m_dataModel ? int(m_dataModel->valueType().unit()) : 0;
}

QPair<qint64, qint64> Vtl15CmgrPhasorWaveform::horizontalRange() const
{
    return m_dataModel ? m_dataModel->horizontalRange() : QPair<qint64, qint64>(0, 0);
}

} // namespace Vtl15
