#pragma once

namespace Vtl15 {

// The program's file dialogs by type, as the windows and screens ask the file dialog factory
// for a path. The values are the factory's fixed numbers.
enum FileDialogType : int {
    FileDialogType_OpenSettings = 0,
    FileDialogType_SaveSettings = 1,
    FileDialogType_SelectSettings = 2,
    FileDialogType_OpenAnalysis = 3,
    FileDialogType_SaveAnalysis = 4,
    FileDialogType_OpenConfiguration = 5,
    FileDialogType_SaveConfiguration = 6,
    FileDialogType_SaveScreenshot = 7,
    FileDialogType_SavePlotImage = 8,
    FileDialogType_SaveReport = 9,
    FileDialogType_SaveCsv = 10,
    FileDialogType_SelectImage = 11,
    FileDialogType_SelectDirectory = 12,
    FileDialogType_SaveUserReport = 13,
    FileDialogType_SavePqdif = 14
};

} // namespace Vtl15
