#include "Vtl15CsxR26msVoltageThreshold.h"

#include "RecordGuard.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("VoltageThreshold");
const QString kFall = QStringLiteral("Fall");
const QString kSupertension = QStringLiteral("Supertension");
const QString kPowerFailure = QStringLiteral("PowerFailure");

} // namespace

Vtl15CsxR26msVoltageThreshold::Vtl15CsxR26msVoltageThreshold(Vtl15CmsR26VoltageThreshold* threshold,
                                                             QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_record(threshold)
{
}

Vtl15CsxR26msVoltageThreshold::~Vtl15CsxR26msVoltageThreshold() = default;

QString Vtl15CsxR26msVoltageThreshold::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msVoltageThreshold::writeElement(QDomElement& element)
{
    if (missingRecord(m_record))
        return;
    setTextAttribute(element, kFall, floatToText(m_record->fall()));
    setTextAttribute(element, kSupertension, floatToText(m_record->supertension()));
    setTextAttribute(element, kPowerFailure, floatToText(m_record->powerFailure()));
}

Status Vtl15CsxR26msVoltageThreshold::readElement(const QDomElement& element)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    Vtl15CmsR26VoltageThreshold read = *m_record;
    read.setFall(textToFloat(textAttribute(element, kFall)));
    read.setSupertension(textToFloat(textAttribute(element, kSupertension)));
    read.setPowerFailure(textToFloat(textAttribute(element, kPowerFailure)));
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
