#include "Vtl15CssR26msMinMax_EventHarmonicsBaseMax.h"

#include "R26MinMaxImages.h"
#include "RecordGuard.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26MinMax.h"
#include "Vtl15CssR26msGroup_EventHarmonicsBase.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
constexpr R26MinMaxLayout kLayout{r26GroupWordCodec<Vtl15CssR26msGroup_EventHarmonicsBase>(), true,
                                  R26MinimumOnRead::Zero};
static_assert(r26MinMaxSizeBytes(kLayout) == Vtl15CssR26msMinMax_EventHarmonicsBaseMax::kSizeBytes,
              "layout size");
} // namespace

Vtl15CssR26msMinMax_EventHarmonicsBaseMax::Vtl15CssR26msMinMax_EventHarmonicsBaseMax(
    Vtl15CmsR26MinMax* record)
    : m_record(record)
{
}

Vtl15CssR26msMinMax_EventHarmonicsBaseMax::~Vtl15CssR26msMinMax_EventHarmonicsBaseMax() = default;

Status Vtl15CssR26msMinMax_EventHarmonicsBaseMax::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return writeR26MinMax(kLayout, *m_record, output);
}

Status Vtl15CssR26msMinMax_EventHarmonicsBaseMax::deserialize(const QByteArray& input)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return readR26MinMax(kLayout, input, *m_record);
}

} // namespace Vtl15
