#include "Vtl15CdcUpgradeFailure.h"

#include "UpgradePageForms.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdcUpgradeFailure::Vtl15CdcUpgradeFailure(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcUpgradeFailure"));
    resize(523, 504);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    addUpgradePagePicture(
        this, grid, 0,
        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_upgrade_failed.png"));
    m_text = addUpgradeHeadingFrame(this, grid);
    addUpgradePageLine(this, grid, 1, QStringLiteral("line"));
    m_button =
        upgradePageButton(this, QStringLiteral("toolButton_close"),
                          QStringLiteral(":/pixmaps/qssimages/general/icon_close_action.png"), 100);
    grid->addLayout(upgradePageButtonRow({m_button}), 2, 0, 1, 2);
    m_template = m_text->toHtml();
    retranslate();

    connect(m_button, &QToolButton::clicked, this, &Vtl15CdcUpgradeFailure::signalClose);
    m_button->setShortcut(QKeySequence(Qt::Key_Return));
}

void Vtl15CdcUpgradeFailure::updateText()
{
    m_text->setHtml(
        QString(m_template)
            .replace(QLatin1String("@TEXT1@"), tr("Failure to upgrade analyzer firmware.")));
}

void Vtl15CdcUpgradeFailure::retranslate()
{
    m_button->setText(tr("Close"));
    updateText();
}

void Vtl15CdcUpgradeFailure::showEvent(QShowEvent* event)
{
    updateText();
    QWidget::showEvent(event);
}

} // namespace Vtl15
