#pragma once

#include <QtGui/QFont>

namespace Vtl15 {

// The font of the program's forms: "Tahoma", bold (weight 75) for group titles, normal (50)
// otherwise.
inline QFont formFont(bool bold = false)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(bold);
    return font;
}

} // namespace Vtl15
