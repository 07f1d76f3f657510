#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Data modes of a recording (of a time-line point or an opened analysis): which kinds of data it
// holds.
enum DataMode {
    DataMode_User = 0,
    DataMode_Standard = 1,
    DataMode_StandardAndUser = 2,
    DataMode_Unknown = 3
};

// The data mode of a recording: when the analyzer's version is supported and its model is one
// that records user data beside standard data (a model name that is neither empty nor "OQT-R18",
// "OQT-R57" or "HQZ-R57"), 2 with standard (EN 50160) data and 0 without; otherwise 1 with
// standard data and 0 without.
int dataModeKey(const QString& modelName, bool versionSupported, bool standard);

// The translated text of a data mode (context "DataMode"): 0 "User", 1 "Standard",
// 2 "Standard" + ", " + "User"; an empty text for any other mode.
QString dataModeText(int mode);

} // namespace Vtl15
