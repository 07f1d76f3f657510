#pragma once

#include "Vtl15CegrGraph.h"

namespace Vtl15 {

class Vtl15CegrPhasorDraw;

// The phasor diagram of the live and analysis screens: a graph without value or time scales
// whose first waveform's phasor drawer paints the circular grid and the zero mark, and whose
// waveforms paint the phasors. The diagram turns by quarter turns through the two slots; the
// angle is held by that drawer, not by the graph. The owner adds the phasor waveforms. GUI
// thread.
class Vtl15CegrGraphPhasor : public Vtl15CegrGraph
{
    Q_OBJECT

public:
    Vtl15CegrGraphPhasor(int horizontalQuantity, const QColor& background, const QColor& foreground,
                         PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrGraphPhasor() override;

    // The background over the whole painter window; with waveforms also the grid and the
    // phasors. No areas, markers or minimap.
    void paint(QPainter* painter, const Vtl15CegeCoordinateMatrix& view) override;
    // The grid and the zero mark of the first waveform's phasor drawer; nothing when it has
    // none. The grid and labels flags are not consulted.
    void paintScales(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                     const Vtl15CmgeRect64& sceneRect, bool grid, bool labels) override;

    // The drawer that holds the diagram's angle: the first waveform's, when it is a phasor
    // drawer; null otherwise.
    Vtl15CegrPhasorDraw* phasorDraw() const;

public slots:
    // A quarter turn clockwise (right) or counter-clockwise (left). A graph whose first waveform
    // has no phasor drawer is left as it is and the refusal goes to the message log ("No
    // waveforms", "Bad waveform", "Bad drawing engine"). No repaint: the viewport repaints.
    void slotRotateRight();
    void slotRotateLeft();

private:
    // The drawer to turn, or null after logging why there is none.
    Vtl15CegrPhasorDraw* rotationDraw() const;
};

} // namespace Vtl15
