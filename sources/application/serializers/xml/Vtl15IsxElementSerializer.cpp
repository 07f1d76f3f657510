#include "Vtl15IsxElementSerializer.h"

#include "Vtl15XmlElements.h"

#include <QtXml/QDomDocument>

namespace Vtl15 {
namespace {

// serialize() calls under way on this thread. A parent's codec writes each child through the
// child's codec, whose text it drops: the file's text is rendered once, by the outermost call.
thread_local int t_serializeDepth = 0;

class SerializeCall final
{
public:
    SerializeCall() { ++t_serializeDepth; }
    SerializeCall(const SerializeCall&) = delete;
    SerializeCall& operator=(const SerializeCall&) = delete;
    ~SerializeCall() { --t_serializeDepth; }

    // Called while another codec writes its element.
    bool isNested() const { return t_serializeDepth > 1; }
};

} // namespace

Vtl15IsxElementSerializer::Vtl15IsxElementSerializer(QDomElement* parent)
    : m_parent(parent)
{
}

QByteArray Vtl15IsxElementSerializer::serialize()
{
    const SerializeCall call;
    if (m_parent != nullptr && !m_parent->isNull()) {
        // Built in the parent's document, so it can be placed there without copying.
        QDomDocument owner = m_parent->ownerDocument();
        QDomElement element = owner.createElement(tagName());
        writeElement(element);
        m_parent->appendChild(element);
        // Rendering each subtree again at every level made writing a file several times slower.
        return call.isNested() ? QByteArray() : renderElement(element);
    }
    QDomDocument document;
    QDomElement element = document.createElement(tagName());
    document.appendChild(element);
    writeElement(element);
    return renderElement(element);
}

Status Vtl15IsxElementSerializer::copyTo(Vtl15IsxElementSerializer& reader)
{
    // The children write into this element and render nothing of their own.
    const SerializeCall call;
    QDomDocument document;
    QDomElement element = document.createElement(tagName());
    document.appendChild(element);
    writeElement(element);
    return reader.readElement(element);
}

Status Vtl15IsxElementSerializer::deserialize(const QByteArray& text)
{
    QDomDocument document;
    QDomElement element;
    const Status status = requireTopElement(text, tagName(), document, &element);
    return status == Status_Ok ? readElement(element) : status;
}

} // namespace Vtl15
