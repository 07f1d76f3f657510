#pragma once

#include "ModelTreePoints.h"
#include "Vtl15CcsR35Card.h"

namespace Vtl15 {

// The session of the OQT-R18 card read as a drive: the family's card session whose settings read
// takes the one point's configuration file, the card's geometry and the point's norm file from
// the card and converts them with the R18 settings adapter. Runs on the transfer commander's
// thread.
class Vtl15CcsR18Card final : public Vtl15CcsR35Card
{
    Q_OBJECT

public:
    explicit Vtl15CcsR18Card(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CcsR18Card() override;
    // The R18's estimate: the separate-record schema of the user's records, never the norm's
    // (estimateR18RecordingMemory).
    double estimateMemoryUsage(int documentIndex, int pointNumber) override;

protected:
    // The R18 adapter, which touches only the points of the R18's directory tree.
    std::unique_ptr<Vtl15IasR35Base>
    createSettingsAdapter(Vtl15IasSettingsDocuments* documents,
                          const Vtl15IasAnalyzerLookup* lookup) const override;
    // True: the R18 card's settings are read with the R18 adapter.
    bool readsCardSettings() const override { return true; }

private:
    ModelTreePoints m_points;
};

} // namespace Vtl15
