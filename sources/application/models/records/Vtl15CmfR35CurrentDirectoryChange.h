#pragma once

#include "Vtl15ImfR35.h"

#include <QtCore/QString>

namespace Vtl15 {

// The directory an R35-family analyzer is to change into: a name, or the special names of the
// root (a backslash and seven blanks) and of the parent (two dots and six blanks).
class Vtl15CmfR35CurrentDirectoryChange : public Vtl15ImfR35
{
public:
    enum Special : int {
        Special_Root = 0,
        Special_Parent = 1
    };

    static const QString& rootName();
    static const QString& parentName();

    Vtl15CmfR35CurrentDirectoryChange() = default;
    Vtl15CmfR35CurrentDirectoryChange(const Vtl15CmfR35CurrentDirectoryChange&) = default;
    Vtl15CmfR35CurrentDirectoryChange&
    operator=(const Vtl15CmfR35CurrentDirectoryChange&) = default;
    ~Vtl15CmfR35CurrentDirectoryChange() override;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // The root or parent name; another value logs "identifier not supported:" and empties the
    // name.
    void setSpecial(int special);
    // The name is exactly the 8-character root or parent name.
    bool isRoot() const { return m_name == rootName(); }
    bool isParent() const { return m_name == parentName(); }

    friend bool operator==(const Vtl15CmfR35CurrentDirectoryChange& a,
                           const Vtl15CmfR35CurrentDirectoryChange& b)
    {
        return a.m_name == b.m_name;
    }
    friend bool operator!=(const Vtl15CmfR35CurrentDirectoryChange& a,
                           const Vtl15CmfR35CurrentDirectoryChange& b)
    {
        return !(a == b);
    }

private:
    QString m_name;
};

} // namespace Vtl15
