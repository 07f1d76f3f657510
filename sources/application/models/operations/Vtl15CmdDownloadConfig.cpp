#include "Vtl15CmdDownloadConfig.h"

#include "DownloadPoints.h"

#include <QtCore/QDebug>

namespace Vtl15 {

void Vtl15CmdDownloadConfig::setPoint(const Vtl15CmgMeasurementPointNumber& point, bool norm)
{
    setDownloadPoint(m_points, point, norm);
}

bool Vtl15CmdDownloadConfig::isNorm(const Vtl15CmgMeasurementPointNumber& point) const
{
    return m_points.value(point, false);
}

bool Vtl15CmdDownloadConfig::isValid() const
{
    return !m_points.isEmpty() && !m_dateTimeRangeSet.ranges().isEmpty()
        && !m_destinationPath.isEmpty();
}

bool Vtl15CmdDownloadConfig::operator==(const Vtl15CmdDownloadConfig& other) const
{
    return m_points == other.m_points
        && m_dateTimeRangeSet.ranges() == other.m_dateTimeRangeSet.ranges()
        && m_destinationPath == other.m_destinationPath;
}

QDebug operator<<(QDebug debug, const Vtl15CmdDownloadConfig& config)
{
    QDebugStateSaver saver(debug);
    debug << "[Vtl15::Vtl15CmdDownloadConfig]:";
    printDownloadPoints(debug, config.points());
    debug << "\n  date time range set:" << config.dateTimeRangeSet().ranges()
          << "\n  destination path:   " << config.destinationPath();
    return debug;
}

} // namespace Vtl15
