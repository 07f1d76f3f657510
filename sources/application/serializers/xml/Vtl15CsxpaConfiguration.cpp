#include "Vtl15CsxpaConfiguration.h"

#include "PlotLineThickness.h"
#include "Vtl15CsxpaPlot.h"
#include "Vtl15CsxpaPlotEvent.h"
#include "Vtl15CsxpaPlotGeneral.h"
#include "Vtl15CsxpaPlotMeasurement.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpaConfiguration.h"

#include <array>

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
    Vtl15CsxpaPlot(&m_object->plot(), m_documentVersion, &element).serialize();
    Vtl15CsxpaPlotGeneral(&m_object->plotGeneral(), &element).serialize();
    Vtl15CsxpaPlotEvent(&m_object->plotEvent(), &element).serialize();
    Vtl15CsxpaPlotMeasurement(&m_object->plotMeasurement(), m_documentVersion, &element)
        .serialize();
    PlotLineThickness(&m_object->plotLine(), &element).serialize();
}

Status Vtl15CsxpaConfiguration::readElement(const QDomElement& element)
{
    // Each part present reads into an object with the defaults that then replaces the part; all
    // of them land in a copy first, so a part refused late changes nothing.
    Vtl15CpaConfiguration copy(*m_object);
    Vtl15CpaPlot plot;
    Vtl15CpaPlotGeneral plotGeneral;
    Vtl15CpaPlotEvent plotEvent;
    Vtl15CpaPlotMeasurement plotMeasurement;
    PlotLine plotLine;
    Vtl15CsxpaPlot plotCodec(&plot, m_documentVersion, nullptr);
    Vtl15CsxpaPlotGeneral generalCodec(&plotGeneral, nullptr);
    Vtl15CsxpaPlotEvent eventCodec(&plotEvent, nullptr);
    Vtl15CsxpaPlotMeasurement measurementCodec(&plotMeasurement, m_documentVersion, nullptr);
    PlotLineThickness lineCodec(&plotLine, nullptr);

    const auto readChild = [&element](Vtl15IsxElementSerializer& codec, bool* found) {
        const QList<QDomElement> matches = descendantsNamed(element, codec.tagName());
        *found = matches.size() == 1;
        return *found ? codec.readElement(matches.first()) : Status_Ok;
    };
    bool found = false;
    Status status = readChild(plotCodec, &found);
    if (status != Status_Ok)
        return status;
    if (found)
        copy.plot() = plot;
    status = readChild(generalCodec, &found);
    if (status != Status_Ok)
        return status;
    if (found)
        copy.plotGeneral().assign(plotGeneral);
    status = readChild(eventCodec, &found);
    if (status != Status_Ok)
        return status;
    if (found)
        copy.plotEvent().assign(plotEvent);
    status = readChild(measurementCodec, &found);
    if (status != Status_Ok)
        return status;
    if (found)
        copy.plotMeasurement().assign(plotMeasurement);
    status = readChild(lineCodec, &found);
    if (status != Status_Ok)
        return status;
    if (found)
        copy.plotLine().setThickness(plotLine.thickness());

    m_object->assign(copy);
    return Status_Ok;
}

} // namespace Vtl15
