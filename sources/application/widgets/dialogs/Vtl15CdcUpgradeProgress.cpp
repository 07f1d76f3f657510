#include "Vtl15CdcUpgradeProgress.h"

#include "UpgradePageForms.h"
#include "Vtl15CagFirmwareUpdater.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdcUpgradeProgress::Vtl15CdcUpgradeProgress(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcUpgradeProgress"));
    resize(661, 390);
    setFocusPolicy(Qt::StrongFocus);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    addUpgradePagePicture(
        this, grid, 0,
        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_upgrade_inprores.png"));
    m_text = addUpgradeHeadingFrame(this, grid);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addUpgradePageLine(this, grid, 1, QStringLiteral("line_2"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    grid->addWidget(m_bar, 2, 0, 1, 2);
    addUpgradePageLine(this, grid, 3, QStringLiteral("line"));
    m_cancel = upgradePageButton(
        this, QStringLiteral("toolButton_cancel"),
        QStringLiteral(":/pixmaps/qssimages/general/icon_cancel_action.png"), 120);
    grid->addLayout(upgradePageButtonRow({m_cancel}), 4, 0, 1, 2);
    m_template = m_text->toHtml();
    retranslate();

    m_cancel->setEnabled(false);
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(Vtl15CagFirmwareUpdater::instance(),
            &Vtl15CagFirmwareUpdater::signalFirmwareUpgradeProgress, this,
            &Vtl15CdcUpgradeProgress::slotUpgradeProgess);
}

void Vtl15CdcUpgradeProgress::setProgress(int percent)
{
    m_bar->setValue(percent);
    repaint();
}

int Vtl15CdcUpgradeProgress::progress() const
{
    return m_bar->value();
}

void Vtl15CdcUpgradeProgress::updateText()
{
    m_text->setHtml(
        QString(m_template)
            .replace(QLatin1String("@TEXT1@"), tr("Analyzer firmware upgrade progress:")));
}

void Vtl15CdcUpgradeProgress::retranslate()
{
    m_cancel->setText(tr("Cancel"));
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
    m_bar->setValue(0);
    QWidget::showEvent(event);
}

} // namespace Vtl15
