#include "Vtl15CaaR43Settings.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR43Event.h"
#include "Vtl15CasR43MeasurementPoint.h"
#include "Vtl15CmgR43ModuleId.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

QString Vtl15CaaR43Settings::controlSignalsVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR43Settings::generalFlagVersion() const
{
    return QStringLiteral("1.01");
}

QString Vtl15CaaR43Settings::eventFlagVersion() const
{
    return QStringLiteral("1.03");
}

QString Vtl15CaaR43Settings::moduleName() const
{
    return Vtl15CmgR43ModuleId::name();
}

Status Vtl15CaaR43Settings::decodeEvent(Vtl15CpsEvent& event, const QByteArray& image) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        return Vtl15CasR43Event().readExtended(event, config);
    });
}

Status Vtl15CaaR43Settings::decodeMeasurementPoint(Vtl15CpsMeasurementPoint& point,
                                                   const QByteArray& image,
                                                   const QString& firmware) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        return Vtl15CasR43MeasurementPoint(moduleName(), lookup()).read(point, config, firmware);
    });
}

} // namespace Vtl15
