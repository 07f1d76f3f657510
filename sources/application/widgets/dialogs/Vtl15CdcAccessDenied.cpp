#include "Vtl15CdcAccessDenied.h"

#include "ConnectionPageForms.h"
#include "UpgradePageForms.h"

#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdcAccessDenied::Vtl15CdcAccessDenied(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcAccessDenied"));
    resize(544, 468);
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_exclamation.png")));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    addConnectionPagePicture(
        this, grid, 2, 1, 1, 2,
        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_acces_deny.png"));
    m_text = addConnectionTextFrame(this, grid, 2, 4, 1, accessDeniedTemplate());
    addUpgradePageLine(this, grid, 5, QStringLiteral("line"));
    const QString icons = QStringLiteral(":/pixmaps/qssimages/general/");
    m_back = upgradePageButton(this, QStringLiteral("toolButton_back"),
                               icons + QStringLiteral("icon_back_action.png"), 100);
    m_cancel = upgradePageButton(this, QStringLiteral("toolButton_cancel"),
                                 icons + QStringLiteral("icon_cancel_action.png"), 100);
    QBoxLayout* buttons = upgradePageButtonRow({m_back, m_cancel});
    buttons->setContentsMargins(5, 0, 5, 6);
    grid->addLayout(buttons, 6, 0, 1, 6);
    m_template = m_text->toHtml();

    connect(m_back, &QToolButton::clicked, this, &Vtl15CdcAccessDenied::signalBack);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdcAccessDenied::signalCancel);
    m_back->setShortcut(QKeySequence(Qt::Key_Return));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    retranslate();
}

void Vtl15CdcAccessDenied::retranslate()
{
    m_back->setText(tr("Back"));
    m_cancel->setText(tr("Cancel"));
    m_text->setHtml(
        fillPlaceholders(m_template,
                         {{"@TEXT1@", tr("Failure to connect to analyzer. Incorrect PIN code.")},
                          {"@TEXT2@", tr("Attention!")},
                          {"@TEXT3@",
                           tr("Communication with the analyzer will be locked for 10 minutes after "
                              "three failed attempts to authorize.")}}));
}

} // namespace Vtl15
