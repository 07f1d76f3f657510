/*
 * Turns R26 numbered point images into settings sections. Each decode hook goes through
 * readNumbered, which calls decodeNumbered to check the checksum and decode the bytes before it,
 * and runs the section's converter only when that succeeded. Reading the point number is a
 * separate path that skips both steps. The module name is fetched through a virtual method, so
 * adapters derived from this one reuse the whole path under their own name.
 */
#include "Vtl15CaaR26Settings.h"

#include "Vtl15CasR26Aggregate.h"
#include "Vtl15CasR26Event.h"
#include "Vtl15CasR26General.h"
#include "Vtl15CasR26MeasurementPoint.h"

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmgR26ModuleId.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CaaR26Settings::Vtl15CaaR26Settings(const Vtl15IasAnalyzerLookup* lookup)
    : m_lookup(lookup)
{
}

Vtl15CaaR26Settings::~Vtl15CaaR26Settings() = default;

Status Vtl15CaaR26Settings::readPointNumber(Vtl15CpsMeasurementPoint& point,
                                            const QByteArray& image) const
{
    // This check must come first, since at(0) needs at least one byte.
    if (image.isEmpty()) {
        qWarning() << "invalid size:" << image.size();
        return Status_SizeInvalid;
    }
    // The cast to qint8 fixes the sign on every platform, because plain char may be unsigned: 0x05
    // gives 5, and 0x80 gives -128, not 128.
    point.additional().setPointNumber(int(qint8(image.at(0))));
    return Status_Ok;
}

QString Vtl15CaaR26Settings::generalFlagVersion() const
{
    return QStringLiteral("1.14");
}

QString Vtl15CaaR26Settings::secondMeasuresVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR26Settings::eventFlagVersion() const
{
    return QStringLiteral("9.99");
}

Status Vtl15CaaR26Settings::checkCrc(const QByteArray& image) const
{
    // The size is tested first because right() returns the whole array when asked for more bytes
    // than there are, and a truncated image would then be compared with itself.
    if (image.size() < kCrcBytes
        || !Vtl15CmgR26CrcCalculator().verify(image, image.right(kCrcBytes))) {
        qWarning() << "invalid CRC";
        return Status_CrcInvalid;
    }
    return Status_Ok;
}

QString Vtl15CaaR26Settings::moduleName() const
{
    return Vtl15CmgR26ModuleId::name();
}

Status Vtl15CaaR26Settings::decodeNumbered(Vtl15CmsR26MeasurementPointNumbered& record,
                                           const QByteArray& image) const
{
    // Has to run before the codec: success also means that the image holds at least kCrcBytes
    // bytes, so the length passed to left() below cannot be negative.
    const Status crc = checkCrc(image);
    if (crc != Status_Ok)
        return crc;
    // The codec fills new records and stores them only when the whole image was read.
    Vtl15CmsR26MeasurementPointNumbered decoded;
    const Status status = Vtl15CssR26msMeasurementPointNumbered_Entire(&decoded).deserialize(
        image.left(image.size() - kCrcBytes));
    // On failure the caller's record keeps its previous contents, and the codec's status is
    // returned as it came.
    if (status == Status_Ok)
        record = decoded;
    return status;
}

// Defined in this source file, so only the hooks below can instantiate it. The converter's own
// result, if it has one, is not passed on.
template <typename Read>
Status Vtl15CaaR26Settings::readNumbered(const QByteArray& image, Read&& read) const
{
    Vtl15CmsR26MeasurementPointNumbered record;
    const Status status = decodeNumbered(record, image);
    if (status == Status_Ok)
        read(record);
    return status;
}

Status Vtl15CaaR26Settings::decodeGeneral(Vtl15CpsGeneral& general, const QByteArray& image,
                                          const QString& /*firmware*/) const
{
    return readNumbered(image, [&](const Vtl15CmsR26MeasurementPointNumbered& record) {
        // moduleName() is called at decoding time, so a derived model's converter gets that
        // model's name. The firmware text plays no part here.
        Vtl15CasR26General(moduleName(), m_lookup).read(general, record.measurementPoint());
    });
}

Status Vtl15CaaR26Settings::decodeAggregate(Vtl15CpsAggregate& aggregate,
                                            const QByteArray& image) const
{
    return readNumbered(image, [&](const Vtl15CmsR26MeasurementPointNumbered& record) {
        // Only the point inside the numbered record is needed; its number is left out.
        Vtl15CasR26Aggregate().read(aggregate, record.measurementPoint());
    });
}

Status Vtl15CaaR26Settings::decodeEvent(Vtl15CpsEvent& event, const QByteArray& image) const
{
    return readNumbered(image, [&](const Vtl15CmsR26MeasurementPointNumbered& record) {
        Vtl15CasR26Event().read(event, record.measurementPoint());
    });
}

Status Vtl15CaaR26Settings::decodeMeasurementPoint(Vtl15CpsMeasurementPoint& point,
                                                   const QByteArray& image,
                                                   const QString& /*firmware*/) const
{
    return readNumbered(image, [&](const Vtl15CmsR26MeasurementPointNumbered& record) {
        // Unlike the other hooks, this one hands over the whole numbered record, so the converter
        // receives the point number as well as the point.
        Vtl15CasR26MeasurementPoint(moduleName(), m_lookup).readNumbered(point, record);
    });
}

} // namespace Vtl15
