#pragma once

#include "Vtl15IefCardUnit.h"

namespace Vtl15 {

// The card of the analyzer unit that the transfer side holds as present: its drive path when the
// unit is reached as a card (medium SDCard), and the card layout of its model. Reads the unit
// registry at every question, so it follows connects and switches; any thread.
class Vtl15CcfPresentCardUnit final : public Vtl15IefCardUnit
{
public:
    QString cardRootPath() const override;
    // Not owned by the result: the layout lives with the model's installed module.
    std::shared_ptr<const Vtl15ImgDirTreeLayout> dirTreeSpecs() const override;
    // The download controller of the present unit's model.
    const Vtl15IefFolderSizeFilter* folderSizeFilter() const override;
};

} // namespace Vtl15
