#pragma once

#include "Vtl15FileDialogType.h"

#include <QtCore/QString>

namespace Vtl15 {

// What the option pages and the start-up window ask of the program's file-dialog factory above
// them: a file of the given file-dialog type (0 opens an analyzer settings file, 3 a data file),
// empty when cancelled. The application registers its implementation at start-up. GUI thread.
class OptionFileChoice
{
public:
    static constexpr int kOpenSettingsFile = 0;

    virtual ~OptionFileChoice() = default;

    virtual QString chooseFile(int fileDialogType) = 0;

    // The application's choice; null until one is registered (the pages then choose nothing).
    static OptionFileChoice* installed();
    static void setInstalled(OptionFileChoice* choice);
};

} // namespace Vtl15
