#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Receives the progress steps of a long piece of work.
class Vtl15IetProgressNotifier
{
public:
    virtual ~Vtl15IetProgressNotifier() = default;

    virtual void incrementBy(quint64 uxSteps) = 0;
};

} // namespace Vtl15
