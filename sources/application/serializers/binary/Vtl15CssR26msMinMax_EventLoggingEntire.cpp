#include "Vtl15CssR26msMinMax_EventLoggingEntire.h"

#include "R26MinMaxImages.h"
#include "RecordGuard.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26MinMax.h"
#include "Vtl15CssR26msGroup_EventLogging.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
constexpr R26MinMaxLayout kLayout{r26GroupWordCodec<Vtl15CssR26msGroup_EventLogging>(), false,
                                  R26MinimumOnRead::AsRead};
static_assert(r26MinMaxSizeBytes(kLayout) == Vtl15CssR26msMinMax_EventLoggingEntire::kSizeBytes,
              "layout size");
} // namespace

Vtl15CssR26msMinMax_EventLoggingEntire::Vtl15CssR26msMinMax_EventLoggingEntire(
    Vtl15CmsR26MinMax* record)
    : m_record(record)
{
}

Vtl15CssR26msMinMax_EventLoggingEntire::~Vtl15CssR26msMinMax_EventLoggingEntire() = default;

Status Vtl15CssR26msMinMax_EventLoggingEntire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return writeR26MinMax(kLayout, *m_record, output);
}

Status Vtl15CssR26msMinMax_EventLoggingEntire::deserialize(const QByteArray& input)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return readR26MinMax(kLayout, input, *m_record);
}

} // namespace Vtl15
