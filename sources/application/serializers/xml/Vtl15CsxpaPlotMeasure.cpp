#include "Vtl15CsxpaPlotMeasure.h"

#include "Vtl15CsxpaPlotMeasurePhase.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15Wire.h"

#include <array>

namespace Vtl15 {
namespace {

// The wires in the order of their elements.
constexpr std::array<int, Vtl15CpaPlotMeasure::kPhaseCount> kWires{
    {Wire_L1, Wire_L2, Wire_L3, Wire_N}};

const QString kPhase = QStringLiteral("PlotMeasurePhase");

} // namespace

Vtl15CsxpaPlotMeasure::Vtl15CsxpaPlotMeasure(Vtl15CpaPlotMeasure* object, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_object(object)
{
}

QString Vtl15CsxpaPlotMeasure::tagName() const
{
    return QStringLiteral("PlotMeasure");
}

void Vtl15CsxpaPlotMeasure::writeElement(QDomElement& element)
{
    for (const int wire : kWires) {
        Vtl15CpaPlotMeasurePhase phase = m_object->phase(wire);
        Vtl15CsxpaPlotMeasurePhase(&phase, &element).serialize();
    }
}

Status Vtl15CsxpaPlotMeasure::readElement(const QDomElement& element)
{
    const QList<QDomElement> phases = descendantsNamed(element, kPhase);
    if (phases.size() != int(kWires.size()))
        return Status_Ok;
    // One working phase for all four: a phase element of the wrong shape stores the one before.
    Vtl15CpaPlotMeasurePhase phase;
    for (std::size_t i = 0; i < kWires.size(); ++i) {
        Vtl15CsxpaPlotMeasurePhase(&phase, nullptr).readElement(phases.at(int(i)));
        m_object->setPhase(kWires[i], phase);
    }
    return Status_Ok;
}

} // namespace Vtl15
