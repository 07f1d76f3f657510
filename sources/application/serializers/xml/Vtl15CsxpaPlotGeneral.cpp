/*
 * Stores the general styles as consecutive style elements, where the n-th element belongs to style
 * n. The style codec converts each colour, and this class keeps only the order and the count.
 */
#include "Vtl15CsxpaPlotGeneral.h"

#include "Vtl15CsxpaPlotMeasurePhaseType.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpaPlotGeneral.h"

namespace Vtl15 {
namespace {

const QString kStyle = QStringLiteral("PlotMeasurePhaseType");

} // namespace

Vtl15CsxpaPlotGeneral::Vtl15CsxpaPlotGeneral(Vtl15CpaPlotGeneral* object, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_object(object)
{
}

QString Vtl15CsxpaPlotGeneral::tagName() const
{
    return QStringLiteral("PlotGeneral");
}

void Vtl15CsxpaPlotGeneral::writeElement(QDomElement& element)
{
    for (int i = 0; i < Vtl15CpaPlotGeneral::kStyleCount; ++i) {
        Vtl15CpaPlotMeasurePhaseType style = m_object->style(i);
        Vtl15CsxpaPlotMeasurePhaseType(&style, &element).serialize();
    }
}

Status Vtl15CsxpaPlotGeneral::readElement(const QDomElement& element)
{
    const QList<QDomElement> styles = descendantsNamed(element, kStyle);
    // A file with more or fewer styles is skipped as a whole and still gives Status_Ok, since the
    // elements have nothing but their position to tell them apart.
    if (styles.size() != Vtl15CpaPlotGeneral::kStyleCount)
        return Status_Ok;
    for (int i = 0; i < Vtl15CpaPlotGeneral::kStyleCount; ++i) {
        Vtl15CpaPlotMeasurePhaseType style;
        Vtl15CsxpaPlotMeasurePhaseType(&style, nullptr).readElement(styles.at(i));
        m_object->setStyle(i, style);
    }
    return Status_Ok;
}

} // namespace Vtl15
