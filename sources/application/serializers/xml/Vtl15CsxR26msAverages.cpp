#include "Vtl15CsxR26msAverages.h"

#include "RecordGuard.h"
#include "Vtl15BoolText.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Averages");
const QString kMinimum = QStringLiteral("Minimum");
const QString kMaximum = QStringLiteral("Maximum");
const QString kAverage = QStringLiteral("Average");
const QString kCurrent = QStringLiteral("Current");

} // namespace

Vtl15CsxR26msAverages::Vtl15CsxR26msAverages(Vtl15CmsR26Averages* averages, QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_averages(averages)
{
}

Vtl15CsxR26msAverages::~Vtl15CsxR26msAverages() = default;

QString Vtl15CsxR26msAverages::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msAverages::writeElement(QDomElement& element)
{
    if (missingRecord(m_averages))
        return;
    setTextAttribute(element, kMinimum, boolToText(m_averages->minimum()));
    setTextAttribute(element, kMaximum, boolToText(m_averages->maximum()));
    setTextAttribute(element, kAverage, boolToText(m_averages->average()));
    setTextAttribute(element, kCurrent, boolToText(m_averages->current()));
}

Status Vtl15CsxR26msAverages::readElement(const QDomElement& element)
{
    if (missingRecord(m_averages))
        return Status_ArgumentInvalid;
    m_averages->setMinimum(textToBool(textAttribute(element, kMinimum)));
    m_averages->setMaximum(textToBool(textAttribute(element, kMaximum)));
    m_averages->setAverage(textToBool(textAttribute(element, kAverage)));
    m_averages->setCurrent(textToBool(textAttribute(element, kCurrent)));
    return Status_Ok;
}

} // namespace Vtl15
