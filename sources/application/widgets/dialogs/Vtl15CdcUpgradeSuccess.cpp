#include "Vtl15CdcUpgradeSuccess.h"

#include "UpgradePageForms.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdcUpgradeSuccess::Vtl15CdcUpgradeSuccess(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcUpgradeSuccess"));
    resize(654, 454);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    addUpgradePagePicture(
        this, grid, 0,
        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_upgrade_succesfull.png"));
    m_text = addUpgradeHeadingFrame(this, grid);
    addUpgradePageLine(this, grid, 1, QStringLiteral("line"));
    m_button = upgradePageButton(
        this, QStringLiteral("toolButton_ok"),
        QStringLiteral(":/pixmaps/qssimages/general/icon_configm_action.png"), 100);
    grid->addLayout(upgradePageButtonRow({m_button}), 2, 0, 1, 2);
    m_template = m_text->toHtml();
    retranslate();

    connect(m_button, &QToolButton::clicked, this, &Vtl15CdcUpgradeSuccess::signalOk);
    m_button->setShortcut(QKeySequence(Qt::Key_Return));
}

void Vtl15CdcUpgradeSuccess::updateText()
{
    m_text->setHtml(
        QString(m_template)
            .replace(QLatin1String("@TEXT1@"), tr("Analyzer firmware upgraded successfully.")));
}

void Vtl15CdcUpgradeSuccess::retranslate()
{
    m_button->setText(tr("Ok"));
    updateText();
}

void Vtl15CdcUpgradeSuccess::showEvent(QShowEvent* event)
{
    updateText();
    QWidget::showEvent(event);
}

} // namespace Vtl15
