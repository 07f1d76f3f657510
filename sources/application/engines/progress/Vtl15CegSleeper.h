#pragma once

#include <QtCore/QThread>

namespace Vtl15 {

// Name under which the code reaches Qt's thread sleep functions (sleep, msleep, usleep); it has
// no behaviour of its own and no object of it is ever made.
class Vtl15CegSleeper final : public QThread
{
public:
    Vtl15CegSleeper() = delete;

    using QThread::msleep;
    using QThread::sleep;
    using QThread::usleep;
};

} // namespace Vtl15
