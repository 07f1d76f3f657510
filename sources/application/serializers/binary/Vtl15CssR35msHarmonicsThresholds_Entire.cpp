#include "Vtl15CssR35msHarmonicsThresholds_Entire.h"

#include "R35GroupBytes.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35HarmonicsThresholds.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msHarmonicsThresholds_Entire::Vtl15CssR35msHarmonicsThresholds_Entire(
    Vtl15CmsR35HarmonicsThresholds* record)
    : Vtl15CssR35msHarmonicsThresholds_Entire(record, kSlotCount, R35GroupBytes::SlotFill::Exact)
{
}

Vtl15CssR35msHarmonicsThresholds_Entire::Vtl15CssR35msHarmonicsThresholds_Entire(
    Vtl15CmsR35HarmonicsThresholds* record, int slotCount, R35GroupBytes::SlotFill fill)
    : m_record(record)
    , m_slotCount(slotCount)
    , m_fill(fill)
{
}

Vtl15CssR35msHarmonicsThresholds_Entire::~Vtl15CssR35msHarmonicsThresholds_Entire() = default;

Status Vtl15CssR35msHarmonicsThresholds_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    QByteArray bytes;
    const Status status =
        R35GroupBytes::appendFloatSlots(bytes, m_record->values(), m_slotCount, m_fill);
    if (status != Status_Ok) {
        qWarning() << "harmonics thresholds not written. Status:" << statusToString(status);
        return status;
    }
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msHarmonicsThresholds_Entire::deserialize(const QByteArray& input)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    QVector<float> values = m_record->values();
    const Status status = R35GroupBytes::readFloatSlots(input, m_slotCount, values);
    if (status != Status_Ok) {
        qWarning() << "harmonics thresholds not read. Status:" << statusToString(status);
        return status;
    }
    m_record->setValues(values);
    return Status_Ok;
}

} // namespace Vtl15
