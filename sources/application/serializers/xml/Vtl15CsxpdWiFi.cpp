/*
 * Carries the Wi-Fi model as a single "active" attribute and reports Status_Ok for whatever text
 * it reads.
 */
#include "Vtl15CsxpdWiFi.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpdWiFi.h"

namespace Vtl15 {
namespace {

const QString kActive = QStringLiteral("active");

} // namespace

Vtl15CsxpdWiFi::Vtl15CsxpdWiFi(Vtl15CpdWiFi* wifi, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_wifi(wifi)
{
}

QString Vtl15CsxpdWiFi::tagName() const
{
    return QStringLiteral("WiFi");
}

void Vtl15CsxpdWiFi::writeElement(QDomElement& element)
{
    setTextAttribute(element, kActive, boolToText(m_wifi->isActive()));
}

Status Vtl15CsxpdWiFi::readElement(const QDomElement& element)
{
    // The whole model object is replaced below, not only its flag, so anything else it holds comes
    // from this default-constructed one.
    Vtl15CpdWiFi fresh;
    fresh.setActive(textToBool(textAttribute(element, kActive)));
    *m_wifi = fresh;
    return Status_Ok;
}

} // namespace Vtl15
