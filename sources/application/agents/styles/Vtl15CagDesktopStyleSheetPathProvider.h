#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15IagStyleSheetPathProvider.h"

#include <QtCore/QString>

namespace Vtl15 {

// Style-sheet paths of the desktop form factor: the common sheet, and the Chinese one for the
// locale codes 44 and 126.
class Vtl15CagDesktopStyleSheetPathProvider final : public Vtl15IagStyleSheetPathProvider
{
public:
    Vtl15CagDesktopStyleSheetPathProvider();
    ~Vtl15CagDesktopStyleSheetPathProvider() override;

    int currentCode() const override { return m_currentCode; }
    void setCurrentCode(int iCode) override { m_currentCode = iCode; }
    // A code without an entry of its own uses the entry of code 0.
    QString styleSheetPath() const override;
    QString extraStyleSheetFolder() const override;

private:
    int m_currentCode = 0;
    Vtl15CmgMap<int, QString> m_styleSheets;
    Vtl15CmgMap<int, QString> m_extraFolders;
};

} // namespace Vtl15
