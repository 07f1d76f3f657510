#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Vtl15 {

// What a phasor waveform asks of the drawer it paints through: the names of its phasors, by
// index, handed over before every paint. The phasor drawer of the graph engine implements it;
// a waveform whose drawer does not is not drawn as a phasor diagram.
class PhasorLabelReceiver
{
public:
    PhasorLabelReceiver() = default;
    PhasorLabelReceiver(const PhasorLabelReceiver&) = default;
    PhasorLabelReceiver& operator=(const PhasorLabelReceiver&) = default;
    virtual ~PhasorLabelReceiver();

    virtual void setLabels(const QVector<QString>& labels) = 0;
};

} // namespace Vtl15
