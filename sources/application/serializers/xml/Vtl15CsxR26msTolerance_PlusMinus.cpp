#include "Vtl15CsxR26msTolerance_PlusMinus.h"

#include "RecordGuard.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Tolerance_PlusMinus");
const QString kPositive = QStringLiteral("Positive");
const QString kNegative = QStringLiteral("Negative");

} // namespace

Vtl15CsxR26msTolerance_PlusMinus::Vtl15CsxR26msTolerance_PlusMinus(Vtl15CmsR26Tolerance* tolerance,
                                                                   QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_record(tolerance)
{
}

Vtl15CsxR26msTolerance_PlusMinus::~Vtl15CsxR26msTolerance_PlusMinus() = default;

QString Vtl15CsxR26msTolerance_PlusMinus::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msTolerance_PlusMinus::writeElement(QDomElement& element)
{
    if (missingRecord(m_record))
        return;
    setTextAttribute(element, kPositive, floatToText(m_record->positive()));
    setTextAttribute(element, kNegative, floatToText(m_record->negative()));
}

Status Vtl15CsxR26msTolerance_PlusMinus::readElement(const QDomElement& element)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Vtl15CmsR26Tolerance read = *m_record;
    read.setPositive(textToFloat(textAttribute(element, kPositive)));
    read.setNegative(textToFloat(textAttribute(element, kNegative)));
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
