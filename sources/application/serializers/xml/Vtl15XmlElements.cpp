#include "Vtl15XmlElements.h"

#include "Vtl15ValueTexts.h"
#include "XmlLogging.h"

#include <QtCore/QBuffer>
#include <QtCore/QDebug>
#include <QtCore/QStringList>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <QtXml/QDomNamedNodeMap>
#include <QtXml/QDomNodeList>
#include <QtXml/QXmlDefaultHandler>
#include <QtXml/QXmlSimpleReader>

namespace Vtl15 {

namespace {

// What the text says before its top element: whether it declares a document type, and the name
// of the top element when the scan gets that far (empty when it meets malformed text first).
// Only the prolog is scanned, a small part of what a parse costs.
struct Prolog
{
    bool documentType = false;
    QString topName;
};

Prolog scanProlog(const QByteArray& text)
{
    Prolog prolog;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            prolog.documentType = true;
            return prolog;
        }
        if (token == QXmlStreamReader::StartElement) {
            prolog.topName = reader.qualifiedName().toString();
            return prolog;
        }
        if (token == QXmlStreamReader::Invalid)
            return prolog;
    }
    return prolog;
}

// Keeps the name of the top element and nothing else.
class TopElementName final : public QXmlDefaultHandler
{
public:
    bool startElement(const QString&, const QString&, const QString& qualifiedName,
                      const QXmlAttributes&) override
    {
        if (m_name.isNull())
            m_name = qualifiedName;
        return true;
    }
    const QString& name() const { return m_name; }

private:
    QString m_name;
};

// Whether the parser QDomDocument::setContent uses, set up as it sets it up (no namespace
// processing, qualified names kept, whitespace-only text not reported), accepts the text with a
// top element named tag. Nothing of the tree is built: the check costs a fraction of the parse
// and refuses exactly the malformed text the parse would refuse, so most damaged text never
// reaches it. QDomDocument in this Qt version builds its tree through this very parser (the
// stream reader is stricter: it refuses control characters the files may hold), so the
// deprecated class is used on purpose.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
bool parserAccepts(const QByteArray& text, const QString& tag)
{
    QXmlInputSource source;
    source.setData(text);
    QXmlSimpleReader reader;
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespaces"), false);
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespace-prefixes"), true);
    reader.setFeature(
        QStringLiteral("http://trolltech.com/xml/features/report-whitespace-only-CharData"), false);
    TopElementName top;
    reader.setContentHandler(&top);
    return reader.parse(&source) && top.name() == tag;
}
QT_WARNING_POP

// Whether the text would parse into a document with the top element tag, as far as it can be
// told without building the tree. A document type declaration is refused with a warning of its
// own (the norm files are refused alike).
bool mayHoldTopElement(const QByteArray& text, const QString& tag, bool* declarationRefused)
{
    const Prolog prolog = scanProlog(text);
    *declarationRefused = prolog.documentType;
    if (prolog.documentType) {
        qWarning() << "document type declaration refused"
                   << "status:" << statusToString(Status_ReadError);
        return false;
    }
    // A top element of another name is another kind of file, however the rest of it reads.
    if (!prolog.topName.isEmpty() && prolog.topName != tag)
        return false;
    return parserAccepts(text, tag);
}

// Parses text into document when it may hold the top element tag; text that is not well-formed
// XML under that element fails silently. Both leave the document empty.
bool parseSettingsText(const QByteArray& text, const QString& tag, QDomDocument& document,
                       bool* declarationRefused)
{
    return mayHoldTopElement(text, tag, declarationRefused) && document.setContent(text);
}

QDomElement topOf(const QDomDocument& document, const QString& tag)
{
    const QDomElement top = document.documentElement();
    if (top.isNull() || top.tagName() != tag)
        return QDomElement();
    return top;
}

} // namespace

QDomElement topElementNamed(const QByteArray& text, const QString& tag, QDomDocument& document)
{
    bool declarationRefused = false;
    if (!parseSettingsText(text, tag, document, &declarationRefused))
        return QDomElement();
    return topOf(document, tag);
}

bool isDocumentNamed(const QByteArray& text, const QString& tag)
{
    bool declarationRefused = false;
    return mayHoldTopElement(text, tag, &declarationRefused);
}

Status requireTopElement(const QByteArray& text, const QString& tag, QDomDocument& document,
                         QDomElement* found)
{
    *found = QDomElement();
    bool declarationRefused = false;
    if (parseSettingsText(text, tag, document, &declarationRefused))
        *found = topOf(document, tag);
    if (declarationRefused)
        return Status_ReadError;
    if (found->isNull()) {
        qWarning() << "settings element not found:" << tag
                   << "status:" << statusToString(Status_ReadError);
        return Status_ReadError;
    }
    return Status_Ok;
}

QList<QDomElement> descendantsNamed(const QDomElement& root, const QString& tag)
{
    QList<QDomElement> found;
    const QDomNodeList nodes = root.elementsByTagName(tag);
    found.reserve(nodes.size());
    for (int i = 0; i < nodes.size(); ++i)
        found << nodes.at(i).toElement();
    return found;
}

Status singleDescendant(const QDomElement& root, const QString& tag, const char* message,
                        QDomElement* found)
{
    const QList<QDomElement> matches = descendantsNamed(root, tag);
    if (matches.size() != 1) {
        qWarning() << message << tag << "count:" << matches.size()
                   << "status:" << statusToString(Status_ReadError);
        *found = QDomElement();
        return Status_ReadError;
    }
    *found = matches.first();
    return Status_Ok;
}

Status optionalDescendant(const QDomElement& root, const QString& tag, const char* message,
                          QDomElement* found)
{
    const QList<QDomElement> matches = descendantsNamed(root, tag);
    *found = QDomElement();
    if (matches.isEmpty()) {
        qCDebug(lcSerializersXml) << message << tag;
        return Status_Ok;
    }
    if (matches.size() > 1) {
        qWarning() << message << tag << "count:" << matches.size()
                   << "left unchanged:" << elementPath(root) + QLatin1Char('/') + tag
                   << "status:" << statusToString(Status_PartiallyRead);
        return Status_PartiallyRead;
    }
    *found = matches.first();
    return Status_Ok;
}

bool isTakenOver(Status status)
{
    return status == Status_Ok || status == Status_PartiallyRead;
}

Status combinedRead(Status first, Status second)
{
    if (!isTakenOver(first))
        return first;
    if (!isTakenOver(second))
        return second;
    return first == Status_Ok ? second : first;
}

QString elementPath(const QDomElement& element)
{
    QStringList parts;
    for (QDomElement current = element; !current.isNull();
         current = current.parentNode().toElement()) {
        const QString tag = current.tagName();
        const QDomNode parent = current.parentNode();
        int position = 0;
        int count = 0;
        for (QDomElement sibling = parent.firstChildElement(tag); !sibling.isNull();
             sibling = sibling.nextSiblingElement(tag)) {
            ++count;
            if (sibling == current)
                position = count;
        }
        parts.prepend(count > 1 ? QStringLiteral("%1[%2]").arg(tag).arg(position) : tag);
    }
    return parts.join(QLatin1Char('/'));
}

Status partDescendant(const QDomElement& root, const QString& tag, const char* message,
                      QDomElement* found)
{
    const QList<QDomElement> matches = descendantsNamed(root, tag);
    *found = QDomElement();
    if (matches.size() != 1) {
        qWarning() << message << tag << "count:" << matches.size()
                   << "left unchanged:" << elementPath(root) + QLatin1Char('/') + tag
                   << "status:" << statusToString(Status_PartiallyRead);
        return Status_PartiallyRead;
    }
    *found = matches.first();
    return Status_Ok;
}

namespace {

// The DOM keeps attributes in a hash, whose order changes from run to run; files are written
// with the attributes sorted by name, so that the same settings always give the same bytes.
void writeNode(QXmlStreamWriter& writer, const QDomNode& node)
{
    if (node.isText() || node.isCDATASection()) {
        writer.writeCharacters(node.nodeValue());
        return;
    }
    if (!node.isElement())
        return;
    const QDomElement element = node.toElement();
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList names;
    for (int i = 0; i < attributes.count(); ++i)
        names << attributes.item(i).nodeName();
    names.sort();
    if (element.hasChildNodes())
        writer.writeStartElement(element.tagName());
    else
        writer.writeEmptyElement(element.tagName());
    for (const QString& name : names)
        writer.writeAttribute(name, element.attribute(name));
    if (!element.hasChildNodes())
        return;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        writeNode(writer, child);
    writer.writeEndElement();
}

} // namespace

QByteArray renderElement(const QDomElement& element)
{
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(kXmlIndentSpaces);
    writeNode(writer, element);
    // Closes an element without children, which the writer leaves open until the next token.
    writer.writeEndDocument();
    buffer.close();
    // The writer starts an element on a fresh line even when nothing comes before it.
    if (text.startsWith('\n'))
        text.remove(0, 1);
    while (text.endsWith("\n\n"))
        text.chop(1);
    if (!text.endsWith('\n'))
        text.append('\n');
    return text;
}

void setTextAttribute(QDomElement& element, const QString& name, const QString& value)
{
    element.setAttribute(name, value);
}

namespace {

// Characters XML 1.0 allows in a document.
bool isXmlCharacter(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

QString xmlCarriedText(const QString& text)
{
    // Most texts hold nothing to drop: they are returned as they are, without a copy.
    bool plain = true;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c.isSurrogate() || !isXmlCharacter(u)) {
            plain = false;
            break;
        }
    }
    if (plain)
        return text;
    QString carried;
    carried.reserve(text.size());
    const QVector<uint> characters = text.toUcs4();
    for (const uint c : characters) {
        if (isXmlCharacter(c))
            carried += QString::fromUcs4(&c, 1);
    }
    return carried;
}

QString textAttribute(const QDomElement& element, const QString& name)
{
    return xmlCarriedText(element.attribute(name));
}

quint32 unsignedAttributeOrZero(const QDomElement& element, const QString& name, quint32 maximum)
{
    const quint32 value = textToUInt(textAttribute(element, name));
    return value <= maximum ? value : 0;
}

} // namespace Vtl15
