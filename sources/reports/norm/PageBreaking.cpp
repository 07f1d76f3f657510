/*
 * Walks the markers of the block texts in order, adds up their heights and overwrites an earlier
 * marker with a page-break paragraph once the sum exceeds the budget. The page height runs on from
 * block to block, while a break candidate belongs to one block, since texts already appended are
 * not changed again. The fixed offsets rely on the exact form that markerPattern() accepts.
 */
#include "PageBreaking.h"

#include <QtCore/QRegularExpression>

namespace Reports {
namespace {

constexpr int kBudgetChinese = 1010;
constexpr int kBudget = 1085;
// The length of "<!-- PAGE_BREAK_INFO_01=016 -->", whose kind starts at 16 and height at 24.
constexpr int kMarkerLength = 31;
constexpr int kKindOffset = 16;
constexpr int kKindLength = 4;
constexpr int kHeightOffset = 24;
constexpr int kHeightLength = 3;
constexpr int kNoCandidate = -1;

const QRegularExpression& markerPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("<!-- PAGE_BREAK_(INFO|LITE|HARD)_[0-9][0-9]=[0-9][0-9][0-9] -->"));
    return pattern;
}

} // namespace

QString pageBreakParagraph()
{
    return QStringLiteral(
        "<p class=\"clearstyle\" style=\"page-break-before: always;\">&nbsp;</p>");
}

int pageHeightBudget(const QLocale& locale)
{
    return locale.language() == QLocale::Chinese ? kBudgetChinese : kBudget;
}

QString joinWithPageBreaks(const QStringList& blockTexts, const QLocale& locale)
{
    const int budget = pageHeightBudget(locale);
    const QString paragraph = pageBreakParagraph();
    const int shift = paragraph.size() - kMarkerLength;
    QString result;
    int pageHeight = 0;
    for (QString text : blockTexts) {
        // The leading marker of a block is its first break candidate; a block that does not
        // start with a marker has none until its first LITE marker.
        int candidate = markerPattern().match(text).capturedStart() == 0 ? 0 : kNoCandidate;
        int sinceCandidate = 0;
        int from = 0;
        for (;;) {
            const QRegularExpressionMatch marker = markerPattern().match(text, from);
            if (!marker.hasMatch())
                break;
            const int position = marker.capturedStart();
            const QStringRef kind = text.midRef(position + kKindOffset, kKindLength);
            int height = text.midRef(position + kHeightOffset, kHeightLength).toInt();
            if (kind == QLatin1String("HARD")) {
                pageHeight = 0;
                height = 0;
            }
            pageHeight += height;
            if (pageHeight > budget && candidate != kNoCandidate) {
                text.replace(candidate, kMarkerLength, paragraph);
                // With 1000 used, 60 of it since the candidate, a height of 100 gives 1100 > 1085,
                // and the new page starts at 160.
                pageHeight = sinceCandidate + height;
                sinceCandidate = pageHeight;
                // The paragraph has 67 characters, the marker 31, so text behind an earlier
                // candidate has moved by 36.
                from = candidate == position ? position + paragraph.size()
                                             : position + shift + kMarkerLength;
                // The paragraph is no marker: nothing may replace it again.
                candidate = kNoCandidate;
                continue;
            }
            if (kind == QLatin1String("LITE")) {
                candidate = position;
                sinceCandidate = 0;
            } else {
                sinceCandidate += height;
            }
            from = position + kMarkerLength;
        }
        result += text;
    }
    return result;
}

} // namespace Reports
