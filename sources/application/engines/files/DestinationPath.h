#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Where a file named by text from an analyzer's card (a screenshot's caption or image name) goes
// in a local destination folder. The name is outside input: it must be one plain file name (not
// empty, no separator, no drive, not "." or "..", no control character), and the path must stay
// inside the folder; otherwise false and path is untouched, so nothing is ever written
// elsewhere.
bool destinationPath(const QString& folder, const QString& name, QString* path);

} // namespace Vtl15
