#include "Vtl15CdcDeviceLocked.h"

#include "ConnectionPageForms.h"

#include <QtGui/QKeySequence>

namespace Vtl15 {

Vtl15CdcDeviceLocked::Vtl15CdcDeviceLocked(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // The text is built from the template the connection pages share.
    m_ui.textEdit->setHtml(deviceLockedTemplate());
    m_template = m_ui.textEdit->toHtml();

    connect(m_ui.toolButton_ok, &QToolButton::clicked, this, &Vtl15CdcDeviceLocked::signalAccept);
    retranslate();
}

void Vtl15CdcDeviceLocked::retranslate()
{
    m_ui.retranslateUi(this);
    // After the texts: a button's text sets its shortcut to the text's mnemonic.
    m_ui.toolButton_ok->setShortcut(QKeySequence(Qt::Key_Return));
    m_ui.textEdit->setHtml(fillPlaceholders(
        m_template, {{"@TEXT1@", tr("Analyzer locked due to too many invalid PIN attempts.")}}));
}

} // namespace Vtl15
