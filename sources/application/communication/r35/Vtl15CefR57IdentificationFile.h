#pragma once

#include "Vtl15CefR35IdentificationFile.h"

namespace Vtl15 {

// The identification file of the OQT-R57 card: "ID.OQT" in the recordings folder ("REG/"), coded
// like the R35 file and holding the R57 line's 112-byte identity block. A file belongs to the
// model when the meter name of its block is exactly the model's name ("OQT-R57"), so the cards of
// the HQZ-R57 twin are refused. No state; any thread.
class Vtl15CefR57IdentificationFile : public Vtl15CefR35IdentificationFile
{
public:
    ~Vtl15CefR57IdentificationFile() override = default;

    // fileName is taken below directory as it stands (the card link gives relativePath).
    bool matches(const QString& directory, const QString& fileName) const override;
    // Status_ReadError for a missing or unreadable file, the decoder's status for one that cannot
    // be decoded, the identity block's for a wrong block; the record changes only on success.
    Status read(Vtl15CmsR35IdentificationFile& record, const QString& directory,
                const Vtl15ImgDirTreeLayout& layout) const override;
    QByteArray identificationPrefix() const override;
    // The R57 line's identity block (112 bytes).
    int decodedSizeBytes() const override;
    // The layout's recordings folder followed by its identification file name.
    QString relativePath(const Vtl15ImgDirTreeLayout& layout) const override;

protected:
    // Decodes the deciphered identity block with the model's codec.
    virtual Status deserialize(const QByteArray& bytes,
                               Vtl15CmsR35IdentificationFile& record) const;
};

} // namespace Vtl15
