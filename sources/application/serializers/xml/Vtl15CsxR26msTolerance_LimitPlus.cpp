#include "Vtl15CsxR26msTolerance_LimitPlus.h"

#include "RecordGuard.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Tolerance_LimitPlus");
const QString kTime = QStringLiteral("Time");
const QString kPositive = QStringLiteral("Positive");

} // namespace

Vtl15CsxR26msTolerance_LimitPlus::Vtl15CsxR26msTolerance_LimitPlus(Vtl15CmsR26Tolerance* tolerance,
                                                                   QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_record(tolerance)
{
}

Vtl15CsxR26msTolerance_LimitPlus::~Vtl15CsxR26msTolerance_LimitPlus() = default;

QString Vtl15CsxR26msTolerance_LimitPlus::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msTolerance_LimitPlus::writeElement(QDomElement& element)
{
    if (missingRecord(m_record))
        return;
    setTextAttribute(element, kTime, floatToText(m_record->time()));
    setTextAttribute(element, kPositive, floatToText(m_record->positive()));
}

Status Vtl15CsxR26msTolerance_LimitPlus::readElement(const QDomElement& element)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Vtl15CmsR26Tolerance read = *m_record;
    read.setTime(textToFloat(textAttribute(element, kTime)));
    read.setPositive(textToFloat(textAttribute(element, kPositive)));
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
