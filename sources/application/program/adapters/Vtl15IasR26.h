#pragma once

namespace Vtl15 {

class Vtl15Cps;
class Vtl15IasSettingsDocuments;

// Base of the R26 analyzer-level converters: the number of the settings document they work on
// and where the documents are found. The document is asked for anew on every use.
class Vtl15IasR26
{
public:
    // documents is not owned and must outlive the converter; null makes every conversion a
    // logged no-op ("null pointer").
    Vtl15IasR26(int documentIndex, Vtl15IasSettingsDocuments* documents);
    virtual ~Vtl15IasR26() = default;

    int documentIndex() const { return m_documentIndex; }

protected:
    // The document of the index; null (logged) without a document source.
    Vtl15Cps* document() const;
    Vtl15IasSettingsDocuments* documents() const { return m_documents; }

private:
    int m_documentIndex = 0;
    Vtl15IasSettingsDocuments* m_documents = nullptr;
};

} // namespace Vtl15
