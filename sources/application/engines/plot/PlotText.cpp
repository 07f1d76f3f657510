/*
 * Builds the plot fonts from one family and weight, and draws HTML text by laying it out in a
 * temporary QTextDocument.
 */
#include "PlotText.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtGui/QTextDocument>

namespace {

constexpr const char* kFontFamily = "Roboto";
constexpr int kNormalWeight = 50;
constexpr int kTitlePointSize = 16;
constexpr int kLabelPointSize = 10;
constexpr int kLegendPointSize = 14;

QFont plotFont(int pointSize)
{
    return QFont(QString::fromLatin1(kFontFamily), pointSize, kNormalWeight, false);
}

} // namespace

QFont titleFont()
{
    return plotFont(kTitlePointSize);
}

QFont labelFont()
{
    return plotFont(kLabelPointSize);
}

QFont legendFont()
{
    return plotFont(kLegendPointSize);
}

void drawHtmlText(QPainter& painter, const DeviceCoordinates& centre, const std::string& text,
                  const QFont& font)
{
    painter.save();
    QTextDocument document;
    document.setDefaultFont(font);
    document.setHtml(QString::fromStdString(text));
    const QSizeF size = document.size();
    // The layout draws from its own top-left corner, so the origin moves there first: an 80 × 20
    // text centred on (100, 50) starts at (60, 40).
    painter.translate(centre.x - size.width() * 0.5, centre.y - size.height() * 0.5);
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout takes its default text colour from this palette, not from the painter's pen.
    context.palette.setColor(QPalette::Text, painter.pen().color());
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}
