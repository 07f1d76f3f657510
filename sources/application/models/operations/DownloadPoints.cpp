#include "DownloadPoints.h"

#include <QtCore/QDebug>

namespace Vtl15 {

void setDownloadPoint(QMap<Vtl15CmgMeasurementPointNumber, bool>& points,
                      const Vtl15CmgMeasurementPointNumber& point, bool norm)
{
    if (!point.isValid()) {
        qWarning() << "invalid measurement point index:" << point.index();
        return;
    }
    // QMap keeps the stored key on a repeated insert, so only the flag changes.
    points.insert(point, norm);
}

void printDownloadPoints(QDebug& debug, const QMap<Vtl15CmgMeasurementPointNumber, bool>& points)
{
    debug << "\n  point number list:";
    for (auto it = points.constBegin(); it != points.constEnd(); ++it)
        debug << "\n    point:" << it.key() << "norm:" << it.value();
}

} // namespace Vtl15
