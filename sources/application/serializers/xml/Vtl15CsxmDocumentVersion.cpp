#include "Vtl15CsxmDocumentVersion.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

namespace Vtl15 {

Vtl15CsxmDocumentVersion::Vtl15CsxmDocumentVersion(QDomElement* parent, int version)
    : Vtl15IsxElementSerializer(parent)
    , m_version(version)
{
}

QString Vtl15CsxmDocumentVersion::tagName() const
{
    return QStringLiteral("DocumentVersion");
}

void Vtl15CsxmDocumentVersion::writeElement(QDomElement& element)
{
    setTextAttribute(element, m_attribute, documentVersionToText(m_version));
}

Status Vtl15CsxmDocumentVersion::readElement(const QDomElement& element)
{
    m_readVersion = textToDocumentVersion(textAttribute(element, m_attribute));
    return Status_Ok;
}

} // namespace Vtl15
