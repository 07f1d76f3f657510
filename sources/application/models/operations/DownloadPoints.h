#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QMap>

class QDebug;

namespace Vtl15 {

// The point map of the download and remove configurations: point to norm flag, by point index.

// Adds the point, or changes only the flag of the point with the same index. A point that
// addresses none of the four is logged and not stored.
void setDownloadPoint(QMap<Vtl15CmgMeasurementPointNumber, bool>& points,
                      const Vtl15CmgMeasurementPointNumber& point, bool norm);

// "\n  point number list:", then "\n    point:", the point, "norm:" and the flag per point.
void printDownloadPoints(QDebug& debug, const QMap<Vtl15CmgMeasurementPointNumber, bool>& points);

} // namespace Vtl15
