#include "Vtl15CsxR26msAverages_Current.h"

#include "RecordGuard.h"
#include "Vtl15BoolText.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Averages_Current");
const QString kCurrent = QStringLiteral("Current");

} // namespace

Vtl15CsxR26msAverages_Current::Vtl15CsxR26msAverages_Current(Vtl15CmsR26Averages* averages,
                                                             QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_averages(averages)
{
}

Vtl15CsxR26msAverages_Current::~Vtl15CsxR26msAverages_Current() = default;

QString Vtl15CsxR26msAverages_Current::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msAverages_Current::writeElement(QDomElement& element)
{
    if (missingRecord(m_averages))
        return;
    setTextAttribute(element, kCurrent, boolToText(m_averages->current()));
}

Status Vtl15CsxR26msAverages_Current::readElement(const QDomElement& element)
{
    if (missingRecord(m_averages))
        return Status_ArgumentInvalid;
    m_averages->setCurrent(textToBool(textAttribute(element, kCurrent)));
    return Status_Ok;
}

} // namespace Vtl15
