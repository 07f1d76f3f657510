#include "Vtl15CmsR35MeasurementPoint.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35MeasurementPoint::~Vtl15CmsR35MeasurementPoint() = default;

OqtMeterRecordingConfiguration& Vtl15CmsR35MeasurementPoint::pointConfiguration()
{
    return m_configuration;
}

void Vtl15CmsR35MeasurementPoint::setPointConfiguration(
    const OqtMeterRecordingConfiguration& configuration)
{
    m_configuration = configuration;
}

void Vtl15CmsR35MeasurementPoint::setPointNumber(const Vtl15CmgMeasurementPointNumber& number)
{
    m_pointNumber = number;
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35MeasurementPoint& point)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "[Vtl15::Vtl15CmsR35MeasurementPoint]"
                    << "\npoint number:   " << point.pointNumber().index()
                    << "\npoint settings: " << point.pointConfiguration();
    return debug;
}

} // namespace Vtl15
