#include "Vtl15CdcEstablishmentProgress.h"

#include "ConnectionPageForms.h"
#include "ConnectionTasks.h"
#include "UpgradePageForms.h"
#include "Vtl15CagTaskCommanderTransfer.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdcEstablishmentProgress::Vtl15CdcEstablishmentProgress(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcEstablishmentProgress"));
    resize(603, 527);
    setFocusPolicy(Qt::StrongFocus);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(2, 2, 2, 2);
    addConnectionPagePicture(
        this, grid, 2, 1, 2, 1,
        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_device_locked.png"));
    m_text = addConnectionTextFrame(this, grid, 2, 3, 1, establishmentProgressTemplate());
    addUpgradePageLine(this, grid, 5, QStringLiteral("line"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    grid->addWidget(m_bar, 6, 0, 1, 5);
    addUpgradePageLine(this, grid, 7, QStringLiteral("line_2"));
    m_cancel = upgradePageButton(
        this, QStringLiteral("toolButton_cancel"),
        QStringLiteral(":/pixmaps/qssimages/general/icon_cancel_action.png"), 100);
    m_cancel->setFocusPolicy(Qt::StrongFocus);
    QBoxLayout* buttons = upgradePageButtonRow({m_cancel});
    buttons->setContentsMargins(5, 0, 5, 5);
    grid->addLayout(buttons, 8, 0, 1, 5);
    m_template = m_text->toHtml();
    retranslate();

    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdcEstablishmentProgress::signalCancel);
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    // Emitted on the commander's thread while a link opens.
    if (Vtl15CagTaskCommanderTransfer* commander = wizardTransferCommander())
        connect(commander, &Vtl15CagTaskCommanderTransfer::signalEstablishmentProgress, this,
                &Vtl15CdcEstablishmentProgress::slotUpdateProgess);
}

void Vtl15CdcEstablishmentProgress::refreshText()
{
    m_text->setHtml(
        QString(m_template).replace(QLatin1String("@TEXT1@"), tr("Setting up connection...")));
}

void Vtl15CdcEstablishmentProgress::setProgress(int percent)
{
    m_bar->setValue(percent);
    repaint();
}

int Vtl15CdcEstablishmentProgress::progress() const
{
    return m_bar->value();
}

void Vtl15CdcEstablishmentProgress::retranslate()
{
    m_cancel->setText(tr("Cancel"));
    refreshText();
}

void Vtl15CdcEstablishmentProgress::slotUpdateProgess(float fProgress)
{
    setProgress(static_cast<int>(static_cast<double>(fProgress) * 100.0 + 0.5));
}

void Vtl15CdcEstablishmentProgress::showEvent(QShowEvent* event)
{
    refreshText();
    m_bar->setValue(0);
    QWidget::showEvent(event);
}

} // namespace Vtl15
