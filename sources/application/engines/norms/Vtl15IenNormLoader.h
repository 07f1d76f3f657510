#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IefFileOperations;
class Vtl15IenNormDocuments;
class Vtl15ImgDirTreeLayout;

// Common part of the transfers of the points' norm files ("NORM.CFG" in each point folder,
// the point folders in the card root): the documents the norm streamer reads and changes, the
// block size of the link, and the walk's first and last steps. Runs synchronously on the thread
// of the settings operation; it owns nothing.
class Vtl15IenNormLoader
{
public:
    // documents: not owned. blockSizeBytes: the file block of the present link's capabilities;
    // 0 when the link has none (a link transfer then fails with Status_NotFound).
    Vtl15IenNormLoader(Vtl15IenNormDocuments& documents, quint32 blockSizeBytes);
    Vtl15IenNormLoader(const Vtl15IenNormLoader&) = delete;
    Vtl15IenNormLoader& operator=(const Vtl15IenNormLoader&) = delete;
    virtual ~Vtl15IenNormLoader() = default;

protected:
    // Checks the layout and the block size, remembers the analyzer's current folder and changes
    // to the root.
    Status prepare(Vtl15IefFileOperations& files, const Vtl15ImgDirTreeLayout* layout,
                   QString& remembered) const;
    // Returns from the root into the remembered folder, one folder at a time.
    static Status cleanUp(Vtl15IefFileOperations& files, const QString& remembered);
    static Status changeInto(Vtl15IefFileOperations& files, const Vtl15ImgDirTreeLayout& layout,
                             const Vtl15CmgMeasurementPointNumber& point);
    static Status changeToParent(Vtl15IefFileOperations& files);

    Vtl15IenNormDocuments& documents() const { return m_documents; }
    quint32 blockSizeBytes() const { return m_blockSizeBytes; }

private:
    Vtl15IenNormDocuments& m_documents;
    quint32 m_blockSizeBytes = 0;
};

} // namespace Vtl15
