#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Which sets of live parameters an analyzer sends, by its model and firmware, from the installed
// models' feature tables. The program's firmware checks ask it of the present analyzer, the
// simulator of the one it plays, so both code the live answers alike. Needs the models installed;
// any thread.
namespace LiveFeatureSets {

// The R57 line: OQT-R57 and HQZ-R57.
bool isR57Line(const QString& model);
// The firmware reaches the one from which the model sends its second layout of live data (the
// model's minimum for the extended live parameters; compared as numbers, "9.99" never reached).
// False for a model that is not installed.
bool hasLiveDataLayoutFirmware(const QString& model, const QString& firmware);
// The R57 line sends the reduced quadrant set from its live-data-layout firmware on.
bool reducedQuadrantSet(const QString& model, const QString& firmware);
// The Linux meters (the R57 line and its descendants) send the extended harmonic set; false for a
// model that is not installed.
bool extendedHarmonicSet(const QString& model);

} // namespace LiveFeatureSets
} // namespace Vtl15
