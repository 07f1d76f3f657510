#pragma once

#include <QtCore/QString>

class QHBoxLayout;
class QToolButton;
class QWidget;

namespace Vtl15 {

// The minimum width of the pages' confirming and cancelling buttons.
constexpr int kWideButtonPx = 100;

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

// The row of a page's confirming and cancelling buttons, pushed to the right, each at least
// minimumWidth pixels wide.
struct ConfirmRow
{
    QHBoxLayout* layout = nullptr;
    QToolButton* confirm = nullptr;
    QToolButton* cancel = nullptr;
};
ConfirmRow confirmRow(QWidget* page, const QString& layoutName, const QString& confirmName,
                      const QString& cancelName, int minimumWidth);

// The row of the PIN, GSM and Wi-Fi change buttons of the add and edit pages ("horizontalLayout").
struct ChangeRow
{
    QHBoxLayout* layout = nullptr;
    QToolButton* pin = nullptr;
    QToolButton* gsm = nullptr;
    QToolButton* wifi = nullptr;
};
ChangeRow changeRow(QWidget* group);

} // namespace Vtl15
