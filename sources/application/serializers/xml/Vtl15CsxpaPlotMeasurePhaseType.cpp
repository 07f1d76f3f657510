/*
 * Converts the single colour of a style to and from the "Color" attribute, as the innermost step
 * of the plot codecs.
 */
#include "Vtl15CsxpaPlotMeasurePhaseType.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpaPlotMeasurePhaseType.h"

namespace Vtl15 {
namespace {

// Written with a capital C, unlike the "color" of the plot's background and grid; XML attribute
// names are case-sensitive.
const QString kColor = QStringLiteral("Color");

} // namespace

Vtl15CsxpaPlotMeasurePhaseType::Vtl15CsxpaPlotMeasurePhaseType(Vtl15CpaPlotMeasurePhaseType* object,
                                                               QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_object(object)
{
}

QString Vtl15CsxpaPlotMeasurePhaseType::tagName() const
{
    return QStringLiteral("PlotMeasurePhaseType");
}

void Vtl15CsxpaPlotMeasurePhaseType::writeElement(QDomElement& element)
{
    setTextAttribute(element, kColor, colorToText(m_object->color()));
}

Status Vtl15CsxpaPlotMeasurePhaseType::readElement(const QDomElement& element)
{
    m_object->setColor(textToColor(textAttribute(element, kColor)));
    // Gives Status_Ok whatever the text holds, so the calling codecs do not look at the result.
    return Status_Ok;
}

} // namespace Vtl15
