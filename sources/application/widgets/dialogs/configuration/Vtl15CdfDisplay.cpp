/*
 * Copies four display flags between check boxes and the edited configuration. refresh goes from
 * configuration to boxes and slotChanged from boxes to configuration, always for all four at once.
 * Both block the boxes' signals meanwhile, so neither direction sets off the other by accident.
 */
#include "Vtl15CdfDisplay.h"

#include "VersionTexts.h"
#include "Vtl15Cpc.h"

namespace Vtl15 {

Vtl15CdfDisplay::Vtl15CdfDisplay(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    for (QCheckBox* box : editors())
        connect(box, &QCheckBox::stateChanged, this, &Vtl15CdfDisplay::slotChanged);
}

void Vtl15CdfDisplay::retranslate()
{
    m_ui.retranslateUi(this);
}

// The constructor connects and blockEditors silences exactly these boxes; a further option needs
// an entry here as well as a line in refresh and in slotChanged.
QList<QCheckBox*> Vtl15CdfDisplay::editors() const
{
    return {m_ui.checkBox_fullScreen, m_ui.checkBox_toolBar, m_ui.checkBox_startupWindow,
            m_ui.checkBox_showAnalyzerSettingsWindow};
}

void Vtl15CdfDisplay::blockEditors(bool block)
{
    for (QCheckBox* box : editors())
        box->blockSignals(block);
}

void Vtl15CdfDisplay::refresh()
{
    Vtl15Cpc* edited = editedConfiguration();
    if (!edited)
        return;
    const Vtl15CpcDisplay& display = edited->display();
    // Without the block, the first setChecked could run slotChanged and store boxes not loaded
    // yet: with a stored tool bar flag of true and its box still unchecked, false would be written
    // before the flag is read below.
    blockEditors(true);
    m_ui.checkBox_fullScreen->setChecked(display.isFullscreen());
    m_ui.checkBox_toolBar->setChecked(display.isTextUnderIconOnToolBar());
    m_ui.checkBox_startupWindow->setChecked(display.showStartupWindow());
    m_ui.checkBox_showAnalyzerSettingsWindow->setChecked(display.showAnalyzerSettingsModesWindow());
    // Called directly because the blocked boxes report nothing; it finds them blocked and leaves
    // them so, and the next line opens them.
    slotChanged();
    blockEditors(false);
}

void Vtl15CdfDisplay::slotChanged()
{
    Vtl15Cpc* edited = editedConfiguration();
    if (!edited)
        return;
    // The program's own write-back must not re-enter through the editors' change signals.
    const bool wasBlocked = m_ui.checkBox_fullScreen->signalsBlocked();
    blockEditors(true);
    Vtl15CpcDisplay& display = edited->display();
    display.setFullscreen(m_ui.checkBox_fullScreen->isChecked());
    display.setTextUnderIconOnToolBar(m_ui.checkBox_toolBar->isChecked());
    display.setShowStartupWindow(m_ui.checkBox_startupWindow->isChecked());
    display.setShowAnalyzerSettingsModesWindow(
        m_ui.checkBox_showAnalyzerSettingsWindow->isChecked());
    blockEditors(wasBlocked);
}

void Vtl15CdfDisplay::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    refresh();
}

} // namespace Vtl15
