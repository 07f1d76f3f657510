#pragma once

#include <QtCore/QString>

namespace Reports {

// Text operations the report blocks apply to their templates and values.

// With remove set, every start key through the nearest following stop key (both included) is
// cut out; otherwise only the keys themselves go and the text between them stays. Absent keys
// change nothing.
void removeHtmlSection(QString& text, const QString& startKey, const QString& stopKey, bool remove);
// Removes the table row ("<tr" through "</tr>") around the first occurrence of the key; a key
// that is absent, or that no row encloses, changes nothing.
void removeRowContaining(QString& text, const QString& key);
// The row of the key and the row of the key with its first "LABEL_" replaced by "VALUE_".
void removeLabelAndValueRows(QString& text, const QString& key);
// Gives every other plain "<tr>" row (nested rows skipped) the class "darkbgrow", starting
// with the given parity; count -1 visits every row.
void shadeAlternateRows(QString& text, bool startParity, int count);
// A table row spanning the columns with the text between page-break markers; empty for an
// empty text.
QString footnoteRow(const QString& text, int columns);

// Line height of the report fonts: 14 for 12 points, 19 for 16 points, 0 otherwise.
int lineHeight(int pointSize);
// A page-break height: at least three digits, padded with "0".
QString heightText(int height);
// The larger of two height texts of the same width.
QString largerHeightText(const QString& first, const QString& second);
// The height text of a text wrapped in a box, measured in "Arial" (needs a GUI application).
QString textHeight(int pointSize, const QString& text, int boxWidth, bool bold);
// Rows after which a list may break a page: even rows from 2 up to count - 3.
bool pageBreakAllowedAfterRow(int row, int count);

// In place: red type, and "*" with red type for a value beyond its limit.
void markRed(QString& text);
void markExceededText(QString& text);

} // namespace Reports
