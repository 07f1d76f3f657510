#pragma once

#include "Vtl15Cal.h"
#include "Vtl15Wire.h"

#include <QtCore/QByteArray>
#include <QtGui/QColor>

namespace Vtl15 {

class Vtl15CplPhasor;

// The live phasor view's way into the live-mode presentation: the phasor values (angles in
// degrees), the asymmetry coefficients, the probes-setup block, the load character of a phase and
// the user's group colours and visibilities. Arguments out of range are warned about and read as
// nothing.
class Vtl15CalPhasor : public Vtl15Cal
{
    Q_OBJECT

public:
    Vtl15CalPhasor() = default;
    ~Vtl15CalPhasor() override = default;

    // Measure 0 voltage, 1 voltage angle, 2 current, 3 current angle, 4 angle between them;
    // angles in degrees.
    static float value(int measure, Wire wire);
    // Group 0 to 3.
    static QColor color(int index);
    static void setColor(const QColor& color, int index);
    static bool isVisible(int index);
    static void setVisible(bool visible, int index);
    static QColor backgroundColor();
    static QColor gridColor();
    static bool isAutoScale();
    static void setAutoScale(bool autoScale);
    // P x Q of that column of the live measurements: positive inductive, negative capacitive;
    // no value when either is missing.
    static float reactiveCharacter(int phase);
    static QByteArray probesSetup();
    static Wires wires();
    // The current point measures a single-phase or split-phase mains.
    static bool isSingleOrSplitPhase();
    // Coefficient 0 negative sequence, 1 zero sequence; no value for a single- or split-phase
    // point.
    static float voltageAsymmetry(int coefficient);
    static float currentAsymmetry(int coefficient);

private:
    static Vtl15CplPhasor& model();
};

} // namespace Vtl15
