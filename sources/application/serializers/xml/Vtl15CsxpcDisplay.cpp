/*
 * Maps the four display flags to text attributes of one element and back, under names taken from
 * the settings class's own key constants, so both directions agree on them. Writing turns each
 * flag into text. Reading goes straight into the live settings through their setters and has no
 * failing path, so it always returns Status_Ok.
 */
#include "Vtl15CsxpcDisplay.h"

#include "ConfigurationTexts.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpcDisplay.h"

namespace Vtl15 {
namespace {

const QString kFullscreen = QLatin1String(Vtl15CpcDisplay::kKeyFullscreen);
const QString kTextUnderIcon = QLatin1String(Vtl15CpcDisplay::kKeyTextUnderIconOnToolBar);
const QString kStartupWindow = QLatin1String(Vtl15CpcDisplay::kKeyShowStartupWindow);
const QString kModesWindow = QLatin1String(Vtl15CpcDisplay::kKeyShowAnalyzerSettingsModesWindow);

} // namespace

Vtl15CsxpcDisplay::Vtl15CsxpcDisplay(Vtl15CpcDisplay* display, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_display(display)
{
}

QString Vtl15CsxpcDisplay::tagName() const
{
    return QStringLiteral("Display");
}

void Vtl15CsxpcDisplay::writeElement(QDomElement& element)
{
    setTextAttribute(element, kFullscreen, boolToText(m_display->isFullscreen()));
    setTextAttribute(element, kTextUnderIcon, boolToText(m_display->isTextUnderIconOnToolBar()));
    setTextAttribute(element, kStartupWindow, boolToText(m_display->showStartupWindow()));
    setTextAttribute(element, kModesWindow,
                     boolToText(m_display->showAnalyzerSettingsModesWindow()));
}

Status Vtl15CsxpcDisplay::readElement(const QDomElement& element)
{
    // The default is spelled by the same function that writes the flags, so textToBool reads it
    // back as true. It stands in only for an absent attribute; a stored text for off still turns
    // the window off.
    const QString shown = boolToText(true);
    m_display->setFullscreen(textToBool(textAttribute(element, kFullscreen)));
    m_display->setTextUnderIconOnToolBar(textToBool(textAttribute(element, kTextUnderIcon)));
    m_display->setShowStartupWindow(textToBool(attributeOr(element, kStartupWindow, shown)));
    m_display->setShowAnalyzerSettingsModesWindow(
        textToBool(attributeOr(element, kModesWindow, shown)));
    return Status_Ok;
}

} // namespace Vtl15
