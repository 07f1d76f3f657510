#pragma once

namespace Vtl15 {

class Vtl15CepProgressCommander;

// Brackets one upload on the stack: the commander's progress starts at 0 and, whatever way the
// upload leaves, ends at 1.
class Vtl15CepProgressMessenger
{
public:
    // commander: not owned; null does nothing.
    explicit Vtl15CepProgressMessenger(Vtl15CepProgressCommander* commander);
    virtual ~Vtl15CepProgressMessenger();
    Vtl15CepProgressMessenger(const Vtl15CepProgressMessenger&) = delete;
    Vtl15CepProgressMessenger& operator=(const Vtl15CepProgressMessenger&) = delete;

private:
    Vtl15CepProgressCommander* m_commander = nullptr;
};

} // namespace Vtl15
