#include "Vtl15CdcUpgradeFailure.h"

#include "UpgradePageForms.h"

#include <QtGui/QKeySequence>

namespace Vtl15 {

Vtl15CdcUpgradeFailure::Vtl15CdcUpgradeFailure(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // The heading is built from the template the upgrade pages share.
    m_ui.textEdit->setHtml(upgradeHeadingTemplate());
    m_template = m_ui.textEdit->toHtml();
    updateText();
    setShortcuts();

    connect(m_ui.toolButton_close, &QToolButton::clicked, this,
            &Vtl15CdcUpgradeFailure::signalClose);
}

void Vtl15CdcUpgradeFailure::updateText()
{
    m_ui.textEdit->setHtml(
        QString(m_template)
            .replace(QLatin1String("@TEXT1@"), tr("Failure to upgrade analyzer firmware.")));
}

void Vtl15CdcUpgradeFailure::retranslate()
{
    m_ui.retranslateUi(this);
    setShortcuts();
    updateText();
}

void Vtl15CdcUpgradeFailure::setShortcuts()
{
    // After the texts: a button's text sets its shortcut to the text's mnemonic.
    m_ui.toolButton_close->setShortcut(QKeySequence(Qt::Key_Return));
}

void Vtl15CdcUpgradeFailure::showEvent(QShowEvent* event)
{
    updateText();
    QWidget::showEvent(event);
}

} // namespace Vtl15
