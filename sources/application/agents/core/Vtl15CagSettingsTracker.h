#pragma once

#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

class QMainWindow;
class QSettings;

namespace Vtl15 {

// Keeps the arrangement of the main window's tool bars in the settings: key "ToolBar", the
// window's saveState (version 0) as hexadecimal text. GUI thread.
class Vtl15CagSettingsTracker : public QObject, public Vtl15IagSingleton<Vtl15CagSettingsTracker>
{
    Q_OBJECT

public:
    Vtl15CagSettingsTracker() = default;
    ~Vtl15CagSettingsTracker() override = default;

    // Nothing for a null window.
    void saveToolBarState(const QMainWindow* window, QSettings& settings) const;
    // Without the key the tool bars stay as they are.
    void restoreToolBarState(QMainWindow* window, const QSettings& settings) const;
};

} // namespace Vtl15
