#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Tells the style-sheet tracker which style sheet and which folder of extra style resources the
// application uses for the current locale code.
class Vtl15IagStyleSheetPathProvider
{
public:
    virtual ~Vtl15IagStyleSheetPathProvider() = default;

    virtual int currentCode() const = 0;
    virtual void setCurrentCode(int iCode) = 0;
    // URL of the style sheet of the current code.
    virtual QString styleSheetPath() const = 0;
    // Resource folder of the extra style files of the current code.
    virtual QString extraStyleSheetFolder() const = 0;
};

} // namespace Vtl15
