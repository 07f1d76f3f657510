#include "Vtl15CssR35msGroupEnergy_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmsR35GroupEnergy.h"
#include "Vtl15CssR35msEnergyThresholds_Entire.h"
#include "Vtl15CmsR35EnergyThresholds.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35msGroupEnergy_Entire::Vtl15CssR35msGroupEnergy_Entire(Vtl15CmsR35GroupEnergy* record)
    : m_record(record)
{ }

Vtl15CssR35msGroupEnergy_Entire::~Vtl15CssR35msGroupEnergy_Entire() = default;

Status Vtl15CssR35msGroupEnergy_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    QByteArray bytes;
    Status status = R35GroupBytes::appendConfig(bytes, *m_record);
    if (status == Status_Ok) {
        Vtl15CmsR35EnergyThresholds field = m_record->thresholds();
        status = Vtl15CssR35msEnergyThresholds_Entire(&field).serialize(bytes);
    }
    if (status != Status_Ok)
        return status;
    status = R35GroupBytes::checkSize(bytes.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    output.append(bytes);
    return Status_Ok;
}

Status Vtl15CssR35msGroupEnergy_Entire::deserialize(const QByteArray& input)
{
    Status status = R35GroupBytes::checkSize(input.size(), kSizeBytes);
    if (status != Status_Ok)
        return status;
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    status = R35GroupBytes::readConfig(input, *m_record);
    if (status == Status_Ok) {
        Vtl15CmsR35EnergyThresholds field = m_record->thresholds();
        status = Vtl15CssR35msEnergyThresholds_Entire(&field).deserialize(input.mid(2, 8));
        if (status == Status_Ok)
            m_record->setThresholds(field);
    }
    return status;
}

} // namespace Vtl15
