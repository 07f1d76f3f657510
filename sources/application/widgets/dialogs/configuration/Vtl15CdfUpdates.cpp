/*
 * Keeps two check boxes and the update settings of the edited configuration in step: refresh loads
 * them, and slotChanged stores both flags whichever box changed.
 */
#include "Vtl15CdfUpdates.h"

#include "VersionTexts.h"
#include "Vtl15Cpc.h"

namespace Vtl15 {

Vtl15CdfUpdates::Vtl15CdfUpdates(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.checkBox, &QCheckBox::stateChanged, this, &Vtl15CdfUpdates::slotChanged);
    connect(m_ui.checkBox_2, &QCheckBox::stateChanged, this, &Vtl15CdfUpdates::slotChanged);
}

void Vtl15CdfUpdates::retranslate()
{
    m_ui.retranslateUi(this);
}

void Vtl15CdfUpdates::blockEditors(bool block)
{
    m_ui.checkBox->blockSignals(block);
    m_ui.checkBox_2->blockSignals(block);
}

void Vtl15CdfUpdates::refresh()
{
    Vtl15Cpc* edited = editedConfiguration();
    if (!edited)
        return;
    // Unblocked, the first setChecked could run slotChanged while checkBox_2 still shows its old
    // state, overwriting the firmware flag before it is read.
    blockEditors(true);
    m_ui.checkBox->setChecked(edited->updates().isEnabled());
    m_ui.checkBox_2->setChecked(edited->updates().isFirmware());
    slotChanged();
    blockEditors(false);
}

void Vtl15CdfUpdates::slotChanged()
{
    Vtl15Cpc* edited = editedConfiguration();
    if (!edited)
        return;
    // Under refresh this is true, so the block stays until refresh lifts it; after a click it is
    // false.
    const bool wasBlocked = m_ui.checkBox->signalsBlocked();
    blockEditors(true);
    edited->updates().setEnabled(m_ui.checkBox->isChecked());
    edited->updates().setFirmware(m_ui.checkBox_2->isChecked());
    blockEditors(wasBlocked);
}

} // namespace Vtl15
