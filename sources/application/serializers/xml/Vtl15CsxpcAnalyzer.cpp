/*
 * Carries the analyzer type as plain text between its configuration group and one attribute.
 */
#include "Vtl15CsxpcAnalyzer.h"

#include "Vtl15XmlElements.h"

#include "Vtl15CpcAnalyzer.h"

namespace Vtl15 {

Vtl15CsxpcAnalyzer::Vtl15CsxpcAnalyzer(Vtl15CpcAnalyzer* analyzer, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_analyzer(analyzer)
{
}

QString Vtl15CsxpcAnalyzer::tagName() const
{
    return QStringLiteral("Analyzer");
}

void Vtl15CsxpcAnalyzer::writeElement(QDomElement& element)
{
    setTextAttribute(element, QLatin1String(Vtl15CpcAnalyzer::kKeyType), m_analyzer->type());
}

Status Vtl15CsxpcAnalyzer::readElement(const QDomElement& element)
{
    // The text is not compared with any list of known types here; it reaches the group as it
    // stands in the file.
    m_analyzer->setType(textAttribute(element, QLatin1String(Vtl15CpcAnalyzer::kKeyType)));
    return Status_Ok;
}

} // namespace Vtl15
