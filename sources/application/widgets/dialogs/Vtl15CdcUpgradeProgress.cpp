/*
 * Shows the firmware updater's progress as a percent bar under a translated heading. The updater's
 * signal reaches slotUpgradeProgess, which turns the fraction into a whole percent and hands it to
 * setProgress; each showing puts the bar back to 0, so the end of an earlier upgrade is not seen.
 */
#include "Vtl15CdcUpgradeProgress.h"

#include "UpgradePageForms.h"
#include "Vtl15CagFirmwareUpdater.h"

namespace Vtl15 {

Vtl15CdcUpgradeProgress::Vtl15CdcUpgradeProgress(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    m_ui.textEdit->setHtml(upgradeHeadingTemplate());
    m_template = m_ui.textEdit->toHtml();
    updateText();
    setShortcuts();

    connect(Vtl15CagFirmwareUpdater::instance(),
            &Vtl15CagFirmwareUpdater::signalFirmwareUpgradeProgress, this,
            &Vtl15CdcUpgradeProgress::slotUpgradeProgess);
}

void Vtl15CdcUpgradeProgress::setProgress(int percent)
{
    // QProgressBar ignores a value outside its range and keeps the last reading.
    m_ui.progressBar->setValue(percent);
    // Paints at once instead of leaving it to a later paint event.
    repaint();
}

int Vtl15CdcUpgradeProgress::progress() const
{
    return m_ui.progressBar->value();
}

void Vtl15CdcUpgradeProgress::updateText()
{
    m_ui.textEdit->setHtml(
        QString(m_template)
            .replace(QLatin1String("@TEXT1@"), tr("Analyzer firmware upgrade progress:")));
}

void Vtl15CdcUpgradeProgress::setShortcuts()
{
    m_ui.toolButton_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
}

void Vtl15CdcUpgradeProgress::retranslate()
{
    m_ui.retranslateUi(this);
    setShortcuts();
    updateText();
}

void Vtl15CdcUpgradeProgress::slotUpgradeProgess(float fProgress)
{
    // Truncated toward zero: 0.999 shows 99 until the upload has really ended.
    setProgress(static_cast<int>(fProgress * 100.0));
}

void Vtl15CdcUpgradeProgress::showEvent(QShowEvent* event)
{
    updateText();
    m_ui.progressBar->setValue(0);
    QWidget::showEvent(event);
}

} // namespace Vtl15
