#pragma once

#include <QtCore/QtGlobal>
#include <QtCore/qnamespace.h>

namespace Vtl15 {

// Shows a cursor (in practice the wait cursor) as the application's override cursor for the
// length of a scope. GUI thread only; in a process without a GUI application, or on another
// thread, it changes nothing.
class Vtl15CegCursorKeeper
{
public:
    explicit Vtl15CegCursorKeeper(Qt::CursorShape shape);
    virtual ~Vtl15CegCursorKeeper();

private:
    Q_DISABLE_COPY(Vtl15CegCursorKeeper)

    // Whether the constructor pushed a cursor that the destructor must pop.
    bool m_pushed = false;
};

} // namespace Vtl15
