#include "Vtl15CaaR57Settings.h"

#include "LinuxMeterModelNames.h"
#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR57Event.h"
#include "Vtl15CasR57MeasurementPoint.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

QString Vtl15CaaR57Settings::controlSignalsVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR57Settings::generalFlagVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR57Settings::secondMeasuresVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR57Settings::eventFlagVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR57Settings::eventGroupVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR57Settings::supportedVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR57Settings::moduleName() const
{
    return modelNameOqtR57();
}

Status Vtl15CaaR57Settings::decodeEvent(Vtl15CpsEvent& event, const QByteArray& image) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        return Vtl15CasR57Event().readExtended(event, config);
    });
}

Status Vtl15CaaR57Settings::decodeMeasurementPoint(Vtl15CpsMeasurementPoint& point,
                                                   const QByteArray& image,
                                                   const QString& firmware) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        return Vtl15CasR57MeasurementPoint(moduleName(), lookup()).read(point, config, firmware);
    });
}

} // namespace Vtl15
