#pragma once

#include "Vtl15CcsR35Card.h"
#include "Vtl15CefR43ConfigurationFile.h"

namespace Vtl15 {

// The session of an OQT-R43 card read as a drive: the family's card session whose points are
// read in the second point layout and go through the R43 settings adapter. The R69 and R82
// card sessions derive from it. Runs on the transfer commander's thread.
class Vtl15CcsR43Card : public Vtl15CcsR35Card
{
    Q_OBJECT

public:
    explicit Vtl15CcsR43Card(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CcsR43Card() override;

    Vtl15IefR35ConfigurationFile& configurationFile() override { return m_r43ConfigurationFile; }

protected:
    std::unique_ptr<Vtl15IasR35Base>
    createSettingsAdapter(Vtl15IasSettingsDocuments* documents,
                          const Vtl15IasAnalyzerLookup* lookup) const override;
    bool readsCardSettings() const override { return true; }

private:
    Vtl15CefR43ConfigurationFile m_r43ConfigurationFile;
};

} // namespace Vtl15
