#pragma once

#include <QtCore/QSet>
#include <QtCore/QtGlobal>

namespace Vtl15 {

class Vtl15Cpl;
class Vtl15CpsGeneral;

// The live-mode presentation root the live tables are built over: the live-mode presenter's,
// or, while the presenter cannot be reached, the one the live graphs fall back on. Never null.
// GUI thread.
Vtl15Cpl& livePresentation();

// The general settings of the measurement point the live status names as current, in the
// settings read from the connected analyzer.
const Vtl15CpsGeneral& liveCurrentPointGeneral();

// The measure types the model of the live analyzer records: the model those settings are meant
// for, or, before they name one, the model of the connected analyzer; empty without either.
QSet<quint8> liveAnalyzerMeasures();

} // namespace Vtl15
