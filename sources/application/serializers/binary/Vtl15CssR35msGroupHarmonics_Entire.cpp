#include "Vtl15CssR35msGroupHarmonics_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CssR35msHarmonicsThresholds_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupHarmonics_Entire::Vtl15CssR35msGroupHarmonics_Entire(
    Vtl15CmsR35GroupHarmonics* record)
    : Vtl15CssR35msGroupHarmonics_Entire(record, kSizeBytes)
{ }

Vtl15CssR35msGroupHarmonics_Entire::Vtl15CssR35msGroupHarmonics_Entire(
    Vtl15CmsR35GroupHarmonics* record, int sizeBytes)
    : m_record(record)
    , m_sizeBytes(sizeBytes)
{ }

Vtl15CssR35msGroupHarmonics_Entire::~Vtl15CssR35msGroupHarmonics_Entire() = default;

std::unique_ptr<Vtl15IssR35Serializer> Vtl15CssR35msGroupHarmonics_Entire::thresholdsCodec(
    Vtl15CmsR35HarmonicsThresholds* thresholds) const
{
    return std::make_unique<Vtl15CssR35msHarmonicsThresholds_Entire>(thresholds);
}

Status Vtl15CssR35msGroupHarmonics_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    QByteArray bytes;
    Status status = R35GroupBytes::appendConfig(bytes, *m_record);
    if (status == Status_Ok) {
        Vtl15CmsR35HarmonicsThresholds thresholds = m_record->thresholds();
        status = thresholdsCodec(&thresholds)->serialize(bytes);
    }
    if (status == Status_Ok)
        status = R35GroupBytes::checkSize(bytes.size(), m_sizeBytes);
    if (status != Status_Ok) {
        qWarning() << "harmonics group not written. Status:" << statusToString(status);
        return status;
    }
    output.append(bytes);
    return Status_Ok;
}

Status Vtl15CssR35msGroupHarmonics_Entire::deserialize(const QByteArray& input)
{
    Status status = R35GroupBytes::checkSize(input.size(), m_sizeBytes);
    if (status == Status_Ok && m_record == nullptr) {
        qWarning() << "null pointer";
        status = Status_ArgumentInvalid;
    }
    if (status == Status_Ok)
        status = R35GroupBytes::readConfig(input, *m_record);
    if (status == Status_Ok) {
        Vtl15CmsR35HarmonicsThresholds thresholds = m_record->thresholds();
        status = thresholdsCodec(&thresholds)->deserialize(input.mid(2));
        if (status == Status_Ok)
            m_record->setThresholds(thresholds);
    }
    if (status != Status_Ok)
        qWarning() << "harmonics group not read. Status:" << statusToString(status);
    return status;
}

} // namespace Vtl15
