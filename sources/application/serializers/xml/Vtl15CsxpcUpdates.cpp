/*
 * Stores two flags and a version text as attributes of one element, under the settings class's own
 * keys. Reading writes directly into the live settings, checks nothing and always returns
 * Status_Ok.
 */
#include "Vtl15CsxpcUpdates.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpcUpdates.h"

namespace Vtl15 {
namespace {

const QString kEnabled = QLatin1String(Vtl15CpcUpdates::kKeyEnabled);
const QString kFirmware = QLatin1String(Vtl15CpcUpdates::kKeyFirmware);
const QString kIgnoredVersion = QLatin1String(Vtl15CpcUpdates::kKeyIgnoredUpdateVersion);

} // namespace

Vtl15CsxpcUpdates::Vtl15CsxpcUpdates(Vtl15CpcUpdates* updates, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_updates(updates)
{
}

QString Vtl15CsxpcUpdates::tagName() const
{
    return QStringLiteral("Updates");
}

void Vtl15CsxpcUpdates::writeElement(QDomElement& element)
{
    setTextAttribute(element, kEnabled, boolToText(m_updates->isEnabled()));
    setTextAttribute(element, kFirmware, boolToText(m_updates->isFirmware()));
    setTextAttribute(element, kIgnoredVersion, m_updates->ignoredUpdateVersion());
}

Status Vtl15CsxpcUpdates::readElement(const QDomElement& element)
{
    // No default is given, so an absent flag reads as off and an absent version text becomes
    // empty; neither keeps its earlier value.
    m_updates->setEnabled(textToBool(textAttribute(element, kEnabled)));
    m_updates->setFirmware(textToBool(textAttribute(element, kFirmware)));
    m_updates->setIgnoredUpdateVersion(textAttribute(element, kIgnoredVersion));
    return Status_Ok;
}

} // namespace Vtl15
