#pragma once

class QWidget;

namespace Vtl15 {

// Keeps the widgets the styler has styled, so that their own style sheets can be applied again
// when the language, and with it the style-sheet folder, changes. The style-sheet tracker of the
// application core implements it and installs itself in the styler. GUI thread.
class Vtl15IesStyledWidgets
{
public:
    virtual ~Vtl15IesStyledWidgets() = default;

    // Called by the styler each time it styles a widget; a null widget only drops the entries of
    // widgets that no longer exist.
    virtual void registerWidget(QWidget* widget) = 0;
};

} // namespace Vtl15
