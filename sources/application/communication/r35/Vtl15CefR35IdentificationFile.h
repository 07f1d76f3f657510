#pragma once

#include "Vtl15IefR35IdentificationFile.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// The identification file of the R35 ("ID.OQT" on its card): decoded with the analyzers'
// identification key (storedAnalyzerKey, from the setting Security/IdentificationKey) and
// recognised by its prefix "OQT-R35". The other models derive and give their own prefix. No
// state; any thread.
class Vtl15CefR35IdentificationFile : public Vtl15IefR35IdentificationFile
{
public:
    ~Vtl15CefR35IdentificationFile() override = default;

    bool matches(const QString& directory, const QString& fileName) const override;
    // Status_ReadError for a file that cannot be read, the decoder's status for one that cannot
    // be decoded (no key, a size that is no multiple of 16), the codec's for a wrong layout.
    Status read(Vtl15CmsR35IdentificationFile& record, const QString& directory,
                const Vtl15ImgDirTreeLayout& layout) const override;

    // Whether fileName below directory is there but laid out as no file of this family: it
    // cannot be decoded, or decoded it has another size than decodedSizeBytes. size: the
    // file's size as it lies on the card. Quiet: a scan asks it of every folder.
    bool isForeignLayout(const QString& directory, const QString& fileName, qint64& size) const;
    // The size of the family's decoded file (48 bytes for the R35 family).
    virtual int decodedSizeBytes() const;

    // The text the decoded content of this model's file begins with.
    virtual QByteArray identificationPrefix() const;
    // Where the file lies below the card root: the layout's identification file name at the root.
    virtual QString relativePath(const Vtl15ImgDirTreeLayout& layout) const;

protected:
    // The decoded bytes of the file; logDecodeFailure writes "unable to decode data:".
    Status decodedFile(const QString& directory, const QString& fileName, QByteArray& bytes,
                       bool logDecodeFailure) const;
};

} // namespace Vtl15
