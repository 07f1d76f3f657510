/*
 * Assembles two HTML page templates from one shared heading band and one shared document frame.
 * The "@TEXT...@" marks pass through untouched, so the caller must replace them before the text is
 * shown.
 */
#include "UpgradePageForms.h"

namespace Vtl15 {

namespace {

QString headingBand()
{
    return QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
        "<tr><td bgcolor=\"#9a9da6\" height=\"4\"></td></tr>"
        "<tr><td bgcolor=\"#5c5d63\"><p><span style=\" font-family:'Tahoma,Geneva,sans-serif';"
        " font-size:12pt; font-weight:600; color:#ffffff;\">@TEXT1@</span></p></td></tr>"
        "<tr><td bgcolor=\"#9a9da6\" height=\"4\"></td></tr></table>");
}

// The body goes in last because each arg() call scans the text built so far: a "%1" inside an
// earlier inserted body would be replaced by the next argument.
QString document(const QString& font, int points, const QString& body)
{
    return QStringLiteral("<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
                          "<body style=\" font-family:'%1'; font-size:%2pt;\" bgcolor=\"#72747b\">"
                          "%3</body></html>")
        .arg(font)
        .arg(points)
        .arg(body);
}

} // namespace

QString upgradeOfferTemplate()
{
    return document(
        QStringLiteral("Open Sans"), 9,
        headingBand()
            + QStringLiteral("<table width=\"100%\"><tr><td>"
                             "<p><span style=\" font-size:8pt; font-weight:600; color:#ff8c00;\">"
                             "@TEXT2@</span></p><p></p>"
                             "<p><span style=\" font-size:8pt; color:#ffffff;\">@TEXT3@</span></p>"
                             "</td></tr></table>"));
}

// Only "@TEXT1@" occurs here, since the band is the whole body.
QString upgradeHeadingTemplate()
{
    return document(QStringLiteral("Sans"), 10, headingBand());
}

} // namespace Vtl15
