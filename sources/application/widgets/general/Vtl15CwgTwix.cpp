#include "Vtl15CwgTwix.h"

#include "Vtl15CwgConfigurationMenu.h"

#include <QtCore/QDebug>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kButtonIconSize = 32;
constexpr int kButtonMinimumWidth = 100;
constexpr int kButtonMaximumHeight = 32;

Vtl15CwgConfigurationMenu* makeMenu(QWidget* parent, const char* name)
{
    auto* menu = new Vtl15CwgConfigurationMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    menu->setFocusPolicy(Qt::WheelFocus);
    return menu;
}

QFrame* makeLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QToolButton* makeButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setMinimumSize(kButtonMinimumWidth, 0);
    button->setMaximumSize(QWIDGETSIZE_MAX, kButtonMaximumHeight);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(kButtonIconSize, kButtonIconSize));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

Vtl15CwgTwix::Vtl15CwgTwix(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CwgTwix"));
    resize(232, 505);
    setFocusPolicy(Qt::WheelFocus);
    setStyleSheet(QString());
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(2);
    m_verticalLayout->setContentsMargins(0, 4, 0, 0);
    m_menuLocal = makeMenu(this, "menu_local");
    m_verticalLayout->addWidget(m_menuLocal);
    m_line = makeLine(this, "line");
    m_verticalLayout->addWidget(m_line);
    m_gridLayout = new QGridLayout();
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_sendSelected =
        makeButton(this, "toolButton_sendSelected", ":/pixmaps/qssimages/general/icon_next.png");
    m_sendSelected->setEnabled(false);
    m_gridLayout->addWidget(m_sendSelected, 0, 0);
    m_sendAll = makeButton(this, "toolButton_sendAll", ":/pixmaps/qssimages/general/icon_next.png");
    m_gridLayout->addWidget(m_sendAll, 0, 1);
    m_receive =
        makeButton(this, "toolButton_receive", ":/pixmaps/qssimages/general/icon_previous.png");
    m_gridLayout->addWidget(m_receive, 1, 0, 1, 2);
    m_verticalLayout->addLayout(m_gridLayout);
    m_line2 = makeLine(this, "line_2");
    m_verticalLayout->addWidget(m_line2);
    m_menuRemote = makeMenu(this, "menu_remote");
    m_verticalLayout->addWidget(m_menuRemote);
    retranslate();

    connect(m_menuRemote, &Vtl15CwgConfigurationMenu::signalItemChanged, this,
            &Vtl15CwgTwix::slotRemote);
    connect(m_menuLocal, &Vtl15CwgConfigurationMenu::signalItemChanged, this,
            &Vtl15CwgTwix::slotLocal);
    connect(m_sendAll, &QToolButton::clicked, this, &Vtl15CwgTwix::slotSendAll);
    connect(m_sendSelected, &QToolButton::clicked, this, &Vtl15CwgTwix::slotSendSelected);
    connect(m_receive, &QToolButton::clicked, this, &Vtl15CwgTwix::slotReceive);
    updateHeaders();
}

void Vtl15CwgTwix::retranslate()
{
    if (!m_receive)
        return;
    m_receive->setText(tr("Receive settings"));
    m_receive->setShortcut(QKeySequence(tr("Alt+L")));
    m_sendAll->setText(tr("Send all\nconfigurations"));
    m_sendAll->setShortcut(QKeySequence(tr("Alt+S")));
    m_sendSelected->setText(tr("Send selected\nconfiguration"));
    // The buttons keep room for their whole texts beside their icons.
    for (QToolButton* button : {m_receive, m_sendAll, m_sendSelected}) {
        button->setMinimumWidth(qMax(kButtonMinimumWidth, button->sizeHint().width()));
        button->setMaximumHeight(qMax(kButtonMaximumHeight, button->sizeHint().height()));
    }
    // Alt+S stays with "Send all" alone: on both buttons the key would press neither while both
    // are enabled.
    updateHeaders();
}

void Vtl15CwgTwix::updateHeaders()
{
    m_menuRemote->setHeader(
        tr("Analyzer"),
        QIcon(QStringLiteral(
            ":pixmaps/modules/configuration/defaults/configure_registration_analyzer.png")));
    m_menuLocal->setHeader(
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
    m_menuRemote->clearSelection();
    emit signalLocalSelected(iPoint, iEntry);
}

void Vtl15CwgTwix::slotRemote(int iPoint, int iEntry)
{
    m_menuLocal->clearSelection();
    emit signalRemoteSelected(iPoint, iEntry);
}

void Vtl15CwgTwix::setRemoteEnabled(bool enabled)
{
    m_sendAll->setEnabled(enabled);
    m_receive->setEnabled(enabled);
    m_menuRemote->setTreeEnabled(enabled);
}

void Vtl15CwgTwix::setSendAllEnabled(bool enabled)
{
    m_sendAll->setEnabled(enabled);
}

void Vtl15CwgTwix::setSendSelectedEnabled(bool enabled)
{
    m_sendSelected->setEnabled(enabled);
}

void Vtl15CwgTwix::setReceiveEnabled(bool enabled)
{
    m_receive->setEnabled(enabled);
}

Vtl15CwgConfigurationMenu* Vtl15CwgTwix::menuAt(int menu, bool warn) const
{
    if (menu == kLocalMenu)
        return m_menuLocal;
    if (menu == kRemoteMenu)
        return m_menuRemote;
    if (warn)
        qWarning() << "invalid argument:" << menu;
    return nullptr;
}

void Vtl15CwgTwix::setPointDisabled(int menu, const Vtl15CmgMeasurementPointNumber& point,
                                    bool disabled)
{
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
    return target && target->isPointHidden(point);
}

Vtl15CmgMeasurementPointNumber Vtl15CwgTwix::currentLocalPoint() const
{
    return m_menuLocal->currentPoint();
}

void Vtl15CwgTwix::clearCopyBuffer()
{
    m_menuLocal->clearCopyBuffer();
}

void Vtl15CwgTwix::selectLocalGeneral()
{
    m_menuLocal->selectItem(0, -1);
}

void Vtl15CwgTwix::selectLocalFirstPoint()
{
    m_menuLocal->selectItem(1, -1);
}

} // namespace Vtl15
