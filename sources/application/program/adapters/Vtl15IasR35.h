#pragma once

namespace Vtl15 {

class Vtl15Cps;
class Vtl15IasSettingsDocuments;

// Base of the R35-family analyzer-level converters: the number of the settings document they work
// on and where the documents are found. The document is asked for anew on every use, so a
// conversion always works on the document the source hands out at that moment.
class Vtl15IasR35
{
public:
    // The document read from the connected analyzer.
    static constexpr int kAnalyzerDocumentIndex = 1;

    // documents is not owned and must outlive the converter; null makes every conversion a
    // logged no-op ("null pointer").
    Vtl15IasR35(int documentIndex, Vtl15IasSettingsDocuments* documents);
    virtual ~Vtl15IasR35() = default;

    int documentIndex() const { return m_documentIndex; }

protected:
    // The document of the converter's index; null (logged) without a document source.
    Vtl15Cps* document() const { return document(m_documentIndex); }
    // The document of another index; null (logged) without a document source.
    Vtl15Cps* document(int index) const;
    Vtl15IasSettingsDocuments* documents() const { return m_documents; }

private:
    int m_documentIndex = 0;
    Vtl15IasSettingsDocuments* m_documents = nullptr;
};

} // namespace Vtl15
