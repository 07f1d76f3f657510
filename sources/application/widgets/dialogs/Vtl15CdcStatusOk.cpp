#include "Vtl15CdcStatusOk.h"

#include "ConnectionPageForms.h"
#include "UpgradePageForms.h"
#include "Vtl15CagUnitsTransfer.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdcStatusOk::Vtl15CdcStatusOk(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcStatusOk"));
    resize(615, 682);
    setFocusPolicy(Qt::StrongFocus);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(2, 2, 2, 2);
    addConnectionPagePicture(
        this, grid, 2, 1, 2, 1,
        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_connection_ok.png"));
    m_text = addConnectionTextFrame(this, grid, 2, 2, 2, statusOkTemplate());
    m_text->viewport()->setCursor(Qt::ArrowCursor);
    addUpgradePageLine(this, grid, 5, QStringLiteral("line"));
    m_ok = upgradePageButton(this, QStringLiteral("toolButton_ok"),
                             QStringLiteral(":/pixmaps/qssimages/general/icon_configm_action.png"),
                             120);
    m_ok->setFocusPolicy(Qt::StrongFocus);
    grid->addLayout(upgradePageButtonRow({m_ok}), 6, 0, 1, 5);
    m_template = m_text->toHtml();

    connect(m_ok, &QToolButton::clicked, this, &Vtl15CdcStatusOk::signalAccept);
    m_ok->setShortcut(QKeySequence(Qt::Key_Return));
    retranslate();
}

void Vtl15CdcStatusOk::refresh()
{
    const Vtl15Imd descriptor = Vtl15CagUnitsTransfer::instance()->presentUnit().medium();
    const QString heading = tr("%1 (%2)").arg(tr("Connection established"),
                                              Vtl15Imd::mediumDisplayText(descriptor.medium()));
    // The analyzer's own texts are data, never markup.
    m_text->setHtml(fillPlaceholders(m_template,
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
    m_ok->setText(tr("OK"));
    refresh();
}

void Vtl15CdcStatusOk::showEvent(QShowEvent* event)
{
    refresh();
    QWidget::showEvent(event);
}

} // namespace Vtl15
