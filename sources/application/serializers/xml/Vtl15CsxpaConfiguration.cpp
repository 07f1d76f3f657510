/*
 * Gathers the parts of the analysis settings under one element, each written and read by its own
 * serializer. Reading treats the parts independently, so one that is missing does not hold up the
 * others, and the result is always Status_Ok. The document version is not evaluated here, only
 * handed on to the plot and plot measurement serializers.
 */
#include "Vtl15CsxpaConfiguration.h"

#include "PlotLineThickness.h"
#include "Vtl15CsxpaPlot.h"
#include "Vtl15CsxpaPlotEvent.h"
#include "Vtl15CsxpaPlotGeneral.h"
#include "Vtl15CsxpaPlotMeasurement.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpaConfiguration.h"

namespace Vtl15 {

Vtl15CsxpaConfiguration::Vtl15CsxpaConfiguration(Vtl15CpaConfiguration* object, int documentVersion,
                                                 QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_object(object)
    , m_documentVersion(documentVersion)
{
}

QString Vtl15CsxpaConfiguration::tagName() const
{
    return QStringLiteral("Analysis");
}

void Vtl15CsxpaConfiguration::writeElement(QDomElement& element)
{
    // Reading looks the parts up by tag, so it does not depend on the order of these calls.
    Vtl15CsxpaPlot(&m_object->plot(), m_documentVersion, &element).serialize();
    Vtl15CsxpaPlotGeneral(&m_object->plotGeneral(), &element).serialize();
    Vtl15CsxpaPlotEvent(&m_object->plotEvent(), &element).serialize();
    Vtl15CsxpaPlotMeasurement(&m_object->plotMeasurement(), m_documentVersion, &element)
        .serialize();
    PlotLineThickness(&m_object->plotLine(), &element).serialize();
}

Status Vtl15CsxpaConfiguration::readElement(const QDomElement& element)
{
    // Each part present once is read into an object with the defaults, which then replaces the
    // part; a part absent or present more than once stays as it was.
    const auto readChild = [&element](Vtl15IsxElementSerializer& codec) {
        const QList<QDomElement> matches = descendantsNamed(element, codec.tagName());
        if (matches.size() != 1)
            return false;
        codec.readElement(matches.first());
        // True means that the element was found exactly once; it says nothing about the status of
        // reading it.
        return true;
    };
    // The codec keeps a pointer to this local object, so the object is declared first and must
    // outlive the readChild() call. The same pattern repeats for every part below.
    Vtl15CpaPlot plot;
    Vtl15CsxpaPlot plotCodec(&plot, m_documentVersion, nullptr);
    if (readChild(plotCodec))
        m_object->plot() = plot;
    Vtl15CpaPlotGeneral plotGeneral;
    Vtl15CsxpaPlotGeneral generalCodec(&plotGeneral, nullptr);
    if (readChild(generalCodec))
        m_object->plotGeneral().assign(plotGeneral);
    Vtl15CpaPlotEvent plotEvent;
    Vtl15CsxpaPlotEvent eventCodec(&plotEvent, nullptr);
    if (readChild(eventCodec))
        m_object->plotEvent().assign(plotEvent);
    Vtl15CpaPlotMeasurement plotMeasurement;
    Vtl15CsxpaPlotMeasurement measurementCodec(&plotMeasurement, m_documentVersion, nullptr);
    if (readChild(measurementCodec))
        m_object->plotMeasurement().assign(plotMeasurement);
    PlotLine plotLine;
    PlotLineThickness lineCodec(&plotLine, nullptr);
    // Only the thickness is taken over from the local line, so anything else the configuration's
    // line holds stays as it was.
    if (readChild(lineCodec))
        m_object->plotLine().setThickness(plotLine.thickness());
    return Status_Ok;
}

} // namespace Vtl15
