/*
 * Gives other layers access to the working copies being edited in the configuration window, and to
 * the file dialogs. Each accessor starts from openConfigurationWindow and adds a null check for
 * the page it needs, so null means that there is nothing being edited at present. The pointers
 * lead into objects of the window and its pages; the caller does not own them and should ask again
 * instead of keeping them.
 */
#include "ConfigurationWindowLinks.h"

#include "Vtl15CagFileDialogFactory.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdfImport.h"
#include "Vtl15CdfLiveMode.h"
#include "Vtl15CdfMedia.h"
#include "Vtl15CwiConfiguration.h"
#include "Vtl15CwsConfig.h"

namespace Vtl15 {

namespace {

// Shared entry of the accessors. The open check has to come before configScreen, which is called
// only once the screen is known to exist.
Vtl15CwiConfiguration* openConfigurationWindow()
{
    // An accessor that created the screen would open it as a side effect of a page's refresh;
    // with the screen closed the working copies simply do not exist.
    Vtl15CagUserInterface* ui = Vtl15CagUserInterface::instance();
    if (!ui->isScreenOpen(ScreenType_Config))
        return nullptr;
    return ui->configScreen()->configuration();
}

} // namespace

Vtl15Cpc* ConfigurationWindowLinks::editedConfiguration()
{
    Vtl15CwiConfiguration* window = openConfigurationWindow();
    return window ? window->editedConfiguration() : nullptr;
}

Vtl15CpaConfiguration* ConfigurationWindowLinks::editedPresentationConfiguration()
{
    Vtl15CwiConfiguration* window = openConfigurationWindow();
    return window ? window->editedPresentationConfiguration() : nullptr;
}

// The page is tested as well as the window, because the address is taken from what the page
// returns and a null page must not be dereferenced.
Vtl15Cpd* ConfigurationWindowLinks::editedMedia()
{
    Vtl15CwiConfiguration* window = openConfigurationWindow();
    return window && window->mediaPage() ? &window->mediaPage()->media() : nullptr;
}

Vtl15Cpl* ConfigurationWindowLinks::editedLiveMode()
{
    Vtl15CwiConfiguration* window = openConfigurationWindow();
    return window && window->liveModePage() ? &window->liveModePage()->liveMode() : nullptr;
}

Vtl15CpiConfig* ConfigurationWindowLinks::editedImportConfig()
{
    Vtl15CwiConfiguration* window = openConfigurationWindow();
    return window && window->importPage() ? &window->importPage()->importConfig() : nullptr;
}

// Tariffs, like the curves and the import configuration, are reached through the import page, so
// all three are null together when that page is absent.
Vtl15CpcTariffs* ConfigurationWindowLinks::editedTariffs()
{
    Vtl15CwiConfiguration* window = openConfigurationWindow();
    return window && window->importPage() ? &window->importPage()->editedTariffs() : nullptr;
}

Vtl15CpcCurves* ConfigurationWindowLinks::editedCurves()
{
    Vtl15CwiConfiguration* window = openConfigurationWindow();
    return window && window->importPage() ? &window->importPage()->editedCurves() : nullptr;
}

QString ConfigurationWindowLinks::chooseFile(int fileDialogType)
{
    return Vtl15CagFileDialogFactory::instance()->getFileName(fileDialogType);
}

// One static object serves the three interfaces. Each setInstalled converts the pointer to its own
// base, and the object outlives the registrations because it is destroyed only at process exit.
void ConfigurationWindowLinks::install()
{
    static ConfigurationWindowLinks links;
    EditedConfigurationSource::setInstalled(&links);
    ConfigurationFileChoice::setInstalled(&links);
    OptionFileChoice::setInstalled(&links);
}

} // namespace Vtl15
