/*
 * Shows what is known about the connected analyzer and waits for OK. The page stores only the
 * template: refresh asks the transfer registry for the present unit and fills in the texts from
 * scratch, and construction, a language change and each showing all go through it.
 */
#include "Vtl15CdcStatusOk.h"

#include "ConnectionPageForms.h"
#include "Vtl15CagUnitsTransfer.h"

#include <QtGui/QKeySequence>

namespace Vtl15 {

Vtl15CdcStatusOk::Vtl15CdcStatusOk(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // The text is there to be read, so an arrow replaces the text edit's usual I-beam cursor.
    m_ui.textEdit->viewport()->setCursor(Qt::ArrowCursor);
    // The summary is built from the template the connection pages share.
    m_ui.textEdit->setHtml(statusOkTemplate());
    // Kept with its marks unfilled, because every refresh starts from them again.
    m_template = m_ui.textEdit->toHtml();
    setShortcuts();

    connect(m_ui.toolButton_ok, &QToolButton::clicked, this, &Vtl15CdcStatusOk::signalAccept);
    refresh();
}

void Vtl15CdcStatusOk::refresh()
{
    const Vtl15Imd descriptor = Vtl15CagUnitsTransfer::instance()->presentUnit().medium();
    // Both places are filled by one arg call, so a percent sign in the medium's text is not taken
    // for a further place mark.
    const QString heading = tr("%1 (%2)").arg(tr("Connection established"),
                                              Vtl15Imd::mediumDisplayText(descriptor.medium()));
    // The analyzer's own texts are data, never markup.
    m_ui.textEdit->setHtml(fillPlaceholders(m_template,
                                            {{"@TEXT1@", heading.toHtmlEscaped()},
                                             {"@TEXT2@", tr("Firmware version: ")},
                                             {"@TEXT3@", tr("Hardware version: ")},
                                             {"@TEXT4@", tr("S/N:")},
                                             {"@TAG_1@", descriptor.name().toHtmlEscaped()},
                                             {"@TAG_2@", descriptor.serial().toHtmlEscaped()},
                                             {"@TAG_3@", descriptor.firmware().toHtmlEscaped()},
                                             {"@TAG_4@", descriptor.board().toHtmlEscaped()}}));
}

void Vtl15CdcStatusOk::retranslate()
{
    m_ui.retranslateUi(this);
    setShortcuts();
    refresh();
}

void Vtl15CdcStatusOk::setShortcuts()
{
    // After the texts: a button's text sets its shortcut to the text's mnemonic.
    m_ui.toolButton_ok->setShortcut(QKeySequence(Qt::Key_Return));
}

void Vtl15CdcStatusOk::showEvent(QShowEvent* event)
{
    // The analyzer may have changed since the page was built, so the summary is rebuilt before the
    // page appears.
    refresh();
    QWidget::showEvent(event);
}

} // namespace Vtl15
