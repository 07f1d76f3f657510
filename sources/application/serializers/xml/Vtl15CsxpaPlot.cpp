#include "Vtl15CsxpaPlot.h"

#include "Vtl15CsxpaPlotMeasure.h"
#include "Vtl15CsxpaPlotMeasurePhaseType.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpaPlot.h"

#include <array>

namespace Vtl15 {
namespace {

// The measure types of the plot in the order of their elements. 11 and 45 share their styles,
// as do 13 and 46; both are written, and the second of each pair is the one read last.
constexpr std::array<int, Vtl15CpaPlot::kMeasureCount> kMeasures{
    {0,   1,   2,   3,  4,  5,  6,  7,  8,  9,  10, 11, 45, 203, 204, 205, 12, 13, 46,
     206, 207, 208, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,  25,  26,  27, 28, 36}};

// Files of document version 0 have no "Background" and "Grid": the grid and background
// colours are the last two of exactly this many line styles below "Plot".
constexpr int kVersion0StyleCount = 482;
constexpr int kVersion0GridIndex = 480;
constexpr int kVersion0BackgroundIndex = 481;

const QString kMeasure = QStringLiteral("PlotMeasure");
const QString kStyle = QStringLiteral("PlotMeasurePhaseType");
const QString kBackground = QStringLiteral("Background");
const QString kGrid = QStringLiteral("Grid");
const QString kColor = QStringLiteral("color");

void appendColorElement(QDomElement& parent, const QString& tag, const QColor& color)
{
    QDomElement element = parent.ownerDocument().createElement(tag);
    setTextAttribute(element, kColor, colorToText(color));
    parent.appendChild(element);
}

// The "color" of the first element of that name below plot; false when there is none.
bool firstColor(const QDomElement& plot, const QString& tag, QColor* color)
{
    const QList<QDomElement> elements = descendantsNamed(plot, tag);
    if (elements.isEmpty())
        return false;
    *color = textToColor(textAttribute(elements.first(), kColor));
    return true;
}

QColor styleColor(const QDomElement& element)
{
    Vtl15CpaPlotMeasurePhaseType style;
    Vtl15CsxpaPlotMeasurePhaseType(&style, nullptr).readElement(element);
    return style.color();
}

} // namespace

Vtl15CsxpaPlot::Vtl15CsxpaPlot(Vtl15CpaPlot* object, int documentVersion, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_object(object)
    , m_documentVersion(documentVersion)
{
}

QString Vtl15CsxpaPlot::tagName() const
{
    return QStringLiteral("Plot");
}

void Vtl15CsxpaPlot::writeElement(QDomElement& element)
{
    for (const int code : kMeasures) {
        Vtl15CpaPlotMeasure measure = m_object->measure(code);
        Vtl15CsxpaPlotMeasure(&measure, &element).serialize();
    }
    if (m_documentVersion > 0) {
        appendColorElement(element, kBackground, m_object->backgroundColor());
        appendColorElement(element, kGrid, m_object->gridColor());
    }
}

Status Vtl15CsxpaPlot::readElement(const QDomElement& element)
{
    const QList<QDomElement> measures = descendantsNamed(element, kMeasure);
    if (measures.size() == int(kMeasures.size())) {
        // One working measure for all: a measure element of the wrong shape stores the one before.
        Vtl15CpaPlotMeasure measure;
        for (std::size_t i = 0; i < kMeasures.size(); ++i) {
            Vtl15CsxpaPlotMeasure(&measure, nullptr).readElement(measures.at(int(i)));
            m_object->setMeasure(kMeasures[i], measure);
        }
    }

    if (m_documentVersion > 0) {
        QColor color;
        if (firstColor(element, kGrid, &color))
            m_object->setGridColor(color);
        if (firstColor(element, kBackground, &color))
            m_object->setBackgroundColor(color);
        return Status_Ok;
    }
    const QList<QDomElement> styles = descendantsNamed(element, kStyle);
    if (styles.size() == kVersion0StyleCount) {
        m_object->setGridColor(styleColor(styles.at(kVersion0GridIndex)));
        m_object->setBackgroundColor(styleColor(styles.at(kVersion0BackgroundIndex)));
    }
    return Status_Ok;
}

} // namespace Vtl15
