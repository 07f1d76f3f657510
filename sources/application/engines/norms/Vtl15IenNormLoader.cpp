/*
 * Holds the folder handling shared by the norm file transfers. A derived class calls prepare()
 * once, then changeInto() and changeToParent() in pairs for each point, and cleanUp() last with
 * the path that prepare() stored. The link's current folder is the state they share: each call
 * moves it, and the next one starts from there. Failures are logged here and returned, with no
 * attempt to undo earlier folder changes.
 */
#include "Vtl15IenNormLoader.h"

#include "Vtl15IefFileOperations.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>
#include <QtCore/QStringList>

namespace Vtl15 {

namespace {

// Numbers understood by currentDirectoryChange() in place of a folder name: 0 for the root, 1 for
// the parent.
constexpr int kRootIdentifier = 0;
constexpr int kParentIdentifier = 1;

} // namespace

Vtl15IenNormLoader::Vtl15IenNormLoader(Vtl15IenNormDocuments& documents, quint32 blockSizeBytes)
    : m_documents(documents)
    , m_blockSizeBytes(blockSizeBytes)
{
}

Status Vtl15IenNormLoader::prepare(Vtl15IefFileOperations& files,
                                   const Vtl15ImgDirTreeLayout* layout, QString& remembered) const
{
    // Layout and block size are checked before the link is used, so these two failures leave the
    // current folder as it was.
    if (layout == nullptr) {
        qWarning() << "dir specs cannot be NULL";
        return Status_ArgumentInvalid;
    }
    if (m_blockSizeBytes == 0) {
        qWarning() << "unable to obtain device capabilities";
        return Status_NotFound;
    }
    // Has to come before the change to the root, or the remembered path would be the root itself.
    Status status = files.currentDirectoryPrint(remembered);
    if (status != Status_Ok) {
        qWarning().noquote() << "unable to get current path. status: " << statusToString(status);
        return status;
    }
    status = files.currentDirectoryChange(kRootIdentifier);
    if (status != Status_Ok)
        qWarning().noquote() << "unable to change directory. status: " << statusToString(status);
    return status;
}

Status Vtl15IenNormLoader::cleanUp(Vtl15IefFileOperations& files, const QString& remembered)
{
    QString current;
    Status status = files.currentDirectoryPrint(current);
    if (status != Status_Ok) {
        qWarning().noquote() << "unable to get current path. status: " << statusToString(status);
        return status;
    }
    // The walk ends in the root: what is left of the remembered path below it is entered
    // folder by folder. A remembered path that does not start there is entered as a whole.
    QString rest = remembered;
    // With current "/C" and remembered "/C/A", "/A" is left and only A is entered. In the root
    // nothing needs cutting, as the split drops the empty part before the leading slash: "/A/B"
    // gives A and B.
    if (current != QLatin1String("/") && rest.startsWith(current))
        rest = rest.mid(current.size());
    // A remembered root has no parts, so the loop does not run and the link stays where it is.
    for (const QString& part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        status = files.currentDirectoryChange(part);
        if (status != Status_Ok) {
            qWarning().noquote() << "unable to change directory. status: "
                                 << statusToString(status);
            return status;
        }
    }
    return Status_Ok;
}

Status Vtl15IenNormLoader::changeInto(Vtl15IefFileOperations& files,
                                      const Vtl15ImgDirTreeLayout& layout,
                                      const Vtl15CmgMeasurementPointNumber& point)
{
    // The point folders lie in the root, so the link has to be there when this is called.
    const Status status = files.currentDirectoryChange(layout.pointFolder(point));
    if (status != Status_Ok)
        qWarning().noquote() << "unable to change directory. status: " << statusToString(status);
    return status;
}

Status Vtl15IenNormLoader::changeToParent(Vtl15IefFileOperations& files)
{
    const Status status = files.currentDirectoryChange(kParentIdentifier);
    if (status != Status_Ok)
        qWarning().noquote() << "unable to change directory. status: " << statusToString(status);
    return status;
}

} // namespace Vtl15
