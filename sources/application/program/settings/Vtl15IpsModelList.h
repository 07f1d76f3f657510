#pragma once

#include <QtCore/QStringList>

namespace Vtl15 {

// The analyzer models installed in the program, by module name, for the choice lists of the
// settings pages. The model catalogue implements it and registers its one object at start-up;
// until then there is none and the lists are empty.
class Vtl15IpsModelList
{
public:
    virtual ~Vtl15IpsModelList() = default;

    // Every installed model, in installation order.
    virtual QStringList installedModels() const = 0;
    // The models offered to the user: the installed ones without the hidden variants.
    virtual QStringList listedModels() const = 0;

    // The program's list; null until one is registered. Registered once on the GUI thread at
    // start-up, before any other thread asks.
    static const Vtl15IpsModelList* installed();
    static void setInstalled(const Vtl15IpsModelList* list);
};

} // namespace Vtl15
