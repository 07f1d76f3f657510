#include "Vtl15CsxR26msValueRange.h"

#include "RecordGuard.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("ValueRange");
const QString kMinimum = QStringLiteral("Minimum");
const QString kMaximum = QStringLiteral("Maximum");

} // namespace

Vtl15CsxR26msValueRange::Vtl15CsxR26msValueRange(Vtl15CmsR26ValueRange* range, QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_record(range)
{
}

Vtl15CsxR26msValueRange::~Vtl15CsxR26msValueRange() = default;

QString Vtl15CsxR26msValueRange::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msValueRange::writeElement(QDomElement& element)
{
    if (missingRecord(m_record))
        return;
    setTextAttribute(element, kMinimum, floatToText(m_record->minimum()));
    setTextAttribute(element, kMaximum, floatToText(m_record->maximum()));
}

Status Vtl15CsxR26msValueRange::readElement(const QDomElement& element)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Vtl15CmsR26ValueRange read = *m_record;
    read.setMinimum(textToFloat(textAttribute(element, kMinimum)));
    read.setMaximum(textToFloat(textAttribute(element, kMaximum)));
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
