#pragma once

#include "Vtl15FileDialogType.h"

#include <QtCore/QString>

namespace Vtl15 {

// What the configuration window asks of the program's file-dialog factory above it: a file of
// the given file-dialog type (5 open, 6 save a configuration file), empty when cancelled. The
// application registers its implementation at start-up. GUI thread.
class ConfigurationFileChoice
{
public:
    virtual ~ConfigurationFileChoice() = default;

    virtual QString chooseFile(int fileDialogType) = 0;

    // The application's choice; null until one is registered (the window then chooses nothing).
    static ConfigurationFileChoice* installed();
    static void setInstalled(ConfigurationFileChoice* choice);
};

} // namespace Vtl15
