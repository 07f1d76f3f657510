#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmgAnalyzerUnit;

// The answers the R35 live payloads ask of the connected analyzer (the present unit of the
// transfer units) while they are coded.
namespace R35LiveFeatureAnswers {

// The R57 line (OQT-R57, HQZ-R57) sends the reduced quadrant set from its second layout of live
// data on (the firmware checks' unitR57UsesLiveDataLayout); false for an invalid unit.
bool reducedQuadrantSet(const Vtl15CmgAnalyzerUnit& unit);
// The models of the R57 line and its descendants (the Linux meters) offer the extended harmonic
// set; false for an invalid unit or a model that is not installed.
bool extendedHarmonicSet(const Vtl15CmgAnalyzerUnit& unit);

// Installs both questions, about the present unit, as the live payloads' providers. Once at
// start-up, after the models are installed; any thread may ask afterwards.
void install();

} // namespace R35LiveFeatureAnswers
} // namespace Vtl15
