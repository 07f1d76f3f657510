/*
 * Couples a menu for the analyzer with a menu for local configurations and turns item changes and
 * button clicks into signals; the transfer itself is left to the listener. An item change in one
 * menu clears the selection of the other before it is reported. Methods that take a menu number
 * find their widget through menuAt and do nothing for an unknown number.
 */
#include "Vtl15CwgTwix.h"

#include "Vtl15CwgConfigurationMenu.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kButtonMinimumWidth = 100;
// Not a hard limit: fitButtons raises it for a button whose size hint is taller.
constexpr int kButtonMaximumHeight = 32;

} // namespace

Vtl15CwgTwix::Vtl15CwgTwix(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // Has to follow setupUi, since the size hints depend on the texts and fonts of the finished
    // buttons.
    fitButtons();

    connect(m_ui.menu_remote, &Vtl15CwgConfigurationMenu::signalItemChanged, this,
            &Vtl15CwgTwix::slotRemote);
    connect(m_ui.menu_local, &Vtl15CwgConfigurationMenu::signalItemChanged, this,
            &Vtl15CwgTwix::slotLocal);
    connect(m_ui.toolButton_sendAll, &QToolButton::clicked, this, &Vtl15CwgTwix::slotSendAll);
    connect(m_ui.toolButton_sendSelected, &QToolButton::clicked, this,
            &Vtl15CwgTwix::slotSendSelected);
    connect(m_ui.toolButton_receive, &QToolButton::clicked, this, &Vtl15CwgTwix::slotReceive);
    updateHeaders();
}

void Vtl15CwgTwix::retranslate()
{
    if (!m_ui.toolButton_receive)
        return;
    // The form's texts and shortcuts: Alt+S stays with "Send all" alone, on both buttons the key
    // would press neither while both are enabled.
    m_ui.retranslateUi(this);
    // The new texts change the size hints, so the buttons are measured again only after
    // retranslateUi.
    fitButtons();
    // The headers get their texts from tr() in code, out of reach of the form's retranslation.
    updateHeaders();
}

void Vtl15CwgTwix::fitButtons()
{
    for (QToolButton* button :
         {m_ui.toolButton_receive, m_ui.toolButton_sendAll, m_ui.toolButton_sendSelected}) {
        // A size hint of 140 x 28 gives a minimum width of 140 and a maximum height of 32; a hint
        // of 80 x 40 gives 100 and 40. Long translations and large fonts are thus not cut off.
        button->setMinimumWidth(qMax(kButtonMinimumWidth, button->sizeHint().width()));
        button->setMaximumHeight(qMax(kButtonMaximumHeight, button->sizeHint().height()));
    }
}

void Vtl15CwgTwix::updateHeaders()
{
    m_ui.menu_remote->setHeader(
        tr("Analyzer"),
        QIcon(QStringLiteral(
            ":pixmaps/modules/configuration/defaults/configure_registration_analyzer.png")));
    m_ui.menu_local->setHeader(
        tr("Local"),
        QIcon(QStringLiteral(
            ":pixmaps/modules/configuration/defaults/configure_registration_local.png")));
}

void Vtl15CwgTwix::slotSendAll(bool bChecked)
{
    Q_UNUSED(bChecked)
    emit signalSendAll();
}

void Vtl15CwgTwix::slotSendSelected(bool isChecked)
{
    Q_UNUSED(isChecked)
    emit signalSendSelected();
}

void Vtl15CwgTwix::slotReceive(bool bChecked)
{
    Q_UNUSED(bChecked)
    emit signalReceive();
}

void Vtl15CwgTwix::slotLocal(int iPoint, int iEntry)
{
    // Cleared before the signal goes out, so a listener does not meet the old selection on the
    // other side. If clearSelection sent signalItemChanged itself, slotRemote would clear this
    // menu in turn.
    m_ui.menu_remote->clearSelection();
    emit signalLocalSelected(iPoint, iEntry);
}

void Vtl15CwgTwix::slotRemote(int iPoint, int iEntry)
{
    m_ui.menu_local->clearSelection();
    emit signalRemoteSelected(iPoint, iEntry);
}

// Leaves "Send selected" alone, which has its own setter. The other two buttons can also be set
// singly by setSendAllEnabled and setReceiveEnabled; the last call wins.
void Vtl15CwgTwix::setRemoteEnabled(bool enabled)
{
    m_ui.toolButton_sendAll->setEnabled(enabled);
    m_ui.toolButton_receive->setEnabled(enabled);
    m_ui.menu_remote->setTreeEnabled(enabled);
}

void Vtl15CwgTwix::setSendAllEnabled(bool enabled)
{
    m_ui.toolButton_sendAll->setEnabled(enabled);
}

void Vtl15CwgTwix::setSendSelectedEnabled(bool enabled)
{
    m_ui.toolButton_sendSelected->setEnabled(enabled);
}

void Vtl15CwgTwix::setReceiveEnabled(bool enabled)
{
    m_ui.toolButton_receive->setEnabled(enabled);
}

// Gives null for any number but the two menu constants, so callers must test the result; warn
// decides only whether the bad number is logged.
Vtl15CwgConfigurationMenu* Vtl15CwgTwix::menuAt(int menu, bool warn) const
{
    if (menu == kLocalMenu)
        return m_ui.menu_local;
    if (menu == kRemoteMenu)
        return m_ui.menu_remote;
    if (warn)
        qWarning() << "invalid argument:" << menu;
    return nullptr;
}

void Vtl15CwgTwix::setPointDisabled(int menu, const Vtl15CmgMeasurementPointNumber& point,
                                    bool disabled)
{
    // Passes false for warn: unlike the other methods with a menu number, this one skips an
    // unknown menu without a log entry.
    if (Vtl15CwgConfigurationMenu* target = menuAt(menu, false))
        target->setPointDisabled(point, disabled);
}

void Vtl15CwgTwix::setEntryEnabled(int menu, const Vtl15CmgMeasurementPointNumber& point, int entry,
                                   bool enabled)
{
    if (Vtl15CwgConfigurationMenu* target = menuAt(menu, true))
        target->setEntryEnabled(point, entry, enabled);
}

void Vtl15CwgTwix::setPointIcon(int menu, const Vtl15CmgMeasurementPointNumber& point, int state)
{
    if (Vtl15CwgConfigurationMenu* target = menuAt(menu, true))
        target->setPointIcon(point, state);
}

void Vtl15CwgTwix::collapseAll(int menu)
{
    if (Vtl15CwgConfigurationMenu* target = menuAt(menu, true))
        target->collapseAll();
}

void Vtl15CwgTwix::setPointHidden(int menu, const Vtl15CmgMeasurementPointNumber& point,
                                  bool hidden)
{
    if (Vtl15CwgConfigurationMenu* target = menuAt(menu, true))
        target->setPointHidden(point, hidden);
}

bool Vtl15CwgTwix::isPointHidden(int menu, const Vtl15CmgMeasurementPointNumber& point) const
{
    const Vtl15CwgConfigurationMenu* target = menuAt(menu, true);
    // An unknown menu gives false too, so false alone does not prove that the point is visible.
    return target && target->isPointHidden(point);
}

Vtl15CmgMeasurementPointNumber Vtl15CwgTwix::currentLocalPoint() const
{
    return m_ui.menu_local->currentPoint();
}

void Vtl15CwgTwix::clearCopyBuffer()
{
    m_ui.menu_local->clearCopyBuffer();
}

void Vtl15CwgTwix::selectLocalGeneral()
{
    // Differs from selectLocalFirstPoint only in the point number, 0 here and 1 there; both pass
    // -1 as the entry.
    m_ui.menu_local->selectItem(0, -1);
}

void Vtl15CwgTwix::selectLocalFirstPoint()
{
    m_ui.menu_local->selectItem(1, -1);
}

} // namespace Vtl15
