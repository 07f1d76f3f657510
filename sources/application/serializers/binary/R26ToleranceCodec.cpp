/*
 * Binds a tolerance record to a field table and forwards both directions to the tolerance image
 * functions, after checking that there is a record to work on.
 */
#include "R26ToleranceCodec.h"

#include "RecordGuard.h"
#include "Vtl15CmsR26Tolerance.h"

#include <QtCore/QDebug>

namespace Vtl15 {

R26ToleranceCodec::R26ToleranceCodec(Vtl15CmsR26Tolerance* record, const R26ToleranceField* fields,
                                     int count)
    : m_record(record)
    , m_fields(fields)
    , m_count(count)
{
}

R26ToleranceCodec::~R26ToleranceCodec() = default;

Status R26ToleranceCodec::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return writeR26Tolerance(m_fields, m_count, *m_record, output);
}

Status R26ToleranceCodec::deserialize(const QByteArray& input)
{
    // The length is judged before the record, so a wrong length reports Status_SizeInvalid even
    // without a record. Three fields need 6 bytes.
    if (input.size() != m_count * kR26Float16SizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return readR26Tolerance(m_fields, m_count, input, *m_record);
}

} // namespace Vtl15
