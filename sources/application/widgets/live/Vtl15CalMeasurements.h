#pragma once

#include "Vtl15Cal.h"

#include <QtGui/QColor>

namespace Vtl15 {

class Vtl15CplMeasurements;

// The live measurements view's way into the live-mode presentation: the table's values and the
// user's group colours, visibilities, THD, energy and auto-scale choices. Looks the model up
// afresh on every call; arguments out of range are warned about and read as nothing.
class Vtl15CalMeasurements : public Vtl15Cal
{
    Q_OBJECT

public:
    Vtl15CalMeasurements() = default;
    ~Vtl15CalMeasurements() override = default;

    // Measure 0-63, column 0-7; no value outside.
    static float value(int measure, int column);
    // Group 0-6; an invalid colour or false outside.
    static QColor color(int group);
    static void setColor(const QColor& color, int group);
    static bool isVisible(int group);
    static void setVisible(bool visible, int group);
    static int thdMode();
    static void setThdMode(int mode);
    static int energyMode();
    static void setEnergyMode(int mode);
    static bool isAutoScale();
    static void setAutoScale(bool autoScale);
    // The current point of the analyzer's settings computes reactive power by the norm.
    static bool isIeee1459();

private:
    static Vtl15CplMeasurements& model();
};

} // namespace Vtl15
