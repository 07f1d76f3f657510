#pragma once

#include "Vtl15IefCardUnit.h"

namespace Vtl15 {

class Vtl15IctCard;

// The card that a card link has opened, as its files handlers and sessions ask for it: the
// opened card's root path and the layout of the link's model. Follows each open and close of
// the link; any thread. The link must outlive it (its spooler, which holds it, is the link's).
class Vtl15CcfCardLinkUnit final : public Vtl15IefCardUnit
{
public:
    explicit Vtl15CcfCardLinkUnit(const Vtl15IctCard* link);

    // Empty while the link has no card open.
    QString cardRootPath() const override;
    // Not owned by the result: the layout lives with the model's installed module.
    std::shared_ptr<const Vtl15ImgDirTreeLayout> dirTreeSpecs() const override;
    // The download controller of the link's model, reached through the model's communicator;
    // null when the model has none.
    const Vtl15IefFolderSizeFilter* folderSizeFilter() const override;
    // The download controller of a model as the filter of its point folders; null without one.
    static const Vtl15IefFolderSizeFilter* folderSizeFilterOf(const QString& moduleName);

private:
    const Vtl15IctCard* m_link = nullptr;
};

} // namespace Vtl15
