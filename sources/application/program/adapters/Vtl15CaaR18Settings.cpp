/*
 * Checks the checksum of R18 images and turns them into settings sections. Each decode hook passes
 * its image to readDecoded together with a lambda, which receives the recording configuration and
 * runs the R18 converter for that section. The converters are created per call, so the lookup
 * pointer is the only state the adapter holds.
 */
#include "Vtl15CaaR18Settings.h"

#include "Vtl15CasR18Aggregate.h"
#include "Vtl15CasR18Event.h"
#include "Vtl15CasR18General.h"
#include "Vtl15CasR18MeasurementPoint.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QDebug>

namespace Vtl15 {

// Only the pointer is kept, so the lookup must outlive the adapter.
Vtl15CaaR18Settings::Vtl15CaaR18Settings(const Vtl15IasAnalyzerLookup* lookup)
    : m_lookup(lookup)
{
}

Vtl15CaaR18Settings::~Vtl15CaaR18Settings() = default;

QString Vtl15CaaR18Settings::secondMeasuresVersion() const
{
    return QStringLiteral("1.04");
}

QString Vtl15CaaR18Settings::eventFlagVersion() const
{
    return QStringLiteral("1.10");
}

QString Vtl15CaaR18Settings::eventGroupVersion() const
{
    // Follows eventFlagVersion instead of repeating the text: both give "1.10", and a change there
    // moves this one too.
    return eventFlagVersion();
}

Status Vtl15CaaR18Settings::checkCrc(const QByteArray& image) const
{
    // The checksum is taken from the end of the image itself, so the caller passes the whole
    // image, not a shortened one.
    if (Vtl15CmgR35CrcCalculator().verifyTrailing(image))
        return Status_Ok;
    qWarning() << "invalid CRC";
    return Status_CrcInvalid;
}

Status Vtl15CaaR18Settings::decodeGeneral(Vtl15CpsGeneral& general, const QByteArray& image,
                                          const QString& firmware) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        // General sections and measurement points are the two converters here that are given the
        // lookup and the firmware text.
        return Vtl15CasR18General(m_lookup).read(general, config, firmware);
    });
}

Status Vtl15CaaR18Settings::decodeAggregate(Vtl15CpsAggregate& aggregate,
                                            const QByteArray& image) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        // This lambda returns nothing, while the other three return the converter's result, so
        // readDecoded has to accept both kinds of callable.
        Vtl15CasR18Aggregate().read(aggregate, config);
    });
}

Status Vtl15CaaR18Settings::decodeEvent(Vtl15CpsEvent& event, const QByteArray& image) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        return Vtl15CasR18Event().read(event, config);
    });
}

Status Vtl15CaaR18Settings::decodeMeasurementPoint(Vtl15CpsMeasurementPoint& point,
                                                   const QByteArray& image,
                                                   const QString& firmware) const
{
    return readDecoded(image, [&](OqtMeterRecordingConfiguration& config) {
        return Vtl15CasR18MeasurementPoint(m_lookup).read(point, config, firmware);
    });
}

} // namespace Vtl15
