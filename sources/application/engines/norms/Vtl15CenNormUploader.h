#pragma once

#include "Vtl15IenNormLoader.h"

#include <QtCore/QList>

namespace Vtl15 {

class Vtl15CegProgress;
class NormTracker;

// Writes the norm files of given points over a link, reads each back and compares it byte for
// byte. A point whose norm (EN 50160) recording is off in the chosen document is visited but
// gets nothing written, unless a format's backup (of the analyzer's files) holds its norm file:
// that goes back as it was.
class Vtl15CenNormUploader final : public Vtl15IenNormLoader
{
public:
    static constexpr int kStepsPerPoint = 3;

    // tracker: the norm definitions the streamer writes; not owned.
    Vtl15CenNormUploader(Vtl15IenNormDocuments& documents, quint32 blockSizeBytes,
                         const NormTracker& tracker);

    // progress (may be null) gets three steps per point, with pending events processed after
    // each. The first failure ends the walk at once, the analyzer left where it happened; a
    // read-back that differs gives Status_OperationError.
    Status upload(Vtl15IefFileOperations& files, const Vtl15ImgDirTreeLayout* layout,
                  const QList<Vtl15CmgMeasurementPointNumber>& points, Vtl15CegProgress* progress,
                  bool fromAnalyzer);
    // The steps of an upload over every point of the layout; 0 without a layout.
    static int progressSteps(const Vtl15ImgDirTreeLayout* layout);

private:
    const NormTracker& m_tracker;
};

} // namespace Vtl15
