#include "Vtl15CdcAccessDenied.h"

#include "ConnectionPageForms.h"

#include <QtGui/QKeySequence>

namespace Vtl15 {

Vtl15CdcAccessDenied::Vtl15CdcAccessDenied(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // The text is built from the template the connection pages share.
    m_ui.textEdit->setHtml(accessDeniedTemplate());
    m_template = m_ui.textEdit->toHtml();

    connect(m_ui.toolButton_back, &QToolButton::clicked, this, &Vtl15CdcAccessDenied::signalBack);
    connect(m_ui.toolButton_cancel, &QToolButton::clicked, this,
            &Vtl15CdcAccessDenied::signalCancel);
    retranslate();
}

void Vtl15CdcAccessDenied::retranslate()
{
    m_ui.retranslateUi(this);
    // After the texts: a button's text sets its shortcut to the text's mnemonic.
    m_ui.toolButton_back->setShortcut(QKeySequence(Qt::Key_Return));
    m_ui.toolButton_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    m_ui.textEdit->setHtml(
        fillPlaceholders(m_template,
                         {{"@TEXT1@", tr("Failure to connect to analyzer. Incorrect PIN code.")},
                          {"@TEXT2@", tr("Attention!")},
                          {"@TEXT3@",
                           tr("Communication with the analyzer will be locked for 10 minutes after "
                              "three failed attempts to authorize.")}}));
}

} // namespace Vtl15
