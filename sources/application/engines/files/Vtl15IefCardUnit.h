#pragma once

#include <QtCore/QString>

#include <memory>

namespace Vtl15 {

class Vtl15IefFolderSizeFilter;
class Vtl15ImgDirTreeLayout;

// What the memory-card folder controller needs to know about the analyzer unit that is present:
// the folder where its card is mounted and the folder layout of its model. The unit registry of
// the transfer side answers these; tests give their own answers.
class Vtl15IefCardUnit
{
public:
    virtual ~Vtl15IefCardUnit() = default;

    // The path of the present unit's card drive (any separators), empty when no valid unit is
    // present.
    virtual QString cardRootPath() const = 0;
    // The folder layout of the present unit's model, null when it is not known.
    virtual std::shared_ptr<const Vtl15ImgDirTreeLayout> dirTreeSpecs() const = 0;
    // Which entries of a point folder count as recorded data when the card's use is measured:
    // the download controller of the present unit's model; null counts everything.
    virtual const Vtl15IefFolderSizeFilter* folderSizeFilter() const { return nullptr; }
};

} // namespace Vtl15
