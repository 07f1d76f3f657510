/*
 * Supplies the HTML into which a header cell's caption is inserted.
 */
#include "Vtl15CagDesktopTableHeaderStyle.h"

namespace Vtl15 {

Vtl15CagDesktopTableHeaderStyle::~Vtl15CagDesktopTableHeaderStyle() = default;

QString Vtl15CagDesktopTableHeaderStyle::text() const
{
    // The marker ##V## is spelled out here and not taken from kCaptionMarker, so the two must be
    // changed together or the caption no longer finds its place.
    return QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
        "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'Sans Serif'; font-size:8pt; "
        "font-weight:bold; font-style:normal;\">\n"
        "<p style=\" margin-top:5px; margin-bottom:5px; margin-left:2px; margin-right:2px; "
        "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-weight:600;\">##V##</span>"
        "</p></body></html>");
}

} // namespace Vtl15
