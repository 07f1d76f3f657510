/*
 * Stores the event colours as a flat run of style elements that carry no number of their own, so
 * an element's position in kStyles is the only link to its event. Writing and reading walk the
 * same table, and the style codec handles the colour of each single element.
 */
#include "Vtl15CsxpaPlotEvent.h"

#include "Vtl15CsxpaPlotMeasurePhaseType.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpaPlotEvent.h"

#include <array>

namespace Vtl15 {
namespace {

// The event styles in the order of their elements: 1 to 26, then 28 (27 is not stored).
constexpr std::array<int, 27> kStyles{{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                       15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28}};

const QString kStyle = QStringLiteral("PlotMeasurePhaseType");

} // namespace

Vtl15CsxpaPlotEvent::Vtl15CsxpaPlotEvent(Vtl15CpaPlotEvent* object, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_object(object)
{
}

QString Vtl15CsxpaPlotEvent::tagName() const
{
    return QStringLiteral("PlotEvent");
}

void Vtl15CsxpaPlotEvent::writeElement(QDomElement& element)
{
    for (const int number : kStyles) {
        Vtl15CpaPlotMeasurePhaseType style = m_object->eventStyle(number);
        Vtl15CsxpaPlotMeasurePhaseType(&style, &element).serialize();
    }
}

Status Vtl15CsxpaPlotEvent::readElement(const QDomElement& element)
{
    const QList<QDomElement> styles = descendantsNamed(element, kStyle);
    // The count is checked before anything is stored, because with one element missing all later
    // colours would land on the wrong events.
    if (styles.size() != int(kStyles.size()))
        return Status_Ok;
    for (std::size_t i = 0; i < kStyles.size(); ++i) {
        Vtl15CpaPlotMeasurePhaseType style;
        Vtl15CsxpaPlotMeasurePhaseType(&style, nullptr).readElement(styles.at(int(i)));
        // The table, not the index, gives the style number: index 25 stores style 26, index 26
        // stores style 28.
        m_object->setEventStyle(kStyles[i], style);
    }
    return Status_Ok;
}

} // namespace Vtl15
