#include "Vtl15CssR26msHarmonics_Entire.h"

#include "R26GroupWords.h"
#include "RecordGuard.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26Harmonics.h"
#include "Vtl15CssR26msGroup_EventHarmonicsBaseThreshold.h"
#include "Vtl15CssmgVectorFloat.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
constexpr int kThresholdCount = Vtl15CmsR26Harmonics::kThresholdCount;
static_assert(kR26GroupWordSizeBytes + kThresholdCount * Vtl15CssmgVectorFloat::kItemSizeBytes
                  == Vtl15CssR26msHarmonics_Entire::kSizeBytes,
              "layout size");
} // namespace

Vtl15CssR26msHarmonics_Entire::Vtl15CssR26msHarmonics_Entire(Vtl15CmsR26Harmonics* record)
    : m_record(record)
{
}

Vtl15CssR26msHarmonics_Entire::~Vtl15CssR26msHarmonics_Entire() = default;

Status Vtl15CssR26msHarmonics_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    QVector<float> thresholds = m_record->thresholds();
    if (thresholds.size() != kThresholdCount) {
        qWarning() << "invalid size:" << thresholds.size() << "expected:" << kThresholdCount;
        return Status_ArgumentInvalid;
    }
    Vtl15CmsR26Group group = m_record->group();
    QByteArray image;
    Status status = Vtl15CssR26msGroup_EventHarmonicsBaseThreshold(&group).serialize(image);
    if (status != Status_Ok)
        return status;
    QByteArray values;
    status = Vtl15CssmgVectorFloat(&thresholds, kThresholdCount).serialize(values);
    if (status != Status_Ok)
        return status;
    output = image + values;
    return Status_Ok;
}

Status Vtl15CssR26msHarmonics_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Vtl15CmsR26Group group;
    Status status = Vtl15CssR26msGroup_EventHarmonicsBaseThreshold(&group).deserialize(
        input.left(kR26GroupWordSizeBytes));
    if (status != Status_Ok)
        return status;
    QVector<float> thresholds(kThresholdCount, 0.0f);
    status = Vtl15CssmgVectorFloat(&thresholds, kThresholdCount)
                 .deserialize(input.mid(kR26GroupWordSizeBytes));
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26Harmonics read = *m_record;
    read.setGroup(group);
    read.setThresholds(thresholds);
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
