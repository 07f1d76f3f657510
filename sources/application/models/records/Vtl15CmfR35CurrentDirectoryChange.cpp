/*
 * Supplies the two reserved 8-character names and turns a Special value into one of them.
 */
#include "Vtl15CmfR35CurrentDirectoryChange.h"

#include <QtCore/QDebug>

namespace Vtl15 {

const QString& Vtl15CmfR35CurrentDirectoryChange::rootName()
{
    // The escape yields one backslash, so the length is 1 + 7 = 8; isRoot() compares the whole
    // string, blanks included.
    static const QString name = QStringLiteral("\\       ");
    return name;
}

const QString& Vtl15CmfR35CurrentDirectoryChange::parentName()
{
    static const QString name = QStringLiteral("..      ");
    return name;
}

Vtl15CmfR35CurrentDirectoryChange::~Vtl15CmfR35CurrentDirectoryChange() = default;

void Vtl15CmfR35CurrentDirectoryChange::setSpecial(int special)
{
    switch (special) {
    case Special_Root: m_name = rootName(); return;
    case Special_Parent: m_name = parentName(); return;
    default: break;
    }
    qWarning() << "identifier not supported:" << special;
    // Dropping the old name keeps a failed call from leaving an earlier target in place; an empty
    // name is neither root nor parent.
    m_name.clear();
}

} // namespace Vtl15
