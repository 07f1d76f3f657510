/*
 * Checks the arguments and leaves the layout to shared group-and-wires templates, which receive
 * the codec of one value range and the record's accessor for it. The length is tested before the
 * record, so a wrong length is reported even without a record.
 */
#include "Vtl15CssR26msCurrent_Entire.h"

#include "R26WirePartsImage.h"
#include "RecordGuard.h"
#include "Vtl15CmsR26Current.h"
#include "Vtl15CmsR26ValueRange.h"
#include "Vtl15CssR26msValueRange_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR26msCurrent_Entire::Vtl15CssR26msCurrent_Entire(Vtl15CmsR26Current* record)
    : m_record(record)
{
}

Vtl15CssR26msCurrent_Entire::~Vtl15CssR26msCurrent_Entire() = default;

Status Vtl15CssR26msCurrent_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    // The codec type and the getter must match the codec type and the setter used in deserialize,
    // or ranges would not read back.
    return writeR26GroupAndWires<Vtl15CssR26msValueRange_Entire>(
        *m_record, &Vtl15CmsR26Current::range, output);
}

Status Vtl15CssR26msCurrent_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return readR26GroupAndWires<Vtl15CssR26msValueRange_Entire>(input, *m_record,
                                                                &Vtl15CmsR26Current::setRange);
}

} // namespace Vtl15
