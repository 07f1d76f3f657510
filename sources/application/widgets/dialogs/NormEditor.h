#pragma once

namespace Vtl15 {

class Norm;

// What the norm settings page asks of the norm editors it hosts: show and edit the given norm
// (the norm tracker's editable copy of the current norm, which outlives the call). The editors
// belong to the norm standard editors, a higher part of the program; the page finds them as
// children of its editor pages. GUI thread.
class NormEditor
{
public:
    virtual ~NormEditor() = default;

    virtual void reload(Norm& norm) = 0;
};

} // namespace Vtl15
