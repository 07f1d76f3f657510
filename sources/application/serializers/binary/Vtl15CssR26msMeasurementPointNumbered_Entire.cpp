#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"

#include "RecordGuard.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CssR26mgMeasurementPointNumber_Entire.h"
#include "Vtl15CssR26msMeasurementPoint_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
constexpr int kNumberSizeBytes = Vtl15CssR26mgMeasurementPointNumber_Entire::kSizeBytes;
static_assert(kNumberSizeBytes + Vtl15CssR26msMeasurementPoint_Entire::kSizeBytes
                  == Vtl15CssR26msMeasurementPointNumbered_Entire::kSizeBytes,
              "layout size");
} // namespace

Vtl15CssR26msMeasurementPointNumbered_Entire::Vtl15CssR26msMeasurementPointNumbered_Entire(
    Vtl15CmsR26MeasurementPointNumbered* record)
    : m_record(record)
{
}

Vtl15CssR26msMeasurementPointNumbered_Entire::~Vtl15CssR26msMeasurementPointNumbered_Entire() =
    default;

Status Vtl15CssR26msMeasurementPointNumbered_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Vtl15CmgMeasurementPointNumber number = m_record->pointNumber();
    QByteArray numberImage;
    Status status = Vtl15CssR26mgMeasurementPointNumber_Entire(&number).serialize(numberImage);
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26MeasurementPoint point = m_record->measurementPoint();
    QByteArray pointImage;
    status = Vtl15CssR26msMeasurementPoint_Entire(&point).serialize(pointImage);
    if (status != Status_Ok)
        return status;
    const QByteArray image = numberImage + pointImage;
    if (image.size() != kSizeBytes) {
        qWarning() << "Invalid argument size:" << image.size() << "Expecting:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msMeasurementPointNumbered_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes) {
        qWarning() << "invalid size:" << input.size() << "expected" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Vtl15CmgMeasurementPointNumber number;
    Status status = Vtl15CssR26mgMeasurementPointNumber_Entire(&number).deserialize(
        input.left(kNumberSizeBytes));
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26MeasurementPoint point;
    status = Vtl15CssR26msMeasurementPoint_Entire(&point).deserialize(input.mid(kNumberSizeBytes));
    if (status != Status_Ok)
        return status;
    m_record->setPointNumber(number);
    m_record->setMeasurementPoint(point);
    return Status_Ok;
}

} // namespace Vtl15
