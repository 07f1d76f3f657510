#include "Vtl15CdbRemove.h"

#include "Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter.h"

#include <QtGui/QKeySequence>

namespace Vtl15 {

namespace {

// The question: the two sentences in white bold Tahoma around the model and serial number
// highlighted in pale yellow (orange would read at 1.9:1 only), on the dark background of the
// page; both read at 4.5:1 or more.
const char kQuestionTemplate[] =
    "<html><body style=\"background-color:#72747b;\">"
    "<table width=\"100%\" style=\"background-color:#72747b;\">"
    "<tr><td align=\"center\"><p style=\"font-family:'Tahoma'; font-size:10pt; "
    "font-weight:600; color:#ffffff;\">@TEXT1@</p></td></tr>"
    "<tr><td align=\"center\"><p style=\"font-family:'Tahoma'; font-size:12pt; "
    "font-weight:600; color:#ffffcc;\">@TYPE@ @SERIAL@</p></td></tr>"
    "<tr><td align=\"center\"><p style=\"font-family:'Tahoma'; font-size:10pt; "
    "font-weight:600; color:#ffffff;\">@TEXT2@</p></td></tr>"
    "</table></body></html>";

} // namespace

Vtl15CdbRemove::Vtl15CdbRemove(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    m_ui.textEdit->setHtml(QLatin1String(kQuestionTemplate));

    // The template as the text edit gives it back, so that every rebuild starts from the same
    // markup and no placeholder survives.
    m_htmlTemplate = m_ui.textEdit->toHtml();
    connect(m_ui.toolButton_remove, &QToolButton::clicked, this, &Vtl15CdbRemove::slotRemove);
    connect(m_ui.toolButton_cancel, &QToolButton::clicked, this, &Vtl15CdbRemove::slotCancel);
    m_ui.toolButton_remove->setShortcut(QKeySequence(Qt::Key_Return));
    m_ui.toolButton_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
}

void Vtl15CdbRemove::retranslate()
{
    m_ui.retranslateUi(this);
}

void Vtl15CdbRemove::updateQuestion()
{
    m_unit = Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->device(m_index);
    QString html = m_htmlTemplate;
    html.replace(QStringLiteral("@TYPE@"), m_unit.medium().module().toHtmlEscaped());
    html.replace(QStringLiteral("@SERIAL@"), m_unit.medium().serial().toHtmlEscaped());
    html.replace(QStringLiteral("@TEXT1@"), tr("Are you sure you want to remove analyzer"));
    html.replace(QStringLiteral("@TEXT2@"), tr("from application database?"));
    m_ui.textEdit->setHtml(html);
}

QString Vtl15CdbRemove::question() const
{
    return m_ui.textEdit->toPlainText();
}

void Vtl15CdbRemove::slotRemove(bool)
{
    Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->removeAt(m_index);
    emit signalAccept();
}

void Vtl15CdbRemove::slotCancel(bool)
{
    emit signalReject();
}

void Vtl15CdbRemove::showEvent(QShowEvent* event)
{
    Q_UNUSED(event)
    updateQuestion();
}

} // namespace Vtl15
