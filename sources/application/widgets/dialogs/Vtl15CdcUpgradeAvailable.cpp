#include "Vtl15CdcUpgradeAvailable.h"

#include "ChangelogGetter.h"
#include "FirmwareChangelogViewer.h"
#include "UpgradePageForms.h"
#include "Vtl15AnalyzerType.h"
#include "Vtl15CagFirmwareUpdater.h"
#include "Vtl15IdgMessages.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// The R57-family types, whose upgrade is confirmed without the data-loss warning.
constexpr int kR57Types[] = {AnalyzerType_R57, AnalyzerType_HqzR57};

} // namespace

Vtl15CdcUpgradeAvailable::Vtl15CdcUpgradeAvailable(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcUpgradeAvailable"));
    resize(648, 582);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(9);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    addUpgradePagePicture(this, grid, 1,
                          QStringLiteral(":/pixmaps/dialogs/generals/graphs/"
                                         "dialog_upgrade_available.png"));

    auto* textWidget = new QWidget(this);
    textWidget->setObjectName(QStringLiteral("widget"));
    textWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(textWidget);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_text = new QTextEdit(textWidget);
    m_text->setObjectName(QStringLiteral("textEdit"));
    m_text->setMinimumSize(300, 375);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    m_text->viewport()->setCursor(Qt::ArrowCursor);
    m_text->setHtml(upgradeOfferTemplate());
    column->addWidget(m_text);
    auto* changelogRow = new QHBoxLayout();
    changelogRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_changelog = upgradePageButton(
        textWidget, QStringLiteral("toolButton_changelog"),
        QStringLiteral(":/pixmaps/dialogs/generals/icons_16x16/icon_analyzer_status.png"), 100);
    changelogRow->addWidget(m_changelog);
    changelogRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(changelogRow);
    grid->addWidget(textWidget, 1, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    addUpgradePageLine(this, grid, 3, QStringLiteral("line"));

    m_ok = upgradePageButton(this, QStringLiteral("toolButton_ok"),
                             QStringLiteral(":/pixmaps/qssimages/general/icon_configm_action.png"),
                             100);
    m_cancel = upgradePageButton(
        this, QStringLiteral("toolButton_cancel"),
        QStringLiteral(":/pixmaps/qssimages/general/icon_cancel_action.png"), 100);
    m_close =
        upgradePageButton(this, QStringLiteral("toolButton_close"),
                          QStringLiteral(":/pixmaps/qssimages/general/icon_close_action.png"), 100);
    grid->addLayout(upgradePageButtonRow({m_ok, m_cancel, m_close}), 4, 0, 1, 2);
    retranslate();

    m_template = m_text->toHtml();
    connect(m_changelog, &QToolButton::clicked, this,
            &Vtl15CdcUpgradeAvailable::slotChangelogWindowsOpen);
    connect(m_ok, &QToolButton::clicked, this, &Vtl15CdcUpgradeAvailable::slotOk);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdcUpgradeAvailable::slotCancel);
    connect(m_close, &QToolButton::clicked, this, &Vtl15CdcUpgradeAvailable::slotClose);
    m_close->setShortcut(QKeySequence(Qt::Key_Escape));
}

bool Vtl15CdcUpgradeAvailable::isR57Type(int type)
{
    for (int r57 : kR57Types) {
        if (r57 == type)
            return true;
    }
    return false;
}

void Vtl15CdcUpgradeAvailable::setVersions(const QString& versionCurrent,
                                           const QString& versionAvailable)
{
    QString html = m_template;
    html.replace(QLatin1String("@TEXT1@"), tr("Firmware upgrade available"));
    html.replace(QLatin1String("@TEXT2@"),
                 isR57Type(m_analyzerType)
                     ? QStringLiteral("<br><br><br><br>")
                     : tr("NOTE: Analyzer's card will be formatted (all data will be "
                          "removed).<br/><br/>Before updating firmware all data should be saved. "
                          "Upon completing the upgrade, and before initiating the data recording "
                          "process, settings should be redone. This will help avoiding "
                          "discrepancies in recorded data."));
    // The version texts come from the analyzer and the server's lists: shown as text.
    html.replace(QLatin1String("@TEXT3@"),
                 tr("Do you want to upgrade analyzer's firmware to the latest version?")
                     + QStringLiteral("<br/>") + versionCurrent.toHtmlEscaped()
                     + QStringLiteral(" &rarr; ") + versionAvailable.toHtmlEscaped());
    m_text->setHtml(html);
}

void Vtl15CdcUpgradeAvailable::setButtonsEnabled(bool enabled)
{
    m_ok->setEnabled(enabled);
    m_cancel->setEnabled(enabled);
    m_close->setEnabled(enabled);
}

bool Vtl15CdcUpgradeAvailable::isAnswerPending() const
{
    return isVisible() && m_close->isEnabled();
}

void Vtl15CdcUpgradeAvailable::withdrawOffer()
{
    decide(Vtl15CagFirmwareUpdater::Decision_Reject);
}

void Vtl15CdcUpgradeAvailable::retranslate()
{
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
    m_close->setText(tr("Close"));
    m_changelog->setText(tr("Firmwares changelog"));
}

void Vtl15CdcUpgradeAvailable::slotChangelogWindowsOpen()
{
    Vtl::ChangelogGetter changelog;
    changelog.setAnalyzerType(m_analyzerType);
    // A failed download leaves an earlier copy in place; the viewer shows whatever is there.
    changelog.download();
    Vtl::FirmwareChangelogViewer viewer(changelog.localUrl(), this);
    viewer.exec();
}

void Vtl15CdcUpgradeAvailable::slotOk()
{
    const int message =
        isR57Type(m_analyzerType) ? Message_ConfirmContinue : Message_UpgradeDeletesData;
    if (Vtl15IdgMessages::exec(message) != 1)
        return;
    decide(Vtl15CagFirmwareUpdater::Decision_Upgrade);
}

void Vtl15CdcUpgradeAvailable::slotCancel()
{
    decide(Vtl15CagFirmwareUpdater::Decision_Skip);
}

void Vtl15CdcUpgradeAvailable::slotClose()
{
    decide(Vtl15CagFirmwareUpdater::Decision_Reject);
    emit signaRejected();
}

void Vtl15CdcUpgradeAvailable::decide(int decision)
{
    setButtonsEnabled(false);
    Vtl15CagFirmwareUpdater::instance()->setDecision(decision);
}

void Vtl15CdcUpgradeAvailable::showEvent(QShowEvent* event)
{
    setButtonsEnabled(true);
    QWidget::showEvent(event);
}

} // namespace Vtl15
