#include "Vtl15CsxR26msTolerance_Entire.h"

#include "RecordGuard.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Tolerance_Entire");
const QString kTime = QStringLiteral("Time");
const QString kPositive = QStringLiteral("Positive");
const QString kNegative = QStringLiteral("Negative");

} // namespace

Vtl15CsxR26msTolerance_Entire::Vtl15CsxR26msTolerance_Entire(Vtl15CmsR26Tolerance* tolerance,
                                                             QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_record(tolerance)
{
}

Vtl15CsxR26msTolerance_Entire::~Vtl15CsxR26msTolerance_Entire() = default;

QString Vtl15CsxR26msTolerance_Entire::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msTolerance_Entire::writeElement(QDomElement& element)
{
    if (missingRecord(m_record))
        return;
    setTextAttribute(element, kTime, floatToText(m_record->time()));
    setTextAttribute(element, kPositive, floatToText(m_record->positive()));
    setTextAttribute(element, kNegative, floatToText(m_record->negative()));
}

Status Vtl15CsxR26msTolerance_Entire::readElement(const QDomElement& element)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Vtl15CmsR26Tolerance read = *m_record;
    read.setTime(textToFloat(textAttribute(element, kTime)));
    read.setPositive(textToFloat(textAttribute(element, kPositive)));
    read.setNegative(textToFloat(textAttribute(element, kNegative)));
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
