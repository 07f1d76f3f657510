#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

namespace Vtl15 {

// Shared finding, counting and rendering of elements for the XML settings codecs.

// Indentation of rendered settings files, in spaces per level.
constexpr int kXmlIndentSpaces = 1;

// Parses text and answers its top element when it is named tag; a null element otherwise (text
// that is not well-formed XML included). A text with a document type declaration is not parsed
// at all (warning "document type declaration refused"): no settings file has one, and its
// entities would be expanded into the values read. The document keeps the parsed tree alive.
QDomElement topElementNamed(const QByteArray& text, const QString& tag, QDomDocument& document);

// Whether topElementNamed would find the top element tag in text, told by the same parser
// without building the tree (a fraction of the cost). A document type declaration gives false
// with the same warning.
bool isDocumentNamed(const QByteArray& text, const QString& tag);

// Parses text and finds its top element as topElementNamed does; without one (a document type
// declaration included) answers Status_ReadError with a null element, and logs the warning
// "settings element not found:" with the tag and the status unless the declaration was refused.
Status requireTopElement(const QByteArray& text, const QString& tag, QDomDocument& document,
                         QDomElement* found);

// Every element named tag below root, at any depth, in document order.
QList<QDomElement> descendantsNamed(const QDomElement& root, const QString& tag);

// The one element named tag below root. When there is not exactly one, logs the warning message
// with the tag, the count found and the status, and answers Status_ReadError with a null element.
Status singleDescendant(const QDomElement& root, const QString& tag, const char* message,
                        QDomElement* found);

// The element named tag below root where a file may leave it out: none logs the message with the
// tag at debug level and answers Status_Ok with a null element; several log the warning message
// with the tag and the path of the part left unchanged, and answer Status_PartiallyRead with a
// null element.
Status optionalDescendant(const QDomElement& root, const QString& tag, const char* message,
                          QDomElement* found);

// The element with its subtree as UTF-8 text, one-space indentation, no XML declaration.
QByteArray renderElement(const QDomElement& element);

// The text without the characters an XML 1.0 document cannot carry (the control characters but
// tab, line feed and carriage return, U+FFFE, U+FFFF and halves of surrogate pairs), which the
// writer would drop; a null text stays null.
QString xmlCarriedText(const QString& text);
// Attributes of settings elements: set from a text, or read as the empty text when absent. A
// value is read as the file can carry it (xmlCarriedText), so that what is read writes back and
// reads again as itself: the parser lets through characters the writer drops.
void setTextAttribute(QDomElement& element, const QString& name, const QString& value);
QString textAttribute(const QDomElement& element, const QString& name);

// An unsigned attribute for a field of at most maximum, read as textToUInt does, where a number
// above the maximum does not read either: absent, empty, signed, not digits, beyond 32 bits or
// beyond maximum, it reads as 0, and the element is read all the same.
quint32 unsignedAttributeOrZero(const QDomElement& element, const QString& name, quint32 maximum);

// Parts of a file that are missing or damaged. A reader that meets one leaves that part as it was,
// reads the rest and answers Status_PartiallyRead; a refusal (any other status but Status_Ok)
// still refuses the whole element.

// True for Status_Ok and Status_PartiallyRead: the element was taken over, wholly or in part.
bool isTakenOver(Status status);
// The combined result of reading two parts one after the other: the first refusal, else
// Status_PartiallyRead when either was read in part, else Status_Ok.
Status combinedRead(Status first, Status second);
// Where an element stands in its file, for the warnings: the tags from the top element down,
// each with its 1-based position among same-named siblings where it has any
// ("AnalyzerConfiguration/MeasurementPoint[2]/Event").
QString elementPath(const QDomElement& element);
// The one element named tag below root, for a part that a file must hold once. Otherwise logs the
// warning message with the tag, the count found and the path of the part left unchanged, and
// answers Status_PartiallyRead with a null element.
Status partDescendant(const QDomElement& root, const QString& tag, const char* message,
                      QDomElement* found);

} // namespace Vtl15
