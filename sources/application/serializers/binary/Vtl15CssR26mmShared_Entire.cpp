#include "Vtl15CssR26mmShared_Entire.h"

#include "R26FloatRows.h"

namespace Vtl15 {

Vtl15CssR26mmShared_Entire::Vtl15CssR26mmShared_Entire(Vtl15CmmR26Shared* record)
    : m_record(record)
{
}

Vtl15CssR26mmShared_Entire::~Vtl15CssR26mmShared_Entire() = default;

Status Vtl15CssR26mmShared_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return writeR26FloatRow(m_record->values(), output);
}

Status Vtl15CssR26mmShared_Entire::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QVector<float> row = m_record->values();
    const Status status = readR26FloatRow(row, input, R26RowLength::AtLeast);
    if (status == Status_Ok)
        m_record->setValues(row);
    return status;
}

} // namespace Vtl15
