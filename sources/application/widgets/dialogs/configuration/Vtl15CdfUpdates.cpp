#include "Vtl15CdfUpdates.h"

#include "VersionTexts.h"
#include "Vtl15Cpc.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

namespace Vtl15 {

Vtl15CdfUpdates::Vtl15CdfUpdates(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CdfUpdates"));
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    m_online = new QCheckBox(this);
    m_online->setObjectName(QStringLiteral("checkBox"));
    layout->addWidget(m_online, 0, 0);
    m_firmware = new QCheckBox(this);
    m_firmware->setObjectName(QStringLiteral("checkBox_2"));
    layout->addWidget(m_firmware, 1, 0);
    retranslate();
    connect(m_online, &QCheckBox::stateChanged, this, &Vtl15CdfUpdates::slotChanged);
    connect(m_firmware, &QCheckBox::stateChanged, this, &Vtl15CdfUpdates::slotChanged);
}

void Vtl15CdfUpdates::retranslate()
{
    m_online->setText(tr("Check online updates"));
    m_firmware->setText(tr("Check firmware updates while connecting"));
}

void Vtl15CdfUpdates::blockEditors(bool block)
{
    m_online->blockSignals(block);
    m_firmware->blockSignals(block);
}

void Vtl15CdfUpdates::refresh()
{
    Vtl15Cpc* edited = editedConfiguration();
    if (!edited)
        return;
    blockEditors(true);
    m_online->setChecked(edited->updates().isEnabled());
    m_firmware->setChecked(edited->updates().isFirmware());
    slotChanged();
    blockEditors(false);
}

void Vtl15CdfUpdates::slotChanged()
{
    Vtl15Cpc* edited = editedConfiguration();
    if (!edited)
        return;
    const bool wasBlocked = m_online->signalsBlocked();
    blockEditors(true);
    edited->updates().setEnabled(m_online->isChecked());
    edited->updates().setFirmware(m_firmware->isChecked());
    blockEditors(wasBlocked);
}

} // namespace Vtl15
