/*
 * Stores the styles of one wire as one style element per value source, in the order of kSources.
 * The elements do not name their source, so both directions depend on that table, and a change of
 * its order would give the colours in existing files to other sources.
 */
#include "Vtl15CsxpaPlotMeasurePhase.h"

#include "Vtl15CsxpaPlotMeasurePhaseType.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpaPlotMeasurePhase.h"

#include <array>

namespace Vtl15 {
namespace {

using Phase = Vtl15CpaPlotMeasurePhase;

// The value sources in the order of their elements.
constexpr std::array<int, Phase::kSourceCount> kSources{
    {Phase::kSourceMinimum, Phase::kSourceMaximum, Phase::kSourceAverage,
     Phase::kSourceInstantaneous}};

const QString kStyle = QStringLiteral("PlotMeasurePhaseType");

} // namespace

Vtl15CsxpaPlotMeasurePhase::Vtl15CsxpaPlotMeasurePhase(Vtl15CpaPlotMeasurePhase* object,
                                                       QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_object(object)
{
}

QString Vtl15CsxpaPlotMeasurePhase::tagName() const
{
    return QStringLiteral("PlotMeasurePhase");
}

void Vtl15CsxpaPlotMeasurePhase::writeElement(QDomElement& element)
{
    for (const int source : kSources) {
        Vtl15CpaPlotMeasurePhaseType style = m_object->type(source);
        Vtl15CsxpaPlotMeasurePhaseType(&style, &element).serialize();
    }
}

Status Vtl15CsxpaPlotMeasurePhase::readElement(const QDomElement& element)
{
    const QList<QDomElement> styles = descendantsNamed(element, kStyle);
    if (styles.size() != int(kSources.size()))
        return Status_Ok;
    // One style object serves the whole loop. The style codec sets the colour on each read, also
    // when the attribute is absent, so no colour is carried over from the element before.
    Vtl15CpaPlotMeasurePhaseType style;
    for (std::size_t i = 0; i < kSources.size(); ++i) {
        Vtl15CsxpaPlotMeasurePhaseType(&style, nullptr).readElement(styles.at(int(i)));
        m_object->setType(kSources[i], style);
    }
    return Status_Ok;
}

} // namespace Vtl15
