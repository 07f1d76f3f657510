#pragma once

class QString;

namespace Vtl15 {

class Norm;

// What the norm settings page asks of the norm editors it hosts: show and edit the given norm
// (the norm tracker's editable copy of the current norm, which outlives the call). The editors
// belong to the norm standard editors, a higher part of the program; the page creates them
// through the factory its owner gives it and finds them as children of its editor pages. GUI
// thread.
class NormEditor
{
public:
    virtual ~NormEditor() = default;

    virtual void reload(const Norm& norm) = 0;
    // The norm's title and flag, by the norm item's file name; called before reload. Only the
    // base editor shows them.
    virtual void showNormTitle(const QString& normFile, const Norm& norm)
    {
        static_cast<void>(normFile);
        static_cast<void>(norm);
    }
};

} // namespace Vtl15
