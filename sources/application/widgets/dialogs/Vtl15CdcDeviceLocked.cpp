#include "Vtl15CdcDeviceLocked.h"

#include "ConnectionPageForms.h"
#include "UpgradePageForms.h"

#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CdcDeviceLocked::Vtl15CdcDeviceLocked(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcDeviceLocked"));
    resize(492, 333);
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_exclamation.png")));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    addConnectionPagePicture(
        this, grid, 2, 1, 1, 1,
        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_device_locked.png"));
    m_text = addConnectionTextFrame(this, grid, 2, 2, 1, deviceLockedTemplate());
    m_text->setMaximumHeight(120);
    addUpgradePageLine(this, grid, 4, QStringLiteral("line"));
    m_ok =
        upgradePageButton(this, QStringLiteral("toolButton_ok"),
                          QStringLiteral(":/pixmaps/qssimages/general/icon_close_action.png"), 100);
    QBoxLayout* buttons = upgradePageButtonRow({m_ok});
    buttons->setSpacing(-1);
    grid->addLayout(buttons, 5, 0, 1, 4);
    m_template = m_text->toHtml();

    connect(m_ok, &QToolButton::clicked, this, &Vtl15CdcDeviceLocked::signalAccept);
    m_ok->setShortcut(QKeySequence(Qt::Key_Return));
    retranslate();
}

void Vtl15CdcDeviceLocked::retranslate()
{
    m_ok->setText(tr("Close"));
    m_text->setHtml(fillPlaceholders(
        m_template, {{"@TEXT1@", tr("Analyzer locked due to too many invalid PIN attempts.")}}));
}

} // namespace Vtl15
