/*
 * Stores the import configuration as one child element per excluded path plus a time zone
 * attribute. The element and attribute names come from the keys of Vtl15CpiConfig, so a changed
 * key also changes the XML format. Reading builds a new configuration and assigns it as a whole.
 */
#include "Vtl15CsxpiConfig.h"

#include "ConfigurationTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpiConfig.h"

namespace Vtl15 {
namespace {

const QString kExcluded = QLatin1String(Vtl15CpiConfig::kKeyExcluded);
const QString kPath = QLatin1String(Vtl15CpiConfig::kKeyExcludedPath);
const QString kTimeZone = QLatin1String(Vtl15CpiConfig::kKeyTimeZone);

} // namespace

Vtl15CsxpiConfig::Vtl15CsxpiConfig(Vtl15CpiConfig* config, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_config(config)
{
}

QString Vtl15CsxpiConfig::tagName() const
{
    return QStringLiteral("Import");
}

void Vtl15CsxpiConfig::writeElement(QDomElement& element)
{
    QDomDocument document = element.ownerDocument();
    for (const QString& path : m_config->excludedPaths()) {
        // A DOM node has to be created by a document, so the owner of the target element makes it
        // before it is filled and appended.
        QDomElement excluded = document.createElement(kExcluded);
        setTextAttribute(excluded, kPath, path);
        element.appendChild(excluded);
    }
    setTextAttribute(element, kTimeZone, meterTimeZoneToText(m_config->timeZone()));
}

Status Vtl15CsxpiConfig::readElement(const QDomElement& element)
{
    Vtl15CpiConfig read;
    // Any paths a new configuration starts with must go first, or they would mix with those read.
    // An element without excluded paths therefore gives an empty list.
    read.clearExcludedPaths();
    // addExcludedPath keeps the first of equal texts; an absent "path" adds one empty text.
    for (const QDomElement& excluded : descendantsNamed(element, kExcluded))
        read.addExcludedPath(textAttribute(excluded, kPath));
    read.setTimeZone(textToMeterTimeZone(textAttribute(element, kTimeZone)));
    *m_config = read;
    return Status_Ok;
}

} // namespace Vtl15
