/*
 * Shows the transfer commander's progress signal as a percentage bar under a text built from a
 * template. The template is kept with its placeholder, so the text can be built again at every
 * showing and language change.
 */
#include "Vtl15CdcEstablishmentProgress.h"

#include "ConnectionPageForms.h"
#include "ConnectionTasks.h"
#include "Vtl15CagTaskCommanderTransfer.h"

namespace Vtl15 {

Vtl15CdcEstablishmentProgress::Vtl15CdcEstablishmentProgress(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    m_ui.textEdit->setHtml(establishmentProgressTemplate());
    m_template = m_ui.textEdit->toHtml();
    refreshText();
    setShortcuts();

    connect(m_ui.toolButton_cancel, &QToolButton::clicked, this,
            &Vtl15CdcEstablishmentProgress::signalCancel);
    // Emitted on the commander's thread while a link opens.
    if (Vtl15CagTaskCommanderTransfer* commander = wizardTransferCommander())
        connect(commander, &Vtl15CagTaskCommanderTransfer::signalEstablishmentProgress, this,
                &Vtl15CdcEstablishmentProgress::slotUpdateProgess);
}

void Vtl15CdcEstablishmentProgress::refreshText()
{
    // Replaces in a copy: replace() changes the string it is called on, and a template without
    // @TEXT1@ would keep the old language.
    m_ui.textEdit->setHtml(
        QString(m_template).replace(QLatin1String("@TEXT1@"), tr("Setting up connection...")));
}

void Vtl15CdcEstablishmentProgress::setProgress(int percent)
{
    m_ui.progressBar->setValue(percent);
    // Paints at once instead of waiting for the event loop.
    repaint();
}

int Vtl15CdcEstablishmentProgress::progress() const
{
    return m_ui.progressBar->value();
}

void Vtl15CdcEstablishmentProgress::setShortcuts()
{
    m_ui.toolButton_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
}

void Vtl15CdcEstablishmentProgress::retranslate()
{
    m_ui.retranslateUi(this);
    setShortcuts();
    refreshText();
}

void Vtl15CdcEstablishmentProgress::slotUpdateProgess(float fProgress)
{
    // Adding 0.5 before the cast rounds to the nearest percent: 0.426 gives 42.6, then 43.1, and
    // so 43.
    setProgress(static_cast<int>(static_cast<double>(fProgress) * 100.0 + 0.5));
}

void Vtl15CdcEstablishmentProgress::showEvent(QShowEvent* event)
{
    refreshText();
    m_ui.progressBar->setValue(0);
    QWidget::showEvent(event);
}

} // namespace Vtl15
