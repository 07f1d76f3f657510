// fuzz-links: vtl_serializers_xml vtl_models_operations vtl_engines_systems vtl_engines_files
// Feeds arbitrary text to the reader of the registered-analyzers file "analyzers.sdb" and checks
// what every reading must satisfy: no crash, a refused file leaves the list as it was, an accepted
// one holds each module and serial once and writes out and reads back to the same analyzers. The
// Wi-Fi entries an accepted analyzer carries among its additional data ("wifi.ip", "wifi.port",
// "wifi.ext.*") are read as the connection dialogs read them: whatever their text, the address,
// port and flags read back the same once written again, and the external address counts as
// usable only when it is enabled and has both an address and a port.

#include "Vtl15AnalyzerWifi.h"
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

void readWifi(const Vtl15::Vtl15CmgAnalyzerAdditionalInfo& info)
{
    using namespace Vtl15;
    Vtl15CmgAnalyzerAdditionalInfo again;
    setWifiAddress(again, wifiAddress(info));
    setWifiPort(again, wifiPort(info));
    setWifiAccessPointMode(again, isWifiAccessPointMode(info));
    setWifiExternalEnabled(again, isWifiExternalEnabled(info));
    setWifiExternalAddress(again, wifiExternalAddress(info));
    setWifiExternalPort(again, wifiExternalPort(info));
    if (wifiAddress(again) != wifiAddress(info) || wifiPort(again) != wifiPort(info)
        || isWifiAccessPointMode(again) != isWifiAccessPointMode(info)
        || isWifiExternalEnabled(again) != isWifiExternalEnabled(info)
        || wifiExternalAddress(again) != wifiExternalAddress(info)
        || wifiExternalPort(again) != wifiExternalPort(info))
        std::abort();
    const bool usable = isWifiExternalEnabled(info) && !wifiExternalAddress(info).isNull()
        && wifiExternalPort(info) != 0;
    if (isWifiExternalUsable(info) != usable || needsWifiExternalSetup(false, info)
        || needsWifiExternalSetup(true, info) == usable)
        std::abort();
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
        readWifi(unit.additionalInfo());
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
