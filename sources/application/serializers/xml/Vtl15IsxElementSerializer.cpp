#include "Vtl15IsxElementSerializer.h"

#include "Vtl15XmlElements.h"

#include <QtXml/QDomDocument>

namespace Vtl15 {

Vtl15IsxElementSerializer::Vtl15IsxElementSerializer(QDomElement* parent)
    : m_parent(parent)
{
}

QByteArray Vtl15IsxElementSerializer::serialize()
{
    if (m_parent != nullptr && !m_parent->isNull()) {
        // Built in the parent's document, so it can be placed there without copying.
        QDomDocument owner = m_parent->ownerDocument();
        QDomElement element = owner.createElement(tagName());
        writeElement(element);
        m_parent->appendChild(element);
        return renderElement(element);
    }
    QDomDocument document;
    QDomElement element = document.createElement(tagName());
    document.appendChild(element);
    writeElement(element);
    return renderElement(element);
}

Status Vtl15IsxElementSerializer::deserialize(const QByteArray& text)
{
    QDomDocument document;
    QDomElement element;
    const Status status = requireTopElement(text, tagName(), document, &element);
    return status == Status_Ok ? readElement(element) : status;
}

} // namespace Vtl15
