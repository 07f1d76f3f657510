#pragma once

#include "Vtl15ImgrWaveform.h"
#include "Vtl15ImstPhasorPointDataPlotModel.h"

#include <QtCore/QPointer>

namespace Vtl15 {

// The waveform of a phasor diagram: the phasor tips of its model (x the angle in sixteenths of
// a degree, y the magnitude) with their names, painted through a phasor drawer, which receives
// the names before every paint. No point search or navigation (the base answers). The model's
// three signals are relayed as the waveform's own. The model is not owned; a destroyed model
// reads as none. GUI thread.
class Vtl15CmgrPhasorWaveform : public Vtl15ImgrWaveform
{
    Q_OBJECT

public:
    Vtl15CmgrPhasorWaveform();
    ~Vtl15CmgrPhasorWaveform() override;

    Vtl15ImstPhasorPointDataPlotModel* dataModel() const { return m_dataModel; }
    // Moves the three relays to the new model (may be null); emits nothing itself.
    void setDataModel(Vtl15ImstPhasorPointDataPlotModel* model);

    // Only with a drawer, a model and a display information, and only a drawer that takes
    // phasor labels draws: it gets the model's labels, then all its dots. Nothing is logged.
    void paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int horizontalScaleType,
               int verticalScaleType, int index, int count, bool grey) override;
    // The model's horizontal and vertical ranges; the null rectangle without a model.
    Vtl15CmgrRect bounds() const override;
    // The unit code of the model's value type; 0 without a model.
    int quantityType() const override;
    // The model's horizontal range, (0, 0) without a model.
    QPair<qint64, qint64> horizontalRange() const override;

private:
    QPointer<Vtl15ImstPhasorPointDataPlotModel> m_dataModel;
};

} // namespace Vtl15
