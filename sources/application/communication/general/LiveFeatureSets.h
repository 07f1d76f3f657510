#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Which sets of live parameters an analyzer sends, by its model and firmware, from the installed
// models' feature tables. The program asks it of its present analyzer, the simulator of the one it
// plays, so both code the live answers alike. Needs the models installed; any thread.
namespace LiveFeatureSets {

// The R57 line (OQT-R57, HQZ-R57) sends the reduced quadrant set from the firmware its model gives
// for the extended live parameters on (compared as numbers; "9.99" is never reached).
bool reducedQuadrantSet(const QString& model, const QString& firmware);
// The Linux meters (the R57 line and its descendants) send the extended harmonic set; false for a
// model that is not installed.
bool extendedHarmonicSet(const QString& model);

} // namespace LiveFeatureSets
} // namespace Vtl15
