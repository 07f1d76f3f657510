#include "Vtl15CsxR26msPin.h"

#include "RecordGuard.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Pin");
const QString kValue = QStringLiteral("Value");

bool isPlainNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

Vtl15CsxR26msPin::Vtl15CsxR26msPin(Vtl15CmsR26Pin* pin, QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_pin(pin)
{
}

Vtl15CsxR26msPin::~Vtl15CsxR26msPin() = default;

QString Vtl15CsxR26msPin::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msPin::writeElement(QDomElement& element)
{
    if (missingRecord(m_pin))
        return;
    setTextAttribute(element, kValue, intToText(m_pin->code()));
}

Status Vtl15CsxR26msPin::readElement(const QDomElement& element)
{
    if (missingRecord(m_pin))
        return Status_ArgumentInvalid;
    const QString text = textAttribute(element, kValue);
    qint64 code = 0;
    if (isPlainNumber(text)) {
        // Earlier readers kept only the low 16 bits, so 65541 became the code 5: a number out
        // of range is refused whole instead. Beyond 64 bits it is out of range as well.
        bool ok = false;
        const qulonglong wide = text.toULongLong(&ok, 10);
        code = (!ok || wide > Vtl15CmsR26Pin::kMaximumCode)
            ? qint64(Vtl15CmsR26Pin::kMaximumCode) + 1
            : qint64(wide);
    } else {
        code = qint64(textToUInt(text));
    }
    Vtl15CmsR26Pin read = *m_pin;
    // The setter logs a refused code without its digits.
    if (!read.setCode(code))
        return Status_ArgumentInvalid;
    *m_pin = read;
    return Status_Ok;
}

} // namespace Vtl15
