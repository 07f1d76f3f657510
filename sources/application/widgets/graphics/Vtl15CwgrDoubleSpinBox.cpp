/*
 * Filters the spin box's own key presses, so that a grouping comma is dropped before the normal
 * key handling sees it.
 */
#include "Vtl15CwgrDoubleSpinBox.h"

#include "GraphicsLogging.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>

namespace Vtl15 {

Vtl15CwgrDoubleSpinBox::Vtl15CwgrDoubleSpinBox(int decimals, QWidget* parent)
    : QDoubleSpinBox(parent)
    , m_decimals(decimals)
{
    setDecimals(m_decimals);
    installEventFilter(this);
}

Vtl15CwgrDoubleSpinBox::~Vtl15CwgrDoubleSpinBox() = default;

bool Vtl15CwgrDoubleSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    if (!event || event->type() != QEvent::KeyPress)
        return QDoubleSpinBox::eventFilter(watched, event);
    // Looked up at each key press, so a changed widget locale counts at once; where another
    // character groups digits, the comma passes.
    const QChar separator = locale().groupSeparator();
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Comma && separator == QLatin1Char(',')) {
        qCDebug(lcWidgetsGraphics).noquote()
            << QStringLiteral("Zignorowano separator grupowy ") + separator;
        return true;
    }
    return false;
}

} // namespace Vtl15
