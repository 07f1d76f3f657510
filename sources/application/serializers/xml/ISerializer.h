#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

// Interface of every XML settings codec: one element type, bound to one model object that the
// codec neither owns nor outlives. A codec is a short-lived stack value used on its caller's
// thread for one call.
class ISerializer
{
public:
    virtual ~ISerializer() = default;

    // The element name this codec writes and looks for.
    virtual QString tagName() const = 0;
    // Writes the bound object as one element with its subtree and returns its UTF-8 text; with a
    // parent element the element is also placed under it as its last child.
    virtual QByteArray serialize() = 0;
    // Fills the bound object from the top-level element named tagName(). Status_Ok when it was
    // read; Status_PartiallyRead when it was read except for missing or damaged parts, which
    // kept their values (each named in a warning); any other status (logged as a warning) means
    // the input was refused and the bound object is as it was.
    virtual Status deserialize(const QByteArray& text) = 0;
};

} // namespace Vtl15
