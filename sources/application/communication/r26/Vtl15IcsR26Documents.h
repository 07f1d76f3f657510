#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CmsDateTime;
class Vtl15CmsR26Analyzer;
class Vtl15CmsR26ClampsOrientation;
class Vtl15CmsR26RegistrationEnable;

// The analyzer-settings documents as the R26 session sees them: document 0 is the one the user
// edits, document 1 mirrors the connected analyzer. The settings layer above the drivers
// implements it (through the family's settings adapter); the session only moves records.
// Called on the transfer commander's thread.
class Vtl15IcsR26Documents
{
public:
    static constexpr int kEditedDocument = 0;
    static constexpr int kAnalyzerDocument = 1;

    virtual ~Vtl15IcsR26Documents() = default;

    virtual void writeAnalyzer(int document, const Vtl15CmsR26Analyzer& analyzer) = 0;
    // A document that cannot be converted gives its status; analyzer is then unchanged.
    virtual Status readAnalyzer(int document, Vtl15CmsR26Analyzer& analyzer) = 0;
    // Marks the document as holding what was read from the analyzer.
    virtual void setLoaded(int document) = 0;
    virtual void writeTime(int document, const Vtl15CmsDateTime& time) = 0;
    // A null value when the document holds no date and time.
    virtual void readTime(int document, Vtl15CmsDateTime& time) = 0;
    virtual void writeClampsOrientation(int document,
                                        const Vtl15CmsR26ClampsOrientation& orientation) = 0;
    virtual void readClampsOrientation(int document, Vtl15CmsR26ClampsOrientation& orientation) = 0;
    // The active point and the recording action of the document's control section.
    virtual void readControl(int document, Vtl15CmsR26RegistrationEnable& enable) = 0;
};

} // namespace Vtl15
