#include "Vtl15CsxmgVector.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>
#include <QtXml/QDomDocument>

namespace Vtl15 {
namespace {

const QString kItem = QStringLiteral("Item");
const QString kValue = QStringLiteral("value");

// Indentation of the vector's own returned text, in spaces per level.
constexpr int kVectorTextIndentSpaces = 4;

void warnSize(quint32 expected, qint64 found)
{
    qWarning() << "incorrect vector size" << expected << "!=" << found
               << "status:" << statusToString(Status_SizeInvalid);
}

} // namespace

Vtl15CsxmgVector::Vtl15CsxmgVector(QVector<float>* values, quint32 expectedCount,
                                   QDomElement* parent)
    : m_values(values)
    , m_expectedCount(expectedCount)
    , m_parent(parent)
{
}

QString Vtl15CsxmgVector::tagName() const
{
    return QStringLiteral("Vector");
}

QByteArray Vtl15CsxmgVector::serialize()
{
    if (qint64(m_values->size()) != qint64(m_expectedCount)) {
        warnSize(m_expectedCount, m_values->size());
        return QByteArray();
    }
    QDomDocument own;
    const bool placed = m_parent != nullptr && !m_parent->isNull();
    QDomDocument document = placed ? m_parent->ownerDocument() : own;
    QDomElement element = document.createElement(tagName());
    // Float texts need no escaping, so the vector's own text is written out directly.
    const QString indent(kVectorTextIndentSpaces, QLatin1Char(' '));
    QString text = QLatin1Char('<') + tagName() + (m_values->isEmpty() ? "/>\n" : ">\n");
    for (const float value : *m_values) {
        QDomElement item = document.createElement(kItem);
        const QString valueText = floatToText(value);
        setTextAttribute(item, kValue, valueText);
        element.appendChild(item);
        text += indent + QLatin1Char('<') + kItem + QLatin1Char(' ') + kValue + "=\"" + valueText
            + "\"/>\n";
    }
    if (!m_values->isEmpty())
        text += "</" + tagName() + ">\n";
    if (placed)
        m_parent->appendChild(element);
    return text.toUtf8();
}

Status Vtl15CsxmgVector::deserialize(const QByteArray& text)
{
    QDomDocument document;
    QDomElement element;
    const Status status = requireTopElement(text, tagName(), document, &element);
    return status == Status_Ok ? readElement(element) : status;
}

Status Vtl15CsxmgVector::readElement(const QDomElement& element)
{
    const QList<QDomElement> items = descendantsNamed(element, kItem);
    if (qint64(items.size()) != qint64(m_expectedCount)) {
        warnSize(m_expectedCount, items.size());
        return Status_SizeInvalid;
    }
    QVector<float> values;
    values.reserve(items.size());
    for (const QDomElement& item : items)
        values << textToFloat(textAttribute(item, kValue));
    *m_values = values;
    return Status_Ok;
}

} // namespace Vtl15
