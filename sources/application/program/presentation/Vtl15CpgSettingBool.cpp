#include "Vtl15CpgSettingBool.h"

namespace Vtl15 {

Vtl15CpgSettingBool::Vtl15CpgSettingBool(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpgSettingBool::Vtl15CpgSettingBool(bool value, QObject* parent)
    : Vtl15Ipg(parent)
    , m_value(value)
{
}

Vtl15CpgSettingBool::Vtl15CpgSettingBool(const Vtl15CpgSettingBool& other)
    : Vtl15Ipg(other)
    , m_value(other.m_value)
{
}

Vtl15CpgSettingBool& Vtl15CpgSettingBool::operator=(const Vtl15CpgSettingBool& other)
{
    m_value = other.m_value;
    return *this;
}

void Vtl15CpgSettingBool::setValue(bool value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit signalDataChanged();
}

} // namespace Vtl15
