#include "Vtl15CdcUpgradeSuccess.h"

#include "UpgradePageForms.h"

#include <QtGui/QKeySequence>

namespace Vtl15 {

Vtl15CdcUpgradeSuccess::Vtl15CdcUpgradeSuccess(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // The heading is built from the template the upgrade pages share.
    m_ui.textEdit->setHtml(upgradeHeadingTemplate());
    m_template = m_ui.textEdit->toHtml();
    updateText();
    setShortcuts();

    connect(m_ui.toolButton_ok, &QToolButton::clicked, this, &Vtl15CdcUpgradeSuccess::signalOk);
}

void Vtl15CdcUpgradeSuccess::updateText()
{
    m_ui.textEdit->setHtml(
        QString(m_template)
            .replace(QLatin1String("@TEXT1@"), tr("Analyzer firmware upgraded successfully.")));
}

void Vtl15CdcUpgradeSuccess::retranslate()
{
    m_ui.retranslateUi(this);
    setShortcuts();
    updateText();
}

void Vtl15CdcUpgradeSuccess::setShortcuts()
{
    // After the texts: a button's text sets its shortcut to the text's mnemonic.
    m_ui.toolButton_ok->setShortcut(QKeySequence(Qt::Key_Return));
}

void Vtl15CdcUpgradeSuccess::showEvent(QShowEvent* event)
{
    updateText();
    QWidget::showEvent(event);
}

} // namespace Vtl15
