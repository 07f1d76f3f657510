#pragma once

#include <QtCore/QList>
#include <QtCore/QSignalBlocker>

#include <vector>

class QObject;

namespace Vtl15 {

class Vtl15CpcTariffs;

// The data analysis page's working copy of the tariffs while the configuration window is open;
// null otherwise (as while the window is being built).
Vtl15CpcTariffs* editedTariffs();

// Blocks the signals of every object given for its own life, so that filling a page's editors
// never reports a change and storing a value never re-enters the page.
class EditorsBlocker
{
public:
    explicit EditorsBlocker(const QList<QObject*>& objects);

private:
    std::vector<QSignalBlocker> m_blockers;
};

} // namespace Vtl15
