// The settings adapters of the single models: the firmware version of each feature and the model
// name each gives its converters, one row per model.

#include "VtlTest.h"

#include "DvxR91Settings.h"
#include "DvxR91psSettings.h"
#include "JmvR91Settings.h"
#include "Vtl15CaaHQZR57Settings.h"
#include "Vtl15CaaR26kSettings.h"
#include "Vtl15CaaR26kxSettings.h"
#include "Vtl15CaaR35bSettings.h"
#include "Vtl15CaaR35mSettings.h"
#include "Vtl15CaaR64Settings.h"
#include "Vtl15CaaR69pSettings.h"
#include "Vtl15CaaR82Settings.h"

#include <memory>

using namespace Vtl15;

namespace {

// Turns the model name of a data row into a new adapter owned by the caller. The match is exact,
// so "R26k" and "R26kx" reach different classes, and the names are the rows' own keys: "HQZR57"
// here stands beside the module name "HQZ-R57".
std::unique_ptr<Vtl15IaaSettings> adapterOf(const QString& model)
{
    if (model == "R35b")
        return std::make_unique<Vtl15CaaR35bSettings>();
    if (model == "R35m")
        return std::make_unique<Vtl15CaaR35mSettings>();
    if (model == "R43")
        return std::make_unique<Vtl15CaaR43Settings>();
    if (model == "R57")
        return std::make_unique<Vtl15CaaR57Settings>();
    if (model == "R64")
        return std::make_unique<Vtl15CaaR64Settings>();
    if (model == "R69")
        return std::make_unique<Vtl15CaaR69Settings>();
    if (model == "R69p")
        return std::make_unique<Vtl15CaaR69pSettings>();
    if (model == "R82")
        return std::make_unique<Vtl15CaaR82Settings>();
    if (model == "HQZR57")
        return std::make_unique<Vtl15CaaHQZR57Settings>();
    // This adapter and the two after it live in the namespace Vtl, which the using directive above
    // does not open, so they keep their qualifier.
    if (model == "DvxR91")
        return std::make_unique<Vtl::DvxR91Settings>();
    if (model == "JmvR91")
        return std::make_unique<Vtl::JmvR91Settings>();
    if (model == "DvxR91ps")
        return std::make_unique<Vtl::DvxR91psSettings>();
    if (model == "R26k")
        return std::make_unique<Vtl15CaaR26kSettings>();
    if (model == "R26kx")
        return std::make_unique<Vtl15CaaR26kxSettings>();
    // A name without a branch gives null. versions() uses the adapter without a null test, so a
    // new row there needs its branch here first.
    return nullptr;
}

} // namespace

// Qt Test pairs each slot with the slot of the same name plus "_data" and runs it once per row, so
// both names must change together.
class TstModelSettingsAdapters : public QObject
{
    Q_OBJECT

private slots:
    void versions_data();
    void versions();
    void firmwareBelowAFeature_data();
    void firmwareBelowAFeature();
};

void TstModelSettingsAdapters::versions_data()
{
    QTest::addColumn<QString>("model");
    // The entries are positional and follow the order in which versions() asks. For R35b: control
    // signals 1.01, general flag 1.01, second measures 0.00, event flag 1.12, event group 1.17,
    // supported 1.17.
    QTest::addColumn<QStringList>("versions"); // control signals to supported firmware
    QTest::addColumn<QString>("moduleName");
    QTest::newRow("R35b") << "R35b" << QStringList{"1.01", "1.01", "0.00", "1.12", "1.17", "1.17"}
                          << "OQT-R35B";
    QTest::newRow("R35m") << "R35m" << QStringList{"1.08", "1.10", "0.00", "1.12", "1.17", "1.17"}
                          << "OQT-R35M";
    QTest::newRow("R43") << "R43" << QStringList{"0.00", "1.01", "0.00", "1.03", "1.17", "1.17"}
                         << "OQT-R43";
    // With each gate at 0.00 even firmware "0.00" reaches all six features.
    QTest::newRow("R57") << "R57" << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}
                         << "OQT-R57";
    QTest::newRow("R64") << "R64" << QStringList{"0.00", "0.17", "0.00", "1.01", "1.17", "1.17"}
                         << "OQT-R64";
    QTest::newRow("R69") << "R69" << QStringList{"0.00", "0.17", "0.00", "1.01", "1.17", "1.17"}
                         << "OQT-R69";
    // The six versions repeat the R43 row and only the module name differs. The R69 row is no
    // model for it: that one has 0.17 and 1.01 where this one has 1.01 and 1.03.
    QTest::newRow("R69p inherits R43")
        << "R69p" << QStringList{"0.00", "1.01", "0.00", "1.03", "1.17", "1.17"} << "OQT-R69P";
    QTest::newRow("R82") << "R82" << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "1.17"}
                         << "OQT-R82";
    QTest::newRow("HQZ-R57") << "HQZR57"
                             << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}
                             << "HQZ-R57";
    QTest::newRow("DVX-R91") << "DvxR91"
                             << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}
                             << "DVX-R91";
    QTest::newRow("JMV-R91") << "JmvR91"
                             << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}
                             << "JMV-R91";
    QTest::newRow("DVX-R91-PS") << "DvxR91ps"
                                << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}
                                << "DVX-R91-PS";
    // A gate of 9.99 keeps a feature closed for lower firmware, so below it only the general flag,
    // from 1.14, and the second measures, from 0.00, are open.
    QTest::newRow("R26k") << "R26k" << QStringList{"9.99", "1.14", "0.00", "9.99", "9.99", "9.99"}
                          << "OQT-R26K";
    QTest::newRow("R26kx") << "R26kx" << QStringList{"9.99", "1.14", "0.00", "9.99", "9.99", "9.99"}
                           << "OQT-R26Kx";
}

void TstModelSettingsAdapters::versions()
{
    QFETCH(QString, model);
    QFETCH(QStringList, versions);
    QFETCH(QString, moduleName);
    const auto adapter = adapterOf(model);
    // One comparison of whole lists covers all six versions. The extra parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    QCOMPARE((QStringList{adapter->controlSignalsVersion(), adapter->generalFlagVersion(),
                          adapter->secondMeasuresVersion(), adapter->eventFlagVersion(),
                          adapter->eventGroupVersion(), adapter->supportedVersion()}),
             versions);
    QCOMPARE(adapter->moduleName(), moduleName);
}

// A feature is kept from its version on; an empty firmware text is below every version, "0.00"
// included, so that an analyzer that names no firmware keeps none of the gated features.
void TstModelSettingsAdapters::firmwareBelowAFeature_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("below");
    QTest::newRow("empty below 0.00") << ""
                                      << "0.00" << true;
    QTest::newRow("0.00 reaches 0.00") << "0.00"
                                       << "0.00" << false;
    // This row and the next two fix the edge of the gate: 1.16 is below 1.17, while 1.17 itself
    // and 1.18 are not.
    QTest::newRow("one short") << "1.16"
                               << "1.17" << true;
    QTest::newRow("equal") << "1.17"
                           << "1.17" << false;
    QTest::newRow("above") << "1.18"
                           << "1.17" << false;
    // Compared as text, "10.00" would sort below "9.99" because '1' comes before '9'. The expected
    // false demands a comparison of the major numbers, 10 against 9.
    QTest::newRow("two-digit major above") << "10.00"
                                           << "9.99" << false;
    QTest::newRow("never reached") << "9.98"
                                   << "9.99" << true;
}

void TstModelSettingsAdapters::firmwareBelowAFeature()
{
    QFETCH(QString, firmware);
    QFETCH(QString, version);
    QFETCH(bool, below);
    // The adapters' own gate, which their derived classes use.
    struct Gate : Vtl15IaaSettings
    {
        using Vtl15IaaSettings::isBelow;
    };
    // The call needs no adapter object, so isBelow() must stay static; Gate only makes the name
    // reachable from the test.
    QCOMPARE(Gate::isBelow(firmware, version), below);
}

// The test runs on a QCoreApplication without a GUI. The moc file is included afterwards because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstModelSettingsAdapters)
#include "tst_modelsettingsadapters.moc"
