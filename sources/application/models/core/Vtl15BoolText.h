#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// The text forms of yes/no values in settings files and analyzer entries: "TRUE" and "FALSE".

QString boolToText(bool value);
// True exactly for "TRUE" (case matters); every other text is false.
bool textToBool(const QString& text);

} // namespace Vtl15
