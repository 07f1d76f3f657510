#include "Vtl15CmdRemoveConfig.h"

#include "DownloadPoints.h"

#include <QtCore/QDebug>

namespace Vtl15 {

void Vtl15CmdRemoveConfig::setPoint(const Vtl15CmgMeasurementPointNumber& point, bool norm)
{
    setDownloadPoint(m_points, point, norm);
}

bool Vtl15CmdRemoveConfig::isNorm(const Vtl15CmgMeasurementPointNumber& point) const
{
    return m_points.value(point, false);
}

QDebug operator<<(QDebug debug, const Vtl15CmdRemoveConfig& config)
{
    QDebugStateSaver saver(debug);
    debug << "[Vtl15::Vtl15CmdRemoveConfig]:";
    printDownloadPoints(debug, config.points());
    return debug;
}

} // namespace Vtl15
