/*
 * Checks the checksum of R35 images, reports the firmware versions of the model's features and
 * turns images into settings sections. Each decode hook gives readDecoded a lambda that receives
 * the recording configuration and runs the matching R35 converter on it. The version methods and
 * the module name are virtual, so a derived adapter can change them and still use these hooks.
 */
#include "Vtl15CaaR35Settings.h"

#include "Vtl15CasR35Aggregate.h"
#include "Vtl15CasR35Event.h"
#include "Vtl15CasR35General.h"
#include "Vtl15CasR35MeasurementPoint.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QDebug>

namespace Vtl15 {

// Only the pointer is kept, so the lookup must outlive the adapter.
Vtl15CaaR35Settings::Vtl15CaaR35Settings(const Vtl15IasAnalyzerLookup* lookup)
    : m_lookup(lookup)
{
}

Vtl15CaaR35Settings::~Vtl15CaaR35Settings() = default;

QString Vtl15CaaR35Settings::controlSignalsVersion() const
{
    return QStringLiteral("1.08");
}

QString Vtl15CaaR35Settings::generalFlagVersion() const
{
    return QStringLiteral("1.10");
}

QString Vtl15CaaR35Settings::secondMeasuresVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR35Settings::eventFlagVersion() const
{
    return QStringLiteral("1.12");
}

QString Vtl15CaaR35Settings::eventGroupVersion() const
{
    return QStringLiteral("1.17");
}

// Tied to eventGroupVersion through a virtual call: here it gives "1.17", and a derived class that
// overrides only the group version changes this one as well.
QString Vtl15CaaR35Settings::supportedVersion() const
{
    return eventGroupVersion();
}

Status Vtl15CaaR35Settings::checkCrc(const QByteArray& image) const
{
    // Expects the complete image, because the checksum to compare with is its trailing part.
    if (Vtl15CmgR35CrcCalculator().verifyTrailing(image))
        return Status_Ok;
    qWarning() << "invalid CRC";
    return Status_CrcInvalid;
}

QString Vtl15CaaR35Settings::moduleName() const
{
    // The name comes from the general-section converter, so the adapter and that converter share
    // one default.
    return Vtl15CasR35General::defaultModuleName();
}

Status Vtl15CaaR35Settings::decodeGeneral(Vtl15CpsGeneral& general, const QByteArray& image,
                                          const QString& firmware) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        // Passing moduleName() explicitly, rather than relying on the converter's default, lets a
        // derived adapter's name reach the converter.
        return Vtl15CasR35General(moduleName(), m_lookup).read(general, config, firmware);
    });
}

Status Vtl15CaaR35Settings::decodeAggregate(Vtl15CpsAggregate& aggregate,
                                            const QByteArray& image) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        // This lambda has no result to return, unlike the other three, whose converters' results
        // go back to readDecoded.
        Vtl15CasR35Aggregate().read(aggregate, config);
    });
}

Status Vtl15CaaR35Settings::decodeEvent(Vtl15CpsEvent& event, const QByteArray& image) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        // Events need neither the module name nor the lookup nor the firmware text, so the
        // converter is built without arguments.
        return Vtl15CasR35Event().read(event, config);
    });
}

Status Vtl15CaaR35Settings::decodeMeasurementPoint(Vtl15CpsMeasurementPoint& point,
                                                   const QByteArray& image,
                                                   const QString& firmware) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        // The converter is a temporary used for this one call, so nothing from one point carries
        // over to the next.
        return Vtl15CasR35MeasurementPoint(moduleName(), m_lookup).read(point, config, firmware);
    });
}

} // namespace Vtl15
