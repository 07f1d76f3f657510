#pragma once

#include "ISerializer.h"

#include <QtXml/QDomElement>

namespace Vtl15 {

// Base of the settings codecs that build and read a DOM element: serialize and deserialize do
// the document, parent and text work, the codec writes and reads its own element. Parents hand
// their children the parsed child element through readElement instead of re-rendered text.
class Vtl15IsxElementSerializer : public ISerializer
{
public:
    // parent is not owned and may be null (a root codec).
    explicit Vtl15IsxElementSerializer(QDomElement* parent);
    ~Vtl15IsxElementSerializer() override = default;

    QDomElement* parentElement() const { return m_parent; }
    void setParentElement(QDomElement* parent) { m_parent = parent; }

    // As the interface says, except that a codec with a parent element called while another
    // codec writes its element (a parent writing its children) answers an empty text: the
    // element is in the parent, whose text holds it.
    QByteArray serialize() final;
    // Refuses (Status_ReadError, logged) text that is not XML or whose top element is not ours.
    Status deserialize(const QByteArray& text) override;

    // Reads the bound object from an element named tagName(). Status_PartiallyRead: read except
    // for the parts the warnings name, which kept their values; on any other status but
    // Status_Ok the bound object is unchanged.
    virtual Status readElement(const QDomElement& element) = 0;
    // What deserialize(serialize()) would give reader, whose codec is of the same element:
    // the element this codec writes is read by reader as it is, not rendered and parsed again.
    Status copyTo(Vtl15IsxElementSerializer& reader);

protected:
    // Sets the attributes of the codec's element and writes its children under it.
    virtual void writeElement(QDomElement& element) = 0;

private:
    QDomElement* m_parent = nullptr;
};

} // namespace Vtl15
