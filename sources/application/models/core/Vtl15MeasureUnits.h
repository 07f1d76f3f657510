#pragma once

#include "Vtl15MeasureUnitKey.h"

#include <QtCore/QString>

namespace Vtl15 {

// Texts of quantities, units and SI prefixes. Translated texts go through the catalogue of the
// context "QObject" at call time, so they follow a language switch. Usable from any thread.

// The quantity symbol of the unit ("U", "I", "f" ...; HTML subscripts for the energies); empty
// for no unit. An unknown code writes the warning "unknown unit" and gives an empty text.
QString quantitySymbol(const MeasureUnitKey& key);

// "---" for no unit, otherwise quantitySymbol.
QString quantitySymbolOrDashes(const MeasureUnitKey& key);

// Sets symbol to the unit symbol ("V", "A", "Hz" ...); empty for no unit. An unknown code writes
// the warning "unknown unit" and sets an empty text.
void unitSymbol(const MeasureUnitKey& key, QString& symbol);
QString unitSymbolOf(const MeasureUnitKey& key);

// True for the units that take an SI prefix (all but no unit, degree, percent and degree Celsius).
// An unknown code writes the warning "unknown unit" and gives false.
bool isScalableUnit(const MeasureUnitKey& key);

// The translated prefix of a power-of-ten exponent (-15, -12 ... 15 in steps of 3); empty for 0.
// Any other exponent writes the warning "invalid exponent:" and gives "?".
QString unitPrefixName(int exponent);

// The unit symbol scaled by a multiplier of 1, 1000 or 1000000. Any other multiplier writes the
// warning "unknown mul" and gives ".".
QString unitMultiplierName(const MeasureUnitKey& key, double multiplier);

// The unit symbol with the prefix of the engineering exponent of the value,
// 3 * floor(log10(|value|) / 3). The plain symbol when the unit takes no prefix or the value is
// 0, NaN or infinite.
QString unitSymbolWithAutoPrefix(const MeasureUnitKey& key, double value);

} // namespace Vtl15
