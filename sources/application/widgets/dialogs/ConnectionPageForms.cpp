#include "ConnectionPageForms.h"

#include <QtCore/QRegularExpression>

namespace Vtl15 {

namespace {

// The highlighted texts of the pages (a locked analyzer, the access denied, the analyzer's name
// when connected): a pale yellow, the only warm tint that still reads at 4.5:1 on the pages' grey
// #72747b (4.54:1; the heading band's #5c5d63 gives 6.4:1).
constexpr char kHighlightColour[] = "#ffffcc";

QString headingBand(const QString& colour)
{
    return QStringLiteral(
               "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
               "<tr><td bgcolor=\"#9a9da6\" height=\"4\"></td></tr>"
               "<tr><td bgcolor=\"#5c5d63\"><p><span style=\" font-family:'Tahoma';"
               " font-size:12pt; font-weight:600; color:%1;\">@TEXT1@</span></p></td></tr>"
               "<tr><td bgcolor=\"#9a9da6\" height=\"4\"></td></tr></table>")
        .arg(colour);
}

QString document(int points, const QString& body)
{
    return QStringLiteral("<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
                          "<body style=\" font-family:'Tahoma'; font-size:%1pt;\""
                          " bgcolor=\"#72747b\">%2</body></html>")
        .arg(points)
        .arg(body);
}

QString detailCell(const QString& placeholder)
{
    return QStringLiteral("<table width=\"100%\"><tr><td><p><span style=\" font-family:'Tahoma';"
                          " font-size:8pt; font-weight:600; color:#ffffff;\">%1</span></p>"
                          "</td></tr></table>")
        .arg(placeholder);
}

} // namespace

QString stateErrorTemplate()
{
    return document(8,
                    headingBand(QStringLiteral("#ffffff")) + detailCell(QStringLiteral("@TEXT2@")));
}

QString accessDeniedTemplate()
{
    return document(
        8,
        headingBand(QStringLiteral("#ffffff"))
            + QStringLiteral(
                  "<table width=\"100%\"><tr><td align=\"right\"><p align=\"right\"><span"
                  " style=\" font-family:'Tahoma'; font-weight:600; color:%1;\">@TEXT2@"
                  "</span></p></td><td></td></tr><tr><td colspan=\"2\"><p><span style=\""
                  " font-family:'Tahoma'; font-size:8pt; font-weight:600; color:#ffffff;\">"
                  "@TEXT3@</span></p></td></tr></table>")
                  .arg(QLatin1String(kHighlightColour)));
}

QString deviceLockedTemplate()
{
    return document(8, headingBand(QLatin1String(kHighlightColour)));
}

QString establishmentProgressTemplate()
{
    return document(8, detailCell(QStringLiteral("@TEXT1@")));
}

QString statusOkTemplate()
{
    const QString row = QStringLiteral("<p style=\" white-space:pre-wrap;\"><span style=\""
                                       " font-family:'Tahoma'; font-size:8pt; font-weight:600;"
                                       " color:#ffffff;\">%1</span></p>");
    return document(10,
                    headingBand(QStringLiteral("#ffffff"))
                        + QStringLiteral("<p align=\"left\" style=\" white-space:pre-wrap;\">"
                                         "<span style=\" font-family:'Tahoma';"
                                         " font-weight:600; color:%1;\">"
                                         "@TAG_1@ @TEXT4@ @TAG_2@</span></p>")
                              .arg(QLatin1String(kHighlightColour))
                        + row.arg(QStringLiteral("@TEXT2@@TAG_3@"))
                        + row.arg(QStringLiteral("@TEXT3@@TAG_4@")));
}

QString fillPlaceholders(const QString& html,
                         std::initializer_list<std::pair<const char*, QString>> texts)
{
    static const QRegularExpression placeholder(QStringLiteral("@[A-Z0-9_]+@"));
    QString filled;
    int from = 0;
    QRegularExpressionMatchIterator it = placeholder.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        for (const auto& text : texts) {
            if (match.capturedRef(0) == QLatin1String(text.first)) {
                filled += html.midRef(from, match.capturedStart(0) - from);
                filled += text.second;
                from = match.capturedEnd(0);
                break;
            }
        }
    }
    filled += html.midRef(from);
    return filled;
}

} // namespace Vtl15
