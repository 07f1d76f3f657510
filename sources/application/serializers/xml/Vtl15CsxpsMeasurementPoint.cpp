#include "Vtl15CsxpsMeasurementPoint.h"

#include "Vtl15CsxpsAdditional.h"
#include "Vtl15CsxpsAggregate.h"
#include "Vtl15CsxpsEvent.h"
#include "Vtl15CsxpsEventPeriod.h"
#include "Vtl15CsxpsGeneral.h"
#include "Vtl15CsxpsOscillogram.h"
#include "Vtl15CsxpsPeriods.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {
namespace {

const QString kIndex = QStringLiteral("index");

// A section of a point: its tag and the message of a wrong count.
struct Section
{
    const char* tag;
    const char* countMessage;
};

// In the order written and read.
constexpr std::array<Section, 7> kSections{{
    {"General", "invalid nodes count in general section"},
    {"Aggregate", "invalid nodes count in aggregate section"},
    {"Event", "invalid nodes count in events section"},
    {"Additional", "invalid nodes count in additional section"},
    {"Oscillogram", "invalid nodes count in oscilogram section"},
    {"Periods", "invalid nodes count in periods section"},
    {"EventPeriod", "invalid nodes count in event periods section"},
}};

} // namespace

Vtl15CsxpsMeasurementPoint::Vtl15CsxpsMeasurementPoint(Vtl15CpsMeasurementPoint* point,
                                                       const Vtl15IsxpsAnalyzerModels* models,
                                                       QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_point(point)
    , m_models(models)
{
}

QString Vtl15CsxpsMeasurementPoint::tagName() const
{
    return QStringLiteral("MeasurementPoint");
}

void Vtl15CsxpsMeasurementPoint::writeElement(QDomElement& element)
{
    setTextAttribute(element, kIndex, intToText(quint32(m_index)));
    Vtl15CsxpsGeneral(&m_point->general(), m_models, &element).serialize();
    Vtl15CsxpsAggregate(&m_point->aggregate(), m_models, &element).serialize();
    Vtl15CsxpsEvent(&m_point->event(), m_models, &element).serialize();
    Vtl15CsxpsAdditional(&m_point->additional(), &element).serialize();
    Vtl15CsxpsOscillogram(&m_point->oscillogram(), &element).serialize();
    Vtl15CsxpsPeriods(&m_point->periods(), &element).serialize();
    Vtl15CsxpsEventPeriod(&m_point->eventPeriod(), &element).serialize();
}

Status Vtl15CsxpsMeasurementPoint::readElement(const QDomElement& element)
{
    Vtl15CpsMeasurementPoint copy;
    copy = *m_point;
    copy.useRecordingCapabilitiesOf(*m_point);
    const Status status = readInto(&copy, element);
    if (!isTakenOver(status))
        return status;
    *m_point = copy;
    // The assignment is silent; the point reports its new values once, as an edit would.
    m_point->slotDataChanged();
    return status;
}

Status Vtl15CsxpsMeasurementPoint::readInto(Vtl15CpsMeasurementPoint* point,
                                            const QDomElement& element)
{
    // The index chooses no point: the order of the elements does. One that does not read reads
    // as 0.
    const quint32 index = textToUInt(textAttribute(element, kIndex));
    Status status = Status_Ok;

    std::array<QDomElement, kSections.size()> sections;
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        status = combinedRead(status,
                              partDescendant(element, QString::fromLatin1(kSections[i].tag),
                                             kSections[i].countMessage, &sections[i]));
        // The general section decides what every other section may hold: without it the point
        // is not read at all.
        if (i == 0 && sections[i].isNull())
            return status;
    }

    // The general section first: its model, mains and norm decide what the others may hold.
    Vtl15CsxpsGeneral general(&point->general(), m_models, nullptr);
    Vtl15CsxpsAggregate aggregate(&point->aggregate(), m_models, nullptr);
    Vtl15CsxpsEvent event(&point->event(), m_models, nullptr);
    Vtl15CsxpsAdditional additional(&point->additional(), nullptr);
    Vtl15CsxpsOscillogram oscillogram(&point->oscillogram(), nullptr);
    Vtl15CsxpsPeriods periods(&point->periods(), nullptr);
    Vtl15CsxpsEventPeriod eventPeriod(&point->eventPeriod(), nullptr);
    const std::array<Vtl15IsxElementSerializer*, kSections.size()> codecs{
        {&general, &aggregate, &event, &additional, &oscillogram, &periods, &eventPeriod}};
    for (std::size_t i = 0; isTakenOver(status) && i < codecs.size(); ++i) {
        if (!sections[i].isNull())
            status = combinedRead(status, codecs[i]->readElement(sections[i]));
    }
    if (isTakenOver(status))
        m_index = int(index);
    return status;
}

} // namespace Vtl15
