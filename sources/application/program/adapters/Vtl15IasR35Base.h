#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmsR35Analyzer;
class Vtl15IasR35aAnalyzer;

// The settings adapter of an R35-family model as its link object sees it: a whole analyzer
// record to and from a settings document chosen by its index (0 edited, 1 read from the
// analyzer), and the two analyzer sections for the single-part operations.
class Vtl15IasR35Base
{
public:
    virtual ~Vtl15IasR35Base() = default;

    // Fills the document of the index from the record; firmwareVersion reaches every point's
    // general section. Status_Ok, or the first failure of a point conversion (the conversion
    // goes on with the remaining parts).
    virtual Status read(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                        const QString& firmwareVersion) const = 0;
    // Fills the record from the document of the index; status as read().
    virtual Status write(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const = 0;

    // The sections bound to document 0 and to document 1.
    virtual Vtl15IasR35aAnalyzer& localSection() = 0;
    virtual const Vtl15IasR35aAnalyzer& localSection() const = 0;
    virtual Vtl15IasR35aAnalyzer& remoteSection() = 0;
    virtual const Vtl15IasR35aAnalyzer& remoteSection() const = 0;
};

} // namespace Vtl15
