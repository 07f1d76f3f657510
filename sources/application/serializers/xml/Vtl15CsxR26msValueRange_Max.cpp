#include "Vtl15CsxR26msValueRange_Max.h"

#include "RecordGuard.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("ValueRange_Max");
const QString kMaximum = QStringLiteral("Maximum");

} // namespace

Vtl15CsxR26msValueRange_Max::Vtl15CsxR26msValueRange_Max(Vtl15CmsR26ValueRange* range,
                                                         QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_record(range)
{
}

Vtl15CsxR26msValueRange_Max::~Vtl15CsxR26msValueRange_Max() = default;

QString Vtl15CsxR26msValueRange_Max::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msValueRange_Max::writeElement(QDomElement& element)
{
    if (missingRecord(m_record))
        return;
    setTextAttribute(element, kMaximum, floatToText(m_record->maximum()));
}

Status Vtl15CsxR26msValueRange_Max::readElement(const QDomElement& element)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Vtl15CmsR26ValueRange read = *m_record;
    read.setMaximum(textToFloat(textAttribute(element, kMaximum)));
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
