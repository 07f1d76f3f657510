#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace Vtl15 {

// Blocks the signals of an object for the length of a scope and then gives it back its earlier
// blocking state (so nested blockers compose). An object destroyed meanwhile is left alone.
// GUI thread only.
class Vtl15CegSignalBlocker
{
public:
    // pObject is not owned; null writes the warning "Null pointer argument".
    explicit Vtl15CegSignalBlocker(QObject* pObject);
    virtual ~Vtl15CegSignalBlocker();

private:
    Q_DISABLE_COPY(Vtl15CegSignalBlocker)

    QPointer<QObject> m_object;
    bool m_previouslyBlocked = false;
};

} // namespace Vtl15
