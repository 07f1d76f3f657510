#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// A look-and-feel element given as text (a rich-text template or a style sheet).
class Vtl15IagStyle
{
public:
    virtual ~Vtl15IagStyle() = default;

    virtual QString text() const = 0;
};

} // namespace Vtl15
