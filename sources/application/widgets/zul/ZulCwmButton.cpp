/*
 * Tells a short press from a long one with a single-shot timer and a pressed flag. The press sets
 * the flag and starts the timer; release or timeout, whichever comes first, clears the flag, so
 * one press ends in a click or in the long-press signal, not both.
 */
#include "ZulCwmButton.h"

#include "ZulResources.h"

#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>

namespace Zul {

ZulCwmButton::ZulCwmButton(ButtonIcon icon, bool checkable, bool flag)
    : QToolButton(nullptr)
    , m_flag(flag)
{
    initResources();
    setCheckable(checkable);
    QIcon pictures;
    pictures.addPixmap(buttonIconPixmap(icon, false), QIcon::Normal, QIcon::Off);
    pictures.addPixmap(buttonIconPixmap(icon, true), QIcon::Normal, QIcon::On);
    setIcon(pictures);
    setIconSize(QSize(kIconWidthPx, kIconHeightPx));
}

ZulCwmButton::~ZulCwmButton() = default;

bool ZulCwmButton::flag() const
{
    return m_flag;
}

ZulCwpLivePlotHoldButton::ZulCwpLivePlotHoldButton()
    : ZulCwmButton(kIconZoomOut, false, false)
    , m_holdTimer(new QTimer(this))
{
    m_holdTimer->setSingleShot(true);
    m_holdTimer->setInterval(kHoldMs);
    connect(m_holdTimer, &QTimer::timeout, this, &ZulCwpLivePlotHoldButton::held);
}

ZulCwpLivePlotHoldButton::~ZulCwpLivePlotHoldButton() = default;

void ZulCwpLivePlotHoldButton::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    // Restarts a timer still running from an earlier short press, so the two seconds count from
    // the latest press.
    m_holdTimer->start();
    event->accept();
}

void ZulCwpLivePlotHoldButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // After a timeout the flag is already false, and the late release gives no click.
    if (!m_pressed)
        return;
    m_pressed = false;
    click();
}

void ZulCwpLivePlotHoldButton::held()
{
    if (m_pressed)
        emit signalPressedLonger();
    m_pressed = false;
}

} // namespace Zul
