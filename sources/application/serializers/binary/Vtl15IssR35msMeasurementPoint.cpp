#include "Vtl15IssR35msMeasurementPoint.h"

#include "BinaryLogging.h"
#include "OqtMeterRecordingConfiguration.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR35msMeasurementPointNumber_Entire.h"
#include "Vtl15CssR35msPoint_Entire.h"

#include <QtCore/QDebug>

#include <utility>

namespace Vtl15 {

Vtl15IssR35msMeasurementPoint::Vtl15IssR35msMeasurementPoint(Vtl15CmsR35MeasurementPoint* record,
                                                             quint8 versionByte)
    : m_record(record)
    , m_versionByte(versionByte)
{
}

Vtl15IssR35msMeasurementPoint::~Vtl15IssR35msMeasurementPoint() = default;

int Vtl15IssR35msMeasurementPoint::headerBytes() const
{
    return (m_versionByte != 0 ? 1 : 0) + Vtl15CssR35msMeasurementPointNumber_Entire::kSizeBytes;
}

int Vtl15IssR35msMeasurementPoint::sizeBytes() const
{
    return headerBytes() + createBody(nullptr)->size();
}

Status Vtl15IssR35msMeasurementPoint::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    QByteArray bytes;
    if (m_versionByte != 0)
        bytes.append(static_cast<char>(m_versionByte));
    Vtl15CmgMeasurementPointNumber number = m_record->pointNumber();
    Status status = Vtl15CssR35msMeasurementPointNumber_Entire(&number).appendTo(bytes);
    if (status != Status_Ok) {
        qWarning() << "Invalid measurement point number. Status:" << statusToString(status);
        return status;
    }
    OqtMeterRecordingConfiguration configuration = m_record->pointConfiguration();
    status = createBody(&configuration)->appendTo(bytes);
    if (status != Status_Ok) {
        qWarning() << "Measurement point not written. Status:" << statusToString(status);
        return status;
    }
    if (bytes.size() != sizeBytes()) {
        qCDebug(lcSerializersBinary) << "a:" << bytes.size() << "e:" << sizeBytes();
        return Status_SizeInvalid;
    }
    output = bytes;
    return Status_Ok;
}

void Vtl15IssR35msMeasurementPoint::keepUncarried(OqtMeterRecordingConfiguration&,
                                                  const OqtMeterRecordingConfiguration&) const
{
}

bool Vtl15IssR35msMeasurementPoint::readsPointNumber() const
{
    return true;
}

Status Vtl15IssR35msMeasurementPoint::deserialize(const QByteArray& input)
{
    if (input.size() != sizeBytes()) {
        qCDebug(lcSerializersBinary) << "a:" << input.size() << "e:" << sizeBytes();
        return Status_SizeInvalid;
    }
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    if (readsPointNumber()) {
        const int numberOffset =
            headerBytes() - Vtl15CssR35msMeasurementPointNumber_Entire::kSizeBytes;
        Vtl15CmgMeasurementPointNumber number;
        const Status status = Vtl15CssR35msMeasurementPointNumber_Entire(&number).deserialize(
            input.mid(numberOffset, Vtl15CssR35msMeasurementPointNumber_Entire::kSizeBytes));
        if (status != Status_Ok) {
            qWarning() << "Invalid measurement point number. Status:" << statusToString(status);
            return status;
        }
        m_record->setPointNumber(number);
    }
    OqtMeterRecordingConfiguration configuration;
    keepUncarried(configuration, m_record->pointConfiguration());
    const Status status = createBody(&configuration)->deserialize(input.mid(headerBytes()));
    if (status != Status_Ok) {
        qWarning() << "Measurement point not read. Status:" << statusToString(status);
        return status;
    }
    // Moved in, not copied: a copy would clone every group once more for each image read.
    m_record->pointConfiguration() = std::move(configuration);
    return Status_Ok;
}

} // namespace Vtl15
