#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmsR26IdentificationFile;
class Vtl15ImgDirTreeLayout;

// The identification file of an R26-family card ("ID.OQT" in its root): coded with the analyzers'
// identification key, 48 bytes decoded (identity, PIN, disk quota), recognised by the model tag
// "OQT-R26" it begins with. No state; any thread.
class Vtl15CefR26IdentificationFile
{
public:
    virtual ~Vtl15CefR26IdentificationFile() = default;

    static QByteArray modelTag();

    // The decoded bytes of the file: Status_ReadError for a file that cannot be read, the
    // decoder's status for one that cannot be decoded (unless quiet, logged).
    static Status decodedContent(const QString& folder, const QString& fileName, QByteArray& bytes,
                                 bool quiet);
    // Whether the file decodes and begins with the model tag.
    static bool isOwnFile(const QString& folder, const QString& fileName);
    // The record of the layout's identification file in folder; record changes only on Status_Ok.
    static Status read(Vtl15CmsR26IdentificationFile& record, const QString& folder,
                       const Vtl15ImgDirTreeLayout& layout);
};

} // namespace Vtl15
