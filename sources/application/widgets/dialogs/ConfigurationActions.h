#pragma once

class QWidget;

namespace Vtl {

// What the recording-settings choice asks of the application above it: run the recording
// settings wizard, open the advanced recording-settings screen, open a saved settings file. The
// application registers its implementation at start-up; each operation is given the dialog as the
// parent of whatever it shows. GUI thread.
class ConfigurationActions
{
public:
    virtual ~ConfigurationActions() = default;

    // Whether there is a wizard to run; without one the choice offers it disabled and says why.
    virtual bool hasSettingsWizard() const { return true; }
    virtual void runSettingsWizard(QWidget* parent) = 0;
    virtual void openAdvancedSettings() = 0;
    virtual void openSettingsFile(QWidget* parent) = 0;

    // The application's actions; null until they are registered.
    static ConfigurationActions* installed();
    static void setInstalled(ConfigurationActions* actions);
};

} // namespace Vtl
