#include "Vtl15CssR35msTransducer_Entire.h"

#include "RecordGuard.h"
#include "Vtl15CmsR35Transducer.h"
#include "Vtl15CssmgFloat.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msTransducer_Entire::Vtl15CssR35msTransducer_Entire(Vtl15CmsR35Transducer* record)
    : m_record(record)
{
}

Vtl15CssR35msTransducer_Entire::~Vtl15CssR35msTransducer_Entire() = default;

Status Vtl15CssR35msTransducer_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    float primary = m_record->primary();
    float secondary = m_record->secondary();
    QByteArray bytes;
    Status status = Vtl15CssmgFloat(&primary).appendTo(bytes);
    if (status == Status_Ok)
        status = Vtl15CssmgFloat(&secondary).appendTo(bytes);
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msTransducer_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    float primary = 0.0f;
    Status status = Vtl15CssmgFloat(&primary).deserialize(input.left(4));
    if (status != Status_Ok)
        return status;
    m_record->setPrimary(primary);
    float secondary = 0.0f;
    status = Vtl15CssmgFloat(&secondary).deserialize(input.mid(4, 4));
    if (status != Status_Ok)
        return status;
    m_record->setSecondary(secondary);
    return Status_Ok;
}

} // namespace Vtl15
