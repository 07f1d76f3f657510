#include "Vtl15CssR35msGroupEnergy_Entire.h"

#include "R35GroupBytes.h"
#include "R35GroupPart.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35EnergyThresholds.h"
#include "Vtl15CmsR35GroupEnergy.h"
#include "Vtl15CssR35msEnergyThresholds_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupEnergy_Entire::Vtl15CssR35msGroupEnergy_Entire(Vtl15CmsR35GroupEnergy* record)
    : m_record(record)
{
}

Vtl15CssR35msGroupEnergy_Entire::~Vtl15CssR35msGroupEnergy_Entire() = default;

Status Vtl15CssR35msGroupEnergy_Entire::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return R35GroupPart::write(*m_record,
                               R35GroupPart::codecOf<Vtl15CssR35msEnergyThresholds_Entire>(),
                               kSizeBytes, "energy", output);
}

Status Vtl15CssR35msGroupEnergy_Entire::deserialize(const QByteArray& input)
{
    const Status status = R35GroupBytes::checkSize(input.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return R35GroupPart::read(*m_record,
                              R35GroupPart::codecOf<Vtl15CssR35msEnergyThresholds_Entire>(),
                              kSizeBytes, "energy", input);
}

} // namespace Vtl15
