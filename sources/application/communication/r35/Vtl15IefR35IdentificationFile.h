#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmsR35IdentificationFile;
class Vtl15ImgDirTreeLayout;

// Recognises and reads the identification file that an R35-family analyzer keeps, coded, on its
// memory card.
class Vtl15IefR35IdentificationFile
{
public:
    virtual ~Vtl15IefR35IdentificationFile() = default;
    // Whether the file in directory is this model's: it can be read and decoded, and its content
    // begins with the model's identification prefix. Nothing is logged.
    virtual bool matches(const QString& directory, const QString& fileName) const = 0;
    // The record of the identification file the layout names, in directory; the record changes
    // only on success.
    virtual Status read(Vtl15CmsR35IdentificationFile& record, const QString& directory,
                        const Vtl15ImgDirTreeLayout& layout) const = 0;
};

} // namespace Vtl15
