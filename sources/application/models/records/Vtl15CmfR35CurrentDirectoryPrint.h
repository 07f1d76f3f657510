#pragma once

#include "Vtl15ImfR35.h"

#include <QtCore/QString>

namespace Vtl15 {

// The current directory of an R35-family analyzer's card: "/" and the directory names from the
// root down, separated by "/"; empty for the root.
class Vtl15CmfR35CurrentDirectoryPrint : public Vtl15ImfR35
{
public:
    Vtl15CmfR35CurrentDirectoryPrint() = default;
    Vtl15CmfR35CurrentDirectoryPrint(const Vtl15CmfR35CurrentDirectoryPrint&) = default;
    Vtl15CmfR35CurrentDirectoryPrint& operator=(const Vtl15CmfR35CurrentDirectoryPrint&) = default;
    ~Vtl15CmfR35CurrentDirectoryPrint() override;

    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }

    friend bool operator==(const Vtl15CmfR35CurrentDirectoryPrint& a,
                           const Vtl15CmfR35CurrentDirectoryPrint& b)
    {
        return a.m_path == b.m_path;
    }
    friend bool operator!=(const Vtl15CmfR35CurrentDirectoryPrint& a,
                           const Vtl15CmfR35CurrentDirectoryPrint& b)
    {
        return !(a == b);
    }

private:
    QString m_path;
};

} // namespace Vtl15
