/*
 * Stores one recording period as four attributes: an enabled flag and a date and time, for the
 * start and for the stop. Values pass directly between the attributes and the bound period, and
 * shared helpers do the text conversion.
 */
#include "Vtl15CsxpsSinglePeriod.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpsSinglePeriod.h"

namespace Vtl15 {
namespace {

const QString kStart = QStringLiteral("start");
const QString kStop = QStringLiteral("stop");
const QString kStartDateTime = QStringLiteral("startDT");
const QString kStopDateTime = QStringLiteral("stopDT");

} // namespace

Vtl15CsxpsSinglePeriod::Vtl15CsxpsSinglePeriod(Vtl15CpsSinglePeriod* period, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_period(period)
{
}

QString Vtl15CsxpsSinglePeriod::tagName() const
{
    return QStringLiteral("SinglePeriod");
}

void Vtl15CsxpsSinglePeriod::writeElement(QDomElement& element)
{
    setTextAttribute(element, kStart, boolToText(m_period->isStartEnabled()));
    setTextAttribute(element, kStop, boolToText(m_period->isStopEnabled()));
    // Both times are written whatever the two flags say, so a disabled start or stop still has its
    // time in the file.
    setTextAttribute(element, kStartDateTime, dateTimeToText(m_period->startDateTime().value()));
    setTextAttribute(element, kStopDateTime, dateTimeToText(m_period->stopDateTime().value()));
}

Status Vtl15CsxpsSinglePeriod::readElement(const QDomElement& element)
{
    m_period->setStartEnabled(textToBool(textAttribute(element, kStart)));
    m_period->setStopEnabled(textToBool(textAttribute(element, kStop)));
    m_period->startDateTime().setValue(textToDateTime(textAttribute(element, kStartDateTime)));
    m_period->stopDateTime().setValue(textToDateTime(textAttribute(element, kStopDateTime)));
    // No attribute leads to another status, so Vtl15CsxpsPeriods loses nothing by not looking at
    // the result.
    return Status_Ok;
}

} // namespace Vtl15
