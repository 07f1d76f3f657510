#pragma once

#include "Vtl15CcsR35.h"

namespace Vtl15 {

// The session of the R43: the R35 session with the R43 settings converter (the R43 line's
// settings layouts). Runs on the transfer commander's thread.
class Vtl15CcsR43 : public Vtl15CcsR35
{
    Q_OBJECT

public:
    // processor: not owned; null takes the standard one.
    explicit Vtl15CcsR43(const QString& moduleName, Vtl15IetR35Processor* processor = nullptr,
                         QObject* parent = nullptr);
    ~Vtl15CcsR43() override;

    // The R43's thresholds (those of the R35 family's other models), whatever the module name.
    QStringList settingsFormatVersions() const override;

protected:
    std::unique_ptr<Vtl15IasR35Base>
    createSettingsConverter(Vtl15IasSettingsDocuments* documents,
                            const Vtl15IasAnalyzerLookup* lookup) const override;
};

} // namespace Vtl15
