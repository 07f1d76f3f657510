#pragma once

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
// A text the user typed as shown in a report: every line feed a "<br>", nothing else escaped.
QString lineFeedsAsBreaks(const QString& text);

} // namespace Reports
