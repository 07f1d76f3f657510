#include "Vtl15IaaSettings.h"

#include "MeasurementPoint_EntireV7.h"
#include "PQCFrameInterpreter.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CssR35msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v3msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v6msMeasurementPoint_Entire.h"
#include "Vtl15CssR57msMeasurementPoint_Entire.h"
#include "Vtl15IpsAnalyzerCapabilities.h"

#include <QtCore/QDebug>

#include <array>
#include <exception>
#include <memory>

namespace Vtl15 {

namespace {

const QString kClosedVersion = QStringLiteral("9.99");

// Aggregation kinds: minimum, maximum, average, instantaneous.
constexpr std::array<int, 4> kAggregationKinds = {{128, 129, 130, 131}};
// The control-signal measures (UR1, UR2) and their aggregated companions.
constexpr std::array<MeasureType, 4> kControlSignalAggregates = {
    {MTVoltageUR1, MeasureType(228), MTVoltageUR2, MeasureType(229)}};
constexpr std::array<MeasureType, 2> kControlSignalEvents = {{MTVoltageUR1, MTVoltageUR2}};
constexpr std::array<MeasureType, 2> kDcMeasures = {{MTVoltageDC, MTCurrentDC}};

using LayoutCodec =
    std::unique_ptr<Vtl15IssR35msMeasurementPoint> (*)(Vtl15CmsR35MeasurementPoint*);

template <typename Codec>
std::unique_ptr<Vtl15IssR35msMeasurementPoint> make(Vtl15CmsR35MeasurementPoint* record)
{
    return std::make_unique<Codec>(record);
}

// The point layouts an image may come in, newest first; the last one's status is reported when
// none of them reads the image.
const std::array<LayoutCodec, 6> kLayoutsNewestFirst = {{
    &make<Vtl::MeasurementPoint_EntireV7>,
    &make<Vtl15CssR35v6msMeasurementPoint_Entire>,
    &make<Vtl15CssR57msMeasurementPoint_Entire>,
    &make<Vtl15CssR35v3msMeasurementPoint_Entire>,
    &make<Vtl15CssR35v2msMeasurementPoint_Entire>,
    &make<Vtl15CssR35msMeasurementPoint_Entire>,
}};

template <std::size_t N>
void uncheckAggregates(Vtl15CpsAggregate& aggregate, const std::array<MeasureType, N>& measures)
{
    for (const MeasureType measure : measures)
        for (const int kind : kAggregationKinds)
            aggregate.setStoredChecked(measure, kind, false);
}

template <std::size_t N>
void uncheckEvents(Vtl15CpsEvent& event, const std::array<MeasureType, N>& measures)
{
    for (const MeasureType measure : measures)
        event.setEventCheckedStored(measure, false);
}

// The recording-configuration frame reader; false when it refused the bytes.
bool readAsFrame(Vtl15CmsR35MeasurementPoint& record, const QByteArray& body)
{
    try {
        return Vtl::PQCFrameInterpreter(&record).deserialize(body) == Status_Ok;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

Vtl15IaaSettings::~Vtl15IaaSettings() = default;

Status Vtl15IaaSettings::readGeneral(Vtl15CpsGeneral& general, const QByteArray& image,
                                     const QString& firmware) const
{
    const Status status = decodeGeneral(general, image, firmware);
    if (status != Status_Ok)
        return status;
    applyGeneralGates(general, firmware);
    general.setFirmwareVersion(firmware);
    return Status_Ok;
}

Status Vtl15IaaSettings::readAggregate(Vtl15CpsAggregate& aggregate, const QByteArray& image,
                                       const QString& firmware, Vtl15CpsGeneral* general) const
{
    const Status status = decodeAggregate(aggregate, image);
    if (status != Status_Ok)
        return status;
    applyAggregateGates(aggregate, firmware);
    if (general)
        applyGeneralGates(*general, firmware);
    return Status_Ok;
}

Status Vtl15IaaSettings::readEvent(Vtl15CpsEvent& event, const QByteArray& image,
                                   const QString& firmware, Vtl15CpsGeneral* general) const
{
    const Status status = decodeEvent(event, image);
    if (status != Status_Ok)
        return status;
    applyEventGates(event, firmware);
    if (general)
        applyGeneralGates(*general, firmware);
    return Status_Ok;
}

Status Vtl15IaaSettings::readMeasurementPoint(Vtl15CpsMeasurementPoint& point,
                                              const QByteArray& image, const QString& firmware,
                                              const Vtl15IpsAnalyzerCapabilities* analyzer) const
{
    // The marks are set before converting, because the converters' setters consult them; an
    // image that is refused takes them back.
    Vtl15CpsGeneral& general = point.general();
    const bool wasSupported = general.isFirmwareSupported();
    const bool wasCurrent = general.isFirmwareCurrent();
    general.setFirmwareSupported(!isBelow(firmware, supportedVersion()));
    general.setFirmwareCurrent(analyzer != nullptr
                               && !isBelow(firmware, analyzer->currentFirmwareVersion()));
    const Status status = decodeMeasurementPoint(point, image, firmware);
    if (status != Status_Ok) {
        general.setFirmwareSupported(wasSupported);
        general.setFirmwareCurrent(wasCurrent);
        return status;
    }
    applyGeneralGates(general, firmware);
    applyAggregateGates(point.aggregate(), firmware);
    applyEventGates(point.event(), firmware);
    return Status_Ok;
}

Status Vtl15IaaSettings::readPointNumber(Vtl15CpsMeasurementPoint& point,
                                         const QByteArray& image) const
{
    // Layouts that do not carry the point number back leave the record's number as made, so
    // the point keeps the number it already has.
    Vtl15CmsR35MeasurementPoint record;
    const int known = point.additional().pointNumber();
    if (Vtl15CmgMeasurementPointNumber::isValidNumber(known))
        record.setPointNumber(Vtl15CmgMeasurementPointNumber::fromNumber(known));
    const Status status = decodeMeasurementPointRecord(record, image);
    if (status == Status_Ok)
        point.additional().setPointNumber(record.pointNumber().number());
    return status;
}

QString Vtl15IaaSettings::controlSignalsVersion() const
{
    return kClosedVersion;
}

QString Vtl15IaaSettings::generalFlagVersion() const
{
    return kClosedVersion;
}

QString Vtl15IaaSettings::secondMeasuresVersion() const
{
    return kClosedVersion;
}

QString Vtl15IaaSettings::eventFlagVersion() const
{
    return kClosedVersion;
}

QString Vtl15IaaSettings::eventGroupVersion() const
{
    return kClosedVersion;
}

QString Vtl15IaaSettings::supportedVersion() const
{
    return kClosedVersion;
}

Status Vtl15IaaSettings::decodeMeasurementPointRecord(Vtl15CmsR35MeasurementPoint& record,
                                                      const QByteArray& image) const
{
    const Status crc = checkCrc(image);
    if (crc != Status_Ok)
        return crc;
    const QByteArray body = image.left(image.size() - kCrcBytes);

    // The decoders read into the record itself, without a copy: the frame reader changes the
    // record only once the whole frame is read, and a point layout changes nothing but the point
    // number before its whole body is read, so a refused layout only has to give that back. A
    // layout of another size refuses the body untouched (Status_SizeInvalid, as its decoder
    // would); at most one layout has the body's size.
    if (readAsFrame(record, body))
        return Status_Ok;
    Status status = Status_SizeInvalid;
    for (const LayoutCodec layout : kLayoutsNewestFirst) {
        const std::unique_ptr<Vtl15IssR35msMeasurementPoint> codec = layout(&record);
        if (codec->sizeBytes() != body.size()) {
            status = Status_SizeInvalid;
            continue;
        }
        const Vtl15CmgMeasurementPointNumber number = record.pointNumber();
        status = codec->deserialize(body);
        if (status == Status_Ok)
            return Status_Ok;
        record.setPointNumber(number);
    }
    return status;
}

QString Vtl15IaaSettings::moduleName() const
{
    return QString();
}

bool Vtl15IaaSettings::isBelow(const QString& firmware, const QString& version)
{
    return !Vtl15CmgVersion::isTextAtLeast(firmware, version);
}

void Vtl15IaaSettings::applyGeneralGates(Vtl15CpsGeneral& general, const QString& firmware) const
{
    if (isBelow(firmware, controlSignalsVersion())) {
        general.setControlSignalUR1Enabled(false);
        general.setControlSignalUR2Enabled(false);
    }
    if (isBelow(firmware, generalFlagVersion()))
        general.setDataLayoutFlag(false);
    general.setFirmwareLevelA(!isBelow(firmware, eventFlagVersion()));
    general.setFirmwareLevelB(!isBelow(firmware, eventGroupVersion()));
}

void Vtl15IaaSettings::applyAggregateGates(Vtl15CpsAggregate& aggregate,
                                           const QString& firmware) const
{
    if (isBelow(firmware, controlSignalsVersion()))
        uncheckAggregates(aggregate, kControlSignalAggregates);
    if (isBelow(firmware, secondMeasuresVersion()))
        uncheckAggregates(aggregate, kDcMeasures);
}

void Vtl15IaaSettings::applyEventGates(Vtl15CpsEvent& event, const QString& firmware) const
{
    if (isBelow(firmware, controlSignalsVersion()))
        uncheckEvents(event, kControlSignalEvents);
    if (isBelow(firmware, secondMeasuresVersion()))
        uncheckEvents(event, kDcMeasures);
}

} // namespace Vtl15
