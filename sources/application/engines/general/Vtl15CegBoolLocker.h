#pragma once

#include <atomic>

namespace Vtl15 {

// Sets a boolean flag for the length of a scope and sets it again when the scope ends, as its
// mode says (mode 2: true inside, false after; mode 3: false inside, true after; modes 0 and 1
// hold true or false on both ends). The flag is not owned and must outlive the locker; it is
// atomic, as the flags it guards are set from other threads.
class Vtl15CegBoolLocker
{
public:
    enum Mode : int {
        Mode_True = 0,
        Mode_False = 1,
        Mode_TrueThenFalse = 2,
        Mode_FalseThenTrue = 3
    };

    // Any other mode, or a null flag, leaves the flag untouched; a bad mode is logged
    // ("Invalid mode identifier: ") on construction and destruction.
    Vtl15CegBoolLocker(std::atomic<bool>* pFlag, int iMode);
    virtual ~Vtl15CegBoolLocker();

private:
    Vtl15CegBoolLocker(const Vtl15CegBoolLocker&) = delete;
    Vtl15CegBoolLocker& operator=(const Vtl15CegBoolLocker&) = delete;

    std::atomic<bool>* m_flag = nullptr;
    int m_mode = Mode_True;
};

} // namespace Vtl15
