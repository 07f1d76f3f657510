/*
 * Carries the tool bar layout between a main window and the settings as plain text, restoring by
 * the exact reverse of the saving steps.
 */
#include "Vtl15CagSettingsTracker.h"

#include <QtCore/QSettings>
#include <QtWidgets/QMainWindow>

namespace Vtl15 {

namespace {

const QString kToolBarKey = QStringLiteral("ToolBar");

} // namespace

void Vtl15CagSettingsTracker::saveToolBarState(const QMainWindow* window, QSettings& settings) const
{
    if (!window)
        return;
    settings.setValue(kToolBarKey, QString::fromLatin1(window->saveState(0).toHex()));
}

void Vtl15CagSettingsTracker::restoreToolBarState(QMainWindow* window,
                                                  const QSettings& settings) const
{
    if (!window)
        return;
    // A missing key ends as an empty array, which restoreState refuses. The version must equal the
    // one given to saveState, or a stored layout is refused too.
    window->restoreState(QByteArray::fromHex(settings.value(kToolBarKey).toString().toLatin1()), 0);
}

} // namespace Vtl15
