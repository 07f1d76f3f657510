/*
 * Keeps four display flags whose setters share one helper that compares, stores and signals in
 * that order. Assignment bypasses the helper and so stays silent.
 */
#include "Vtl15CpcDisplay.h"

namespace Vtl15 {

Vtl15CpcDisplay::Vtl15CpcDisplay(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpcDisplay& Vtl15CpcDisplay::operator=(const Vtl15CpcDisplay& other)
{
    m_fullscreen = other.m_fullscreen;
    m_textUnderIconOnToolBar = other.m_textUnderIconOnToolBar;
    m_showStartupWindow = other.m_showStartupWindow;
    m_showAnalyzerSettingsModesWindow = other.m_showAnalyzerSettingsModesWindow;
    return *this;
}

void Vtl15CpcDisplay::setFullscreen(bool fullscreen)
{
    store(m_fullscreen, fullscreen);
}

void Vtl15CpcDisplay::setTextUnderIconOnToolBar(bool textUnderIcon)
{
    store(m_textUnderIconOnToolBar, textUnderIcon);
}

void Vtl15CpcDisplay::setShowStartupWindow(bool show)
{
    store(m_showStartupWindow, show);
}

void Vtl15CpcDisplay::setShowAnalyzerSettingsModesWindow(bool show)
{
    store(m_showAnalyzerSettingsModesWindow, show);
}

Qt::ToolButtonStyle Vtl15CpcDisplay::toolButtonStyle() const
{
    return m_textUnderIconOnToolBar ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
}

// Takes the flag by reference so that one body serves all four setters. The value is stored before
// the signal, so a directly connected slot already reads the new one.
void Vtl15CpcDisplay::store(bool& field, bool value)
{
    if (field == value)
        return;
    field = value;
    emit signalConfigChanged();
}

} // namespace Vtl15
