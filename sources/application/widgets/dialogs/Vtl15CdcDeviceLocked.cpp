#include "Vtl15CdcDeviceLocked.h"

#include "ConnectionPageForms.h"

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
    m_ui.textEdit->setHtml(fillPlaceholders(
        m_template, {{"@TEXT1@", tr("Analyzer locked due to too many invalid PIN attempts.")}}));
}

} // namespace Vtl15
