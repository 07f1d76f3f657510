#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Chooses which entries of a folder the card controller counts when it measures the folder.
// Both questions get the folder being measured and the absolute path of one of its entries.
class Vtl15IefFolderSizeFilter
{
public:
    virtual ~Vtl15IefFolderSizeFilter() = default;

    virtual bool acceptsFolder(const QString& folderPath, const QString& entryPath) const = 0;
    virtual bool acceptsFile(const QString& folderPath, const QString& entryPath) const = 0;
};

} // namespace Vtl15
