#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>

namespace Reports {

// Pieces the report templates are built from.

// A page-break marker: "<!-- PAGE_BREAK_" kind "_" two-digit number "=" height " -->"; the
// height is three digits or a height key that the block's values replace.
QString pageBreakMarker(const char* kind, int number, const QString& height);
QString infoMarker(int number, const QString& height);
QString liteMarker(int number, const QString& height);
// The body between the start and stop keys of an optional section ("##NAME_START##",
// "##NAME_STOP##").
QString optionalSection(const QString& name, const QString& body);
QString sectionStartKey(const QString& name);
QString sectionStopKey(const QString& name);
// A placeholder: the name between two "##".
QString placeholder(const QString& name);
// A text with every line feed a "<br>" and nothing else changed: the form in which the heights
// of the page-break markers measure an entered text.
QString lineFeedsAsBreaks(const QString& text);
// A text a user or a file gave, as a report shows it: its HTML special characters escaped, then
// every line feed a "<br>", so that typed markup is shown as text and never becomes markup.
QString enteredTextAsHtml(const QString& text);
// The text with every occurrence of every key of the values replaced by its value in one pass
// from the start: an inserted value is never searched for keys again, and where keys overlap the
// longer one at the earlier place wins. Text that matches no key stays as it is.
QString substitutePlaceholders(const QString& text, const QMap<QString, QString>& values);

} // namespace Reports
