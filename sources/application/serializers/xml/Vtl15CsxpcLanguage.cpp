/*
 * Stores one country as a text attribute and turns that text back into a country on reading. The
 * two conversion functions must stay a matching pair.
 */
#include "Vtl15CsxpcLanguage.h"

#include "ConfigurationTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpcLanguage.h"

namespace Vtl15 {

Vtl15CsxpcLanguage::Vtl15CsxpcLanguage(Vtl15CpcLanguage* language, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_language(language)
{
}

QString Vtl15CsxpcLanguage::tagName() const
{
    return QStringLiteral("Language");
}

void Vtl15CsxpcLanguage::writeElement(QDomElement& element)
{
    setTextAttribute(element, QLatin1String(Vtl15CpcLanguage::kKeyCountry),
                     languageCountryToText(m_language->country()));
}

Status Vtl15CsxpcLanguage::readElement(const QDomElement& element)
{
    // The setter runs whether or not the attribute is there, so reading replaces the country
    // rather than keeping it.
    m_language->setCountry(textToLanguageCountry(
        textAttribute(element, QLatin1String(Vtl15CpcLanguage::kKeyCountry))));
    return Status_Ok;
}

} // namespace Vtl15
