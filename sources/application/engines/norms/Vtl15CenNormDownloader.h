#pragma once

#include "Vtl15IenNormLoader.h"

#include <QtCore/QList>

namespace Vtl15 {

// Reads the norm file of every point of a card layout, over a link or from a folder that holds
// the card, and hands each to the norm streamer, which sets the point's norm in the document read
// from the analyzer (and in the edited one unless the source is the analyzer's). Points without
// a norm file are listed, not failed.
class Vtl15CenNormDownloader final : public Vtl15IenNormLoader
{
public:
    using Vtl15IenNormLoader::Vtl15IenNormLoader;

    // The first failure ends the walk at once, the analyzer left in the folder where it
    // happened; missingPoints then holds the points found so far.
    Status download(Vtl15IefFileOperations& files, const Vtl15ImgDirTreeLayout* layout,
                    QList<Vtl15CmgMeasurementPointNumber>& missingPoints, bool fromAnalyzer);
    // The same below rootPath on the local file system; the block size plays no part.
    Status loadFromFolder(const QString& rootPath, const Vtl15ImgDirTreeLayout* layout,
                          QList<Vtl15CmgMeasurementPointNumber>& missingPoints, bool fromAnalyzer);
};

} // namespace Vtl15
