#pragma once

#include "R26FloatRows.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of one block of R26 live values kept as a float row by its record (values/setValues):
// the floats in block order, 4 bytes each. The record changes only when a read succeeds.
template <typename Record, R26RowLength length>
class R26FloatRowCodec : public Vtl15IssR26Serializer
{
public:
    // record must outlive the codec.
    explicit R26FloatRowCodec(Record* record)
        : m_record(record)
    {
    }

    Status serialize(QByteArray& output) override
    {
        if (m_record == nullptr)
            return Status_ArgumentInvalid;
        return writeR26FloatRow(m_record->values(), output);
    }

    Status deserialize(const QByteArray& input) override
    {
        if (m_record == nullptr)
            return Status_ArgumentInvalid;
        QVector<float> row = m_record->values();
        const Status status = readR26FloatRow(row, input, length);
        if (status == Status_Ok)
            m_record->setValues(row);
        return status;
    }

private:
    Record* m_record = nullptr;
};

} // namespace Vtl15
