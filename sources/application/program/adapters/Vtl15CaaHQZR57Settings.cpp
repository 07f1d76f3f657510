/*
 * Adapts the settings decoding to the HQZR57: it reports its own feature versions and module name,
 * and decodes events and measurement points with the HQZR57 converters. Both decode hooks hand a
 * lambda to readDecoded, which supplies the recording configuration that the converter then reads
 * into the section.
 */
#include "Vtl15CaaHQZR57Settings.h"

#include "LinuxMeterModelNames.h"
#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasHQZR57Event.h"
#include "Vtl15CasHQZR57MeasurementPoint.h"
#include "Vtl15CmgHQZR57ModuleId.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

// The version methods here each return their own literal and none calls another, so changing one
// feature's version leaves the others as they are.
QString Vtl15CaaHQZR57Settings::controlSignalsVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaHQZR57Settings::generalFlagVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaHQZR57Settings::secondMeasuresVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaHQZR57Settings::eventFlagVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaHQZR57Settings::eventGroupVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaHQZR57Settings::supportedVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaHQZR57Settings::moduleName() const
{
    return Vtl15CmgHQZR57ModuleId::name();
}

Status Vtl15CaaHQZR57Settings::decodeEvent(Vtl15CpsEvent& event, const QByteArray& image) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        // Events go through the converter's readExtended, whereas the point converter below is
        // called through read.
        return Vtl15CasHQZR57Event().readExtended(event, config);
    });
}

Status Vtl15CaaHQZR57Settings::decodeMeasurementPoint(Vtl15CpsMeasurementPoint& point,
                                                      const QByteArray& image,
                                                      const QString& firmware) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        // The converter is built for this one call with the adapter's module name and analyzer
        // lookup; the firmware text is passed on unchanged.
        return Vtl15CasHQZR57MeasurementPoint(moduleName(), lookup()).read(point, config, firmware);
    });
}

} // namespace Vtl15
