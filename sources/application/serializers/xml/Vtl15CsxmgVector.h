#pragma once

#include "ISerializer.h"

#include <QtCore/QVector>
#include <QtXml/QDomElement>

namespace Vtl15 {

// Codec of "Vector": a list of floats of a length fixed by its owner, one "Item" with "value"
// per float. A list of another length is refused in both directions, so a short or long list in
// a file is never read past its end nor into a table of the wrong size.
class Vtl15CsxmgVector final : public ISerializer
{
public:
    // values and parent are not owned; parent may be null (a root codec).
    Vtl15CsxmgVector(QVector<float>* values, quint32 expectedCount, QDomElement* parent);
    ~Vtl15CsxmgVector() override = default;

    QString tagName() const override;
    // A vector whose length is not the expected one writes nothing (warning "incorrect vector
    // size") and answers an empty text. The answered text is indented by four spaces per level;
    // placed under a parent, the element takes the file's indentation.
    QByteArray serialize() override;
    // Refuses text that is not XML or whose top element is not "Vector" (Status_ReadError).
    Status deserialize(const QByteArray& text) override;
    // A number of "Item" elements other than the expected one leaves the vector unchanged
    // (warning "incorrect vector size", Status_SizeInvalid); otherwise the vector becomes the
    // items' values in document order, an absent or unreadable value reading as 0.
    Status readElement(const QDomElement& element);

    QDomElement* parentElement() const { return m_parent; }
    void setParentElement(QDomElement* parent) { m_parent = parent; }

private:
    QVector<float>* m_values = nullptr;
    quint32 m_expectedCount = 0;
    QDomElement* m_parent = nullptr;
};

} // namespace Vtl15
