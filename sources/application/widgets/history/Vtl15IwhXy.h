#pragma once

#include "Vtl15Iwh.h"

class QPainter;

namespace Vtl15 {

// An x-y chart painted on its viewport: background, frame and grid of the plot area, the labels
// of the bottom (0), left (1) and right (2) axes and the axis titles. The painter's state is kept
// around each operation. GUI thread.
class Vtl15IwhXy : public Vtl15Iwh
{
    Q_OBJECT

public:
    explicit Vtl15IwhXy(QObject* parent = nullptr);
    ~Vtl15IwhXy() override;

    // Nothing without viewport.
    virtual void paintBackground(QPainter* painter);
    // Axes 0, 1 and 2; another axis draws nothing.
    virtual void paintAxisLabels(QPainter* painter, int axis);
    // Axes 0 to 3; another axis draws nothing.
    virtual void paintAxisTitle(QPainter* painter, int axis);

protected:
    // The colour of an axis' labels and title: black when its flag is set, else its series'
    // colour, always opaque.
    QColor axisColor(int axis) const;
};

} // namespace Vtl15
