/*
 * Keeps settings records in memory and gives back what was last written, or what a test put
 * straight into the public fields. Analyzer records, times and loaded marks are kept per document
 * index, while the clamps orientation and the control record exist once and serve every index.
 */
#pragma once

#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15CmsR26ClampsOrientation.h"
#include "Vtl15CmsR26RegistrationEnable.h"
#include "Vtl15IcsR26Documents.h"

#include <functional>
#include <map>

namespace VtlTest {

// The two settings documents of the R26 sessions as plain records, by document index.
class FakeR26Documents final : public Vtl15::Vtl15IcsR26Documents
{
public:
    void writeAnalyzer(int document, const Vtl15::Vtl15CmsR26Analyzer& analyzer) override
    {
        // Stored before the callback runs, so converted can already find the new record in
        // analyzers.
        analyzers[document] = analyzer;
        if (converted)
            converted(document, analyzer);
    }
    Vtl15::Status readAnalyzer(int document, Vtl15::Vtl15CmsR26Analyzer& analyzer) override
    {
        // Checked with count because operator[] would insert a default record, and the next read
        // of that index would then return Status_Ok.
        if (analyzers.count(document) == 0)
            return Vtl15::Status_NotFound;
        analyzer = analyzers[document];
        return Vtl15::Status_Ok;
    }
    void setLoaded(int document) override { loaded[document] = true; }
    void writeTime(int document, const Vtl15::Vtl15CmsDateTime& time) override
    {
        times[document] = time;
    }
    // An index never written yields a default-constructed time, which operator[] also leaves in
    // times.
    void readTime(int document, Vtl15::Vtl15CmsDateTime& time) override { time = times[document]; }
    void writeClampsOrientation(int,
                                const Vtl15::Vtl15CmsR26ClampsOrientation& orientation) override
    {
        clamps = orientation;
    }
    void readClampsOrientation(int, Vtl15::Vtl15CmsR26ClampsOrientation& orientation) override
    {
        orientation = clamps;
    }
    void readControl(int, Vtl15::Vtl15CmsR26RegistrationEnable& enable) override
    {
        enable = control;
    }

    // Called after each record taken into a document, as the settings adapter converts it.
    std::function<void(int document, const Vtl15::Vtl15CmsR26Analyzer&)> converted;
    std::map<int, Vtl15::Vtl15CmsR26Analyzer> analyzers;
    std::map<int, bool> loaded;
    std::map<int, Vtl15::Vtl15CmsDateTime> times;
    Vtl15::Vtl15CmsR26ClampsOrientation clamps;
    Vtl15::Vtl15CmsR26RegistrationEnable control;
};

} // namespace VtlTest
