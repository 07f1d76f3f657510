#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// The channel labels of the quantities' names follow the mains system of the opened recording:
// a system without a neutral names the voltages of its three phase channels line to line ("L12",
// "L23", "L31"); every other label is the namer's plain one.
namespace RecordingPhaseLabels {

// The label of a channel for a measure type in the given mains system.
QString label(quint8 channel, quint8 measureType, quint8 mainsType);
// Installs the labels of the opened recording into the quantity namer. The recording's mains
// system is read on the GUI thread; other threads take the one it last read.
void install();

} // namespace RecordingPhaseLabels
} // namespace Vtl15
