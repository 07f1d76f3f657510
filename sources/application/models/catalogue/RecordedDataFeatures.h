#pragma once

#include <QtCore/QPair>

namespace Vtl15 {

class Vtl15CpsGeneral;

// What the features of the analyzer a recording's general section names says about the
// recorded data (through the program's model catalogue; a section without an installed model
// gets the answers of no feature). For the aggregate schemas and the stored-data models.

// The section's analyzer is the OQT-R18.
bool isR18Settings(const Vtl15CpsGeneral& general);
// The section's firmware reaches the model's minimum of fifty harmonics (as numbers).
bool supportsFiftyHarmonics(const Vtl15CpsGeneral& general);
// The stored harmonics count; an R18 keeps 50 only with the firmware for it, else 40.
int effectiveHarmonicsCount(const Vtl15CpsGeneral& general);
// The order range of a measure type: the harmonics range (measure types 15 to 19) for the
// effective count, the interharmonics range (29, 30), (0, 0) for every other type.
QPair<int, int> orderRangeForMeasureType(const Vtl15CpsGeneral& general, int measureType);

} // namespace Vtl15
