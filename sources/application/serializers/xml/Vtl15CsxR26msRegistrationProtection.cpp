#include "Vtl15CsxR26msRegistrationProtection.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msPin.h"
#include "Vtl15R26XmlChildren.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("RegistrationProtection");
const QString kSleepMode = QStringLiteral("SleepMode");
const QString kKeyboardLock = QStringLiteral("KeyboardLock");
const QString kPinTag = QStringLiteral("Pin");
constexpr int kPinCount = 2;

} // namespace

Vtl15CsxR26msRegistrationProtection::Vtl15CsxR26msRegistrationProtection(
    Vtl15CmsR26RegistrationProtection* protection, QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_protection(protection)
{
}

Vtl15CsxR26msRegistrationProtection::~Vtl15CsxR26msRegistrationProtection() = default;

QString Vtl15CsxR26msRegistrationProtection::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msRegistrationProtection::writeElement(QDomElement& element)
{
    if (missingRecord(m_protection))
        return;
    setTextAttribute(element, kSleepMode, enabledToText(m_protection->sleepMode()));
    setTextAttribute(element, kKeyboardLock, enabledToText(m_protection->keyboardLock()));
    Vtl15CmsR26Pin keyboardCode = m_protection->keyboardCode();
    Vtl15CsxR26msPin(&keyboardCode, &element).serialize();
    Vtl15CmsR26Pin analyzerCode = m_protection->analyzerCode();
    Vtl15CsxR26msPin(&analyzerCode, &element).serialize();
}

Status Vtl15CsxR26msRegistrationProtection::readElement(const QDomElement& element)
{
    if (missingRecord(m_protection))
        return Status_ArgumentInvalid;
    Vtl15CmsR26RegistrationProtection read = *m_protection;
    read.setSleepMode(textToEnabled(textAttribute(element, kSleepMode)));
    read.setKeyboardLock(textToEnabled(textAttribute(element, kKeyboardLock)));

    QList<QDomElement> pins;
    Status status =
        exactDescendants(element, kPinTag, kPinCount, kR26NodesCountMessage, true, &pins);
    if (status != Status_Ok) {
        // Without its two codes the element still gives its flags; both codes stay.
        *m_protection = read;
        return Status_PartiallyRead;
    }
    // A code the PIN refuses (above 999, however many digits it has) keeps the code the record
    // held; the other code and the flags are read all the same.
    Status result = Status_Ok;
    Vtl15CmsR26Pin keyboardCode = read.keyboardCode();
    status = Vtl15CsxR26msPin(&keyboardCode).readElement(pins.at(0));
    if (status == Status_Ok)
        read.setKeyboardCode(keyboardCode);
    else
        result = Status_PartiallyRead;
    Vtl15CmsR26Pin analyzerCode = read.analyzerCode();
    status = Vtl15CsxR26msPin(&analyzerCode).readElement(pins.at(1));
    if (status == Status_Ok)
        read.setAnalyzerCode(analyzerCode);
    else
        result = Status_PartiallyRead;
    *m_protection = read;
    return result;
}

} // namespace Vtl15
