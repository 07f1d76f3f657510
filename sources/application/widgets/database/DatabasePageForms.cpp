/*
 * Creates the uniformly styled tool buttons of the database pages and defines their icon paths,
 * which point into the Qt resources.
 */
#include "DatabasePageForms.h"

#include <QtGui/QIcon>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

// A const at namespace scope is normally private to its source file; the extern declaration in the
// included header is what lets other files link to these two.
const char kConfirmIcon[] = ":/pixmaps/qssimages/general/icon_configm_action.png";
const char kCancelIcon[] = ":/pixmaps/qssimages/general/icon_cancel_action.png";

namespace {

constexpr int kIconSizePx = 24;

} // namespace

QToolButton* pageButton(QWidget* parent, const QString& objectName, const QString& icon,
                        int minimumWidth)
{
    // A non-null parent owns the button; placing it in a layout is left to the caller.
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(kIconSizePx, kIconSizePx));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (minimumWidth > 0)
        button->setMinimumWidth(minimumWidth);
    return button;
}

} // namespace Vtl15
