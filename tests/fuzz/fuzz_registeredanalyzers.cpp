// fuzz-links: vtl_serializers_xml vtl_models_operations vtl_engines_systems
// Feeds arbitrary text to the reader of the registered-analyzers file "analyzers.sdb" and checks
// what every reading must satisfy: no crash, a refused file leaves the list as it was, an accepted
// one holds each module and serial once and writes out and reads back to the same analyzers.

#include "Vtl15CsxgRegisteredDevices.h"
#include "Vtl15IsxgRegisteredDevices.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QSet>

#include <cstdint>
#include <cstdlib>

namespace {

// A plain list with the registered-analyzer list's refusal of a repeated module and serial.
class Devices final : public Vtl15::Vtl15IsxgRegisteredDevices
{
public:
    int count() const override { return units.size(); }
    Vtl15::Vtl15CmgAnalyzerUnit device(int index) const override { return units.value(index); }
    void clear() override { units.clear(); }
    Vtl15::Status add(const Vtl15::Vtl15CmgAnalyzerUnit& unit) override
    {
        for (const Vtl15::Vtl15CmgAnalyzerUnit& listed : units) {
            if (listed.medium().module() == unit.medium().module()
                && listed.medium().serial() == unit.medium().serial())
                return Vtl15::Status_AlreadyExists;
        }
        units << unit;
        return Vtl15::Status_Ok;
    }

    QList<Vtl15::Vtl15CmgAnalyzerUnit> units;
};

bool sameUnit(const Vtl15::Vtl15CmgAnalyzerUnit& a, const Vtl15::Vtl15CmgAnalyzerUnit& b)
{
    if (a.medium().name() != b.medium().name() || a.medium().serial() != b.medium().serial()
        || a.medium().module() != b.medium().module() || a.code() != b.code()
        || a.calibration().nanoseconds() != b.calibration().nanoseconds()
        || a.autopin() != b.autopin() || a.simactive() != b.simactive() || a.remind() != b.remind()
        || a.notes() != b.notes())
        return false;
    const QStringList keys = a.additionalInfo().keys();
    if (keys != b.additionalInfo().keys())
        return false;
    for (const QString& key : keys) {
        if (a.additionalInfo().text(key) != b.additionalInfo().text(key))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    Devices devices;
    Vtl15::Vtl15CmgAnalyzerUnit kept;
    kept.setNotes(QStringLiteral("kept"));
    devices.units << kept;

    const Vtl15::Status status =
        Vtl15::Vtl15CsxgRegisteredDevices(&devices, nullptr).deserialize(bytes);
    if (status != Vtl15::Status_Ok) {
        if (devices.count() != 1 || !sameUnit(devices.device(0), kept))
            std::abort();
        return 0;
    }

    QSet<QPair<QString, QString>> identities;
    for (const Vtl15::Vtl15CmgAnalyzerUnit& unit : devices.units) {
        const QPair<QString, QString> identity(unit.medium().module(), unit.medium().serial());
        if (identities.contains(identity))
            std::abort();
        identities.insert(identity);
    }

    Devices again;
    const QByteArray written = Vtl15::Vtl15CsxgRegisteredDevices(&devices, nullptr).serialize();
    if (Vtl15::Vtl15CsxgRegisteredDevices(&again, nullptr).deserialize(written) != Vtl15::Status_Ok
        || again.count() != devices.count())
        std::abort();
    for (int i = 0; i < devices.count(); ++i) {
        if (!sameUnit(again.device(i), devices.device(i)))
            std::abort();
    }
    return 0;
}
