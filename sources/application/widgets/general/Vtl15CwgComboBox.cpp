#include "Vtl15CwgComboBox.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

#include <algorithm>

namespace Vtl15 {

namespace {

// The input a non-interactive box refuses: it cannot be opened, focused or scrolled. MouseMove and
// KeyRelease still reach the combo box.
constexpr QEvent::Type kRefusedEvents[] = {
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::KeyPress,
    QEvent::FocusIn,
    QEvent::FocusOut,
    QEvent::Enter,
    QEvent::Leave,
    QEvent::Wheel,
    QEvent::HoverEnter,
    QEvent::HoverLeave,
    QEvent::HoverMove,
};

} // namespace

Vtl15CwgComboBox::Vtl15CwgComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // activated() follows only a choice of the user, never setCurrentIndex by code.
    connect(this, qOverload<int>(&QComboBox::activated), this, &Vtl15CwgComboBox::signalChanged);
}

void Vtl15CwgComboBox::setInteractive(bool interactive)
{
    m_interactive = interactive;
}

void Vtl15CwgComboBox::setCurrentIndexClamped(int index)
{
    setCurrentIndex(std::min(index, count() - 1));
}

int Vtl15CwgComboBox::currentItemData() const
{
    return currentData(kItemDataRole).toInt();
}

void Vtl15CwgComboBox::addDataItem(const QString& text, int data, bool enabled)
{
    auto* items = qobject_cast<QStandardItemModel*>(model());
    if (!items)
        return;
    auto* item = new QStandardItem(text);
    item->setData(data, kItemDataRole);
    if (!enabled)
        item->setFlags(Qt::NoItemFlags);
    items->appendRow(item);
}

bool Vtl15CwgComboBox::event(QEvent* event)
{
    if (!m_interactive
        && std::find(std::begin(kRefusedEvents), std::end(kRefusedEvents), event->type())
            != std::end(kRefusedEvents))
        return false;
    return QComboBox::event(event);
}

void Vtl15CwgComboBox::paintEvent(QPaintEvent* event)
{
    if (m_interactive) {
        QComboBox::paintEvent(event);
        return;
    }
    // A flat label with the current text and icon: no frame, no drop-down arrow.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
    style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
}

} // namespace Vtl15
