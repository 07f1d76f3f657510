#pragma once

#include <QtCore/QString>

class QToolButton;
class QWidget;

namespace Vtl15 {

// The minimum width of the pages' confirming and cancelling buttons.
constexpr int kWideButtonPx = 100;

// Icons of the device-database pages.
extern const char kConfirmIcon[];
extern const char kCancelIcon[];

// A tool button of the device-database pages: text beside a 24 x 24 icon, at least minimumWidth
// pixels wide (0: no minimum).
QToolButton* pageButton(QWidget* parent, const QString& objectName, const QString& icon,
                        int minimumWidth);

} // namespace Vtl15
