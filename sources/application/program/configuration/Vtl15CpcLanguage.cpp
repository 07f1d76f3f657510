/*
 * Holds the chosen country. The setter stores a different country before it signals, so a directly
 * connected slot reads the new value.
 */
#include "Vtl15CpcLanguage.h"

namespace Vtl15 {

Vtl15CpcLanguage::Vtl15CpcLanguage(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpcLanguage& Vtl15CpcLanguage::operator=(const Vtl15CpcLanguage& other)
{
    m_country = other.m_country;
    return *this;
}

void Vtl15CpcLanguage::setCountry(QLocale::Country country)
{
    if (country == m_country)
        return;
    m_country = country;
    emit signalConfigChanged();
}

} // namespace Vtl15
