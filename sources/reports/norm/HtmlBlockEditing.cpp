/*
 * Edits report HTML as plain text: tags and keys are located by string search, then cut, replaced
 * or wrapped at the positions found, without parsing the markup. The exact spelling of a tag
 * therefore matters, as row removal accepts a "<tr" with attributes while shading looks only for a
 * bare "<tr>". The other functions estimate text heights, write them as zero-padded texts for the
 * page-break markers, and decide where a list may break.
 */
#include "HtmlBlockEditing.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>

namespace Reports {
namespace {

constexpr int kNormalWeight = 50;
constexpr int kBoldWeight = 75;
constexpr int kHeightDigits = 3;

// Left without the closing bracket so that rows with attributes match as well.
const QString kRowStart = QStringLiteral("<tr");
const QString kRowEnd = QStringLiteral("</tr>");
const QString kPlainRowStart = QStringLiteral("<tr>");

// The end of the plain row that starts at position, counting nested plain rows; -1 when the
// row is not closed.
int plainRowEnd(const QString& text, int position)
{
    // The position must be that of a plain row tag, so the first pass raises the depth to 1. For
    // "<tr>a<tr>b</tr>c</tr>" the depth runs 1, 2, 1, 0 and the result lies just past the last
    // tag.
    int depth = 0;
    int from = position;
    for (;;) {
        const int nextStart = text.indexOf(kPlainRowStart, from);
        const int nextEnd = text.indexOf(kRowEnd, from);
        if (nextEnd < 0)
            return -1;
        if (nextStart >= 0 && nextStart < nextEnd) {
            ++depth;
            from = nextStart + kPlainRowStart.size();
            continue;
        }
        --depth;
        from = nextEnd + kRowEnd.size();
        if (depth == 0)
            return from;
    }
}

} // namespace

void removeHtmlSection(QString& text, const QString& startKey, const QString& stopKey, bool remove)
{
    if (!remove) {
        text.remove(startKey);
        text.remove(stopKey);
        return;
    }
    int from = 0;
    for (;;) {
        const int start = text.indexOf(startKey, from);
        if (start < 0)
            return;
        // Searching from behind the start key keeps an earlier stop key from being paired with it.
        // A start key with no stop key after it stays, together with its text.
        const int stop = text.indexOf(stopKey, start + startKey.size());
        if (stop < 0)
            return;
        text.remove(start, stop + stopKey.size() - start);
        // The text behind the cut has moved up to this position, so the search goes on from here.
        from = start;
    }
}

void removeRowContaining(QString& text, const QString& key)
{
    const int position = text.indexOf(key);
    if (position < 0)
        return;
    const int start = text.lastIndexOf(kRowStart, position);
    const int end = text.indexOf(kRowEnd, position);
    if (start < 0 || end < 0)
        return;
    text.remove(start, end + kRowEnd.size() - start);
}

void removeLabelAndValueRows(QString& text, const QString& key)
{
    removeRowContaining(text, key);
    QString valueKey = key;
    // A key such as "##LABEL_X##" leads to "##VALUE_X##". Without "LABEL_" the key stays the same,
    // and the second call removes the row around its next occurrence, if there is one.
    const int label = valueKey.indexOf(QLatin1String("LABEL_"));
    if (label >= 0)
        valueKey.replace(label, 6, QStringLiteral("VALUE_"));
    removeRowContaining(text, valueKey);
}

void shadeAlternateRows(QString& text, bool startParity, int count)
{
    const QString shaded = QStringLiteral("<tr class=\"darkbgrow\">");
    bool parity = startParity;
    int visited = 0;
    int from = 0;
    while (count < 0 || visited < count) {
        const int start = text.indexOf(kPlainRowStart, from);
        if (start < 0)
            return;
        // The end is found while the row still starts with its plain tag, which the nesting
        // count begins with.
        int end = plainRowEnd(text, start);
        if (end < 0)
            return;
        if (parity) {
            text.replace(start, kPlainRowStart.size(), shaded);
            // The new tag is 18 characters longer than the plain one (22 against 4), so the row
            // end found earlier must move by as much.
            end += shaded.size() - kPlainRowStart.size();
        }
        parity = !parity;
        ++visited;
        from = end;
    }
}

QString footnoteRow(const QString& text, int columns)
{
    if (text.isEmpty())
        return QString();
    // The text is filled in last, so a percent marker inside it is not taken for one of this
    // pattern.
    return QStringLiteral("<!-- PAGE_BREAK_INFO_00=000 -->\t\t  <tr><td colspan=\"%1\">%2</td></tr>"
                          "\t\t  <!-- PAGE_BREAK_INFO_01=014 -->")
        .arg(columns)
        .arg(text);
}

int lineHeight(int pointSize)
{
    constexpr int kSmallPoints = 12;
    constexpr int kLargePoints = 16;
    if (pointSize == kSmallPoints)
        return 14;
    if (pointSize == kLargePoints)
        return 19;
    return 0;
}

QString heightText(int height)
{
    return QStringLiteral("%1").arg(height, kHeightDigits, 10, QLatin1Char('0'));
}

QString largerHeightText(const QString& first, const QString& second)
{
    // Comparing as text gives the numeric order only while both have the same number of digits:
    // "014" is below "028", but "1000" would sort below "999".
    return first < second ? second : first;
}

QString textHeight(int pointSize, const QString& text, int boxWidth, bool bold)
{
    QFont font(QStringLiteral("Arial"), pointSize, bold ? kBoldWeight : kNormalWeight);
    const QFontMetrics metrics(font);
    // Whole box widths plus one: an advance of 250 in a box of 100 gives 3 lines, which at 12
    // points is 42, or "042". A box width of 0 or less counts as one line and avoids dividing by
    // zero.
    const int lines = (boxWidth > 0 ? metrics.horizontalAdvance(text) / boxWidth : 0) + 1;
    return heightText(lines * lineHeight(pointSize));
}

bool pageBreakAllowedAfterRow(int row, int count)
{
    // With 10 rows the breaks may follow rows 2, 4 and 6; with 4 rows or fewer there is none.
    return row % 2 == 0 && row >= 2 && row < count - 2;
}

void markRed(QString& text)
{
    text = QStringLiteral("<font color=\"red\">") + text + QStringLiteral("</font>");
}

void markExceededText(QString& text)
{
    // The star goes in before the colouring so that it ends up inside the font element;
    // PhaseTable::isMarkedExceeded recognises the text by that ending.
    text += QStringLiteral("*");
    markRed(text);
}

} // namespace Reports
