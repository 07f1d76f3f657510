#include "Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire.h"

#include "R26MinMaxImages.h"
#include "RecordGuard.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26MinMax.h"
#include "Vtl15CssR26msGroup_CurrentAndThresholdLogging.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
constexpr R26MinMaxLayout kLayout{
    r26GroupWordCodec<Vtl15CssR26msGroup_CurrentAndThresholdLogging>(), false,
    R26MinimumOnRead::AsRead};
static_assert(r26MinMaxSizeBytes(kLayout)
                  == Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire::kSizeBytes,
              "layout size");
} // namespace

Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire::
    Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire(Vtl15CmsR26MinMax* record)
    : m_record(record)
{
}

Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire::
    ~Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire() = default;

Status Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return writeR26MinMax(kLayout, *m_record, output);
}

Status Vtl15CssR26msMinMax_CurrentAndThresholdLoggingEntire::deserialize(const QByteArray& input)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return readR26MinMax(kLayout, input, *m_record);
}

} // namespace Vtl15
