#include "Vtl15CssR35msGroupMinMax_Entire.h"

#include "R35GroupBytes.h"
#include "R35GroupPart.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35ValueRange.h"
#include "Vtl15CssR35msValueRange_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupMinMax_Entire::Vtl15CssR35msGroupMinMax_Entire(Vtl15CmsR35GroupMinMax* record)
    : m_record(record)
{
}

Vtl15CssR35msGroupMinMax_Entire::~Vtl15CssR35msGroupMinMax_Entire() = default;

Status Vtl15CssR35msGroupMinMax_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return R35GroupPart::writePart(
        *m_record, [](const Vtl15CmsR35GroupMinMax& g) { return g.range(); },
        R35GroupPart::codecOf<Vtl15CssR35msValueRange_Entire>(), kSizeBytes, "min/max", output);
}

Status Vtl15CssR35msGroupMinMax_Entire::deserialize(const QByteArray& input)
{
    const Status status = R35GroupBytes::checkSize(input.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return R35GroupPart::readPart(
        *m_record, [](const Vtl15CmsR35GroupMinMax& g) { return g.range(); },
        [](Vtl15CmsR35GroupMinMax& g, const auto& part) { g.setRange(part); },
        R35GroupPart::codecOf<Vtl15CssR35msValueRange_Entire>(), kSizeBytes, "min/max", input);
}

} // namespace Vtl15
