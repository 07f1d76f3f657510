#pragma once

#include <QtCore/QVector>

namespace Vtl15 {

class Vtl15CesNonLinearScale;
class Vtl15CwgVScale;

// Gives a history band's zoom scale new levels and its slider their count. Unchanged levels leave
// both alone; a level the user chose stays chosen where the new levels have it, otherwise (and
// when the widest was shown) the widest is shown. The slider announces only the final level.
void applyZoomLevels(Vtl15CesNonLinearScale& scale, Vtl15CwgVScale& slider,
                     const QVector<qint64>& levels);

} // namespace Vtl15
