#pragma once

#include <QtCore/QString>

class QToolButton;
class QWidget;

namespace Vtl15 {

// Icons of the device-database pages.
extern const char kConfirmIcon[];
extern const char kCancelIcon[];
extern const char kPinIcon[];
extern const char kGsmIcon[];
extern const char kWifiIcon[];

// A tool button of the device-database pages: text beside a 24 x 24 icon, at least minimumWidth
// pixels wide (0: no minimum).
QToolButton* pageButton(QWidget* parent, const QString& objectName, const QString& icon,
                        int minimumWidth);

} // namespace Vtl15
