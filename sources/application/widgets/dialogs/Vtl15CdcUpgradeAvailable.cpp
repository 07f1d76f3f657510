/*
 * Offers a firmware upgrade and turns the user's answer into a decision for the firmware updater.
 * The analyzer type is set first, then the versions, since the type selects the warning in the
 * text as well as the question asked on OK. Showing the page enables the answer buttons, and
 * decide disables them before it passes the answer on, so an enabled Close button on a visible
 * page marks an open offer. Reading the changelog does not answer the offer.
 */
#include "Vtl15CdcUpgradeAvailable.h"

#include "ChangelogGetter.h"
#include "FirmwareChangelogViewer.h"
#include "UpgradePageForms.h"
#include "Vtl15AnalyzerType.h"
#include "Vtl15CagFirmwareUpdater.h"
#include "Vtl15IdgMessages.h"

namespace Vtl15 {

namespace {

// The R57-family types, whose upgrade is confirmed without the data-loss warning.
constexpr int kR57Types[] = {AnalyzerType_R57, AnalyzerType_HqzR57};

} // namespace

Vtl15CdcUpgradeAvailable::Vtl15CdcUpgradeAvailable(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    m_ui.textEdit->viewport()->setCursor(Qt::ArrowCursor);
    // The offer's text is built from the template the other upgrade pages share.
    m_ui.textEdit->setHtml(upgradeOfferTemplate());
    setShortcuts();

    m_template = m_ui.textEdit->toHtml();
    connect(m_ui.toolButton_changelog, &QToolButton::clicked, this,
            &Vtl15CdcUpgradeAvailable::slotChangelogWindowsOpen);
    connect(m_ui.toolButton_ok, &QToolButton::clicked, this, &Vtl15CdcUpgradeAvailable::slotOk);
    connect(m_ui.toolButton_cancel, &QToolButton::clicked, this,
            &Vtl15CdcUpgradeAvailable::slotCancel);
    connect(m_ui.toolButton_close, &QToolButton::clicked, this,
            &Vtl15CdcUpgradeAvailable::slotClose);
}

bool Vtl15CdcUpgradeAvailable::isR57Type(int type)
{
    for (int r57 : kR57Types) {
        if (r57 == type)
            return true;
    }
    return false;
}

// Call it after setAnalyzerType: the type is read here, and changing it later does not alter a
// text already set. The initial type -1 is not an R57 type and so gets the data-loss warning.
void Vtl15CdcUpgradeAvailable::setVersions(const QString& versionCurrent,
                                           const QString& versionAvailable)
{
    // The marks are replaced in a copy, so the page can be filled again for another offer.
    // Versions 1.2 and 1.3 end the text with "1.2 → 1.3".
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
    m_ui.textEdit->setHtml(html);
}

void Vtl15CdcUpgradeAvailable::setButtonsEnabled(bool enabled)
{
    m_ui.toolButton_ok->setEnabled(enabled);
    m_ui.toolButton_cancel->setEnabled(enabled);
    m_ui.toolButton_close->setEnabled(enabled);
}

bool Vtl15CdcUpgradeAvailable::isAnswerPending() const
{
    // Close stands for all three answer buttons, which are switched together. Visibility is tested
    // too, because a page hidden without an answer keeps its buttons enabled.
    return isVisible() && m_ui.toolButton_close->isEnabled();
}

void Vtl15CdcUpgradeAvailable::withdrawOffer()
{
    // Unlike slotClose this emits no signaRejected, as the wizard is closing already.
    decide(Vtl15CagFirmwareUpdater::Decision_Reject);
}

void Vtl15CdcUpgradeAvailable::retranslate()
{
    m_ui.retranslateUi(this);
    setShortcuts();
}

void Vtl15CdcUpgradeAvailable::setShortcuts()
{
    // After the texts: a button's text sets its shortcut to the text's mnemonic.
    m_ui.toolButton_close->setShortcut(QKeySequence(Qt::Key_Escape));
}

void Vtl15CdcUpgradeAvailable::slotChangelogWindowsOpen()
{
    Vtl::ChangelogGetter changelog;
    // The getter is told the analyzer type before it downloads or names the local copy.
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
    // With any result but 1 no decision is made: the buttons stay enabled and the user can still
    // choose.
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
    // The decision goes first, so the buttons are already off when the signal reaches the wizard
    // and isAnswerPending no longer reports an open offer.
    decide(Vtl15CagFirmwareUpdater::Decision_Reject);
    emit signaRejected();
}

void Vtl15CdcUpgradeAvailable::decide(int decision)
{
    // Switched off before the updater is told, so that a second click cannot deliver another
    // decision.
    setButtonsEnabled(false);
    Vtl15CagFirmwareUpdater::instance()->setDecision(decision);
}

void Vtl15CdcUpgradeAvailable::showEvent(QShowEvent* event)
{
    setButtonsEnabled(true);
    QWidget::showEvent(event);
}

} // namespace Vtl15
