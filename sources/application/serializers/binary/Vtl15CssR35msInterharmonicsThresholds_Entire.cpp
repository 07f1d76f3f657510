#include "Vtl15CssR35msInterharmonicsThresholds_Entire.h"

#include "R35GroupBytes.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35InterharmonicsThresholds.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msInterharmonicsThresholds_Entire::Vtl15CssR35msInterharmonicsThresholds_Entire(
    Vtl15CmsR35InterharmonicsThresholds* record)
    : Vtl15CssR35msInterharmonicsThresholds_Entire(record, kSlotCount,
                                                   R35GroupBytes::SlotFill::Exact)
{
}

Vtl15CssR35msInterharmonicsThresholds_Entire::Vtl15CssR35msInterharmonicsThresholds_Entire(
    Vtl15CmsR35InterharmonicsThresholds* record, int slotCount, R35GroupBytes::SlotFill fill)
    : m_record(record)
    , m_slotCount(slotCount)
    , m_fill(fill)
{
}

Vtl15CssR35msInterharmonicsThresholds_Entire::~Vtl15CssR35msInterharmonicsThresholds_Entire() =
    default;

Status Vtl15CssR35msInterharmonicsThresholds_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    QByteArray bytes;
    const Status status =
        R35GroupBytes::appendFloatSlots(bytes, m_record->values(), m_slotCount, m_fill);
    if (status != Status_Ok) {
        qWarning() << "interharmonics thresholds not written. Status:" << statusToString(status);
        return status;
    }
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msInterharmonicsThresholds_Entire::deserialize(const QByteArray& input)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    QVector<float> values = m_record->values();
    const Status status = R35GroupBytes::readFloatSlots(input, m_slotCount, values);
    if (status != Status_Ok) {
        qWarning() << "interharmonics thresholds not read. Status:" << statusToString(status);
        return status;
    }
    m_record->setValues(values);
    return Status_Ok;
}

} // namespace Vtl15
