#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// True for the models whose cards keep one folder per recording ("OQT-R57", "HQZ-R57",
// "DVX-R91", "DVX-R91-PS", "JMV-R91"): their files are named by the card layout's folder of the
// recording number instead of "POINT<n>".
bool hasRecordingFolders(const QString& modelName);

} // namespace Vtl15
