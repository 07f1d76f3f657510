// ctest-labels: gui
// The live phasor view and its tab: the form's names and starting pictures, the phasor angles
// in sixteenths of a degree, the texts of the phasor and unbalance tables ("---" for a missing
// value, unbalance for three-phase points only), the load-character pictures, the six
// installation indicators with the firmware floor of the current sum, the probes-setup button
// reached by name, and the tab built on its first show and redrawn only while visible.
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CegrPhasorDraw.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmlPhasorAsymmetryTable.h"
#include "Vtl15CmlPhasorTable.h"
#include "Vtl15CmstLiveModePhasorPlotModel.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwpTablePhasor.h"
#include "Vtl15CwplPhasor.h"
#include "Vtl15CwvPhasor.h"
#include "Vtl15CwwPhasor.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"
#include "Vtl15IwvLiveScreens.h"
#include "Vtl15Wire.h"
#include "VtlTest.h"

#include <QtCore/QTranslator>
#include <QtCore/QtEndian>
#include <QtCore/QtMath>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <limits>

using namespace Vtl15;

namespace {

// Tests the phasor view from the live data down to what the user reads: values are written into
// the shared live model, updateAll() is called, and the cells, plot points, pictures and tooltips
// are compared. The live model, the point settings, the present unit and the module factory are
// singletons, so they are reset before each test and whatever a test installs is taken out again
// at its end. Small helpers hide the storage format, namely radians for angles and little-endian
// fields for the probe states. The final test covers the tab that owns the view and decides when
// it is built and redrawn.
const QString kModuleId = QStringLiteral("TST-PHASOR");

// Returns the presenter's own live mode by reference, so a write here is seen by the views under
// test and lasts until init() clears it.
Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

// The point is looked up again on each call, through the status data's current point, so the
// result follows that point. The settings are the remote ones; a change to another source would
// not be made here.
Vtl15CpsGeneral& pointGeneral()
{
    Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
    return settings.measurementPoint(live().statusData().currentPoint()).general();
}

// Angles are stored in radians; the view shows degrees.
void setPhasor(Wire wire, float voltage, float voltageDegrees, float current, float currentDegrees,
               float angleDegrees)
{
    // Values go straight into the live model. A NaN stands for a missing value and stays NaN
    // through the conversion to radians, so callers can pass it for angles as well as magnitudes.
    Vtl15CplPhasorData& data = live().phasor().data();
    data.setValue(Vtl15CplPhasorData::Measure_Voltage, wire, voltage);
    data.setValue(Vtl15CplPhasorData::Measure_VoltageAngle, wire,
                  qDegreesToRadians(voltageDegrees));
    data.setValue(Vtl15CplPhasorData::Measure_Current, wire, current);
    data.setValue(Vtl15CplPhasorData::Measure_CurrentAngle, wire,
                  qDegreesToRadians(currentDegrees));
    data.setValue(Vtl15CplPhasorData::Measure_AngleUI, wire, qDegreesToRadians(angleDegrees));
}

// Builds the block of probe states: state i takes four little-endian bytes from offset i * 4, so
// the third state starts at byte 8. Fields that are not given stay 0, which reads as not
// available. The list must fit into kProbesSetupSize, as the loop writes one field per entry.
QByteArray probesBlock(const QVector<qint32>& states)
{
    QByteArray block(Vtl15CplPhasorData::kProbesSetupSize, '\0');
    for (int i = 0; i < states.size(); ++i)
        qToLittleEndian<qint32>(states.at(i), block.data() + i * 4);
    return block;
}

// Reads the text of a wire in the phase table. The rows are voltage, voltage angle, current,
// current angle and the angle between them, from 0 to 4.
QString phaseCell(const Vtl15CwvPhasor& view, int row, Wire wire)
{
    Vtl15CmlPhasorTable* model = view.table()->phaseModel();
    return model->index(row, Vtl15CmlPhasorTable::columnOfWire(int(wire))).data().toString();
}

QString unitCell(const Vtl15CwvPhasor& view, int row)
{
    return view.table()->phaseModel()->index(row, 0).data().toString();
}

// Row 0 is the voltage unbalance and row 1 the current unbalance; column 1 holds the value, since
// column 0 is taken by the unit.
QString unbalanceCell(const Vtl15CwvPhasor& view, int row)
{
    Vtl15CmlPhasorAsymmetryTable* model = view.table()->asymmetryModel();
    return model->index(row, 1).data().toString();
}

// A model whose analyzers report the current sum from the given firmware on.
class PhasorModule final : public Vtl15IcgMainModule
{
public:
    explicit PhasorModule(const QString& minimum)
    {
        m_specs.minimum = minimum;
        // The description points at the specs inside this same object, so both stay valid exactly
        // as long as the module does.
        m_description.specs = &m_specs;
    }
    const Vtl15ImgModuleDescription* moduleDescription() const override { return &m_description; }

private:
    struct Specs final : Vtl15ImgAnalyzerFeatures
    {
        QString minimumFirmware(Firmware firmware) const override
        {
            // The given minimum applies to the phasor view feature alone; other features report
            // the firmware that is never reached.
            return firmware == Firmware_PhasorView ? minimum : neverFirmware();
        }
        QString minimum;
    };
    struct Description final : Vtl15ImgModuleDescription
    {
        QString moduleId() const override { return kModuleId; }
        QString name() const override { return kModuleId; }
        int analyzerType() const override { return 3; }
        const Vtl15ImgAnalyzerFeatures* analyzerSpecs() const override { return specs; }
        const Vtl15ImgDirTreeLayout* dirTreeSpecs() const override { return nullptr; }
        const Specs* specs = nullptr;
    };
    Specs m_specs;
    Description m_description;
};

// The English texts of the view's keys, as a catalogue would give them.
class EnglishTexts final : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const QHash<QString, QString> kTexts = {{"VOLTAGE_RMS", "U<sub>RMS</sub>"},
                                                       {"CURRENT_PHI", "&phi;<sub>I</sub>"},
                                                       {"FREQUENCY", "Frequency"},
                                                       {"CORRECT", "Correct"},
                                                       {"Probes setup", "Probe setup"}};
        // A null string tells Qt that this translator has no text, and the lookup goes on until
        // the source text itself is used. Texts of other classes are thus left as they are.
        if (QLatin1String(context) != QLatin1String("Vtl15::Vtl15CwvPhasor"))
            return QString();
        // A key that is not in the table, such as CURRENT_RMS, also gives a null string and so
        // shows its key.
        return kTexts.value(QString::fromLatin1(source));
    }
    // A translator that loaded no file counts as empty, and Qt sends no language change for an
    // empty one. Returning false makes installTranslator() announce the change.
    bool isEmpty() const override { return false; }
};

// Stands in for the live screens controller and counts the requests that reach it.
class CountingScreens final : public Vtl15IwvLiveScreens
{
public:
    void showProbesSetup() override { ++requests; }
    int requests = 0;
};

} // namespace

// Each test works on a fresh view or on static functions of the view. Data-driven tests take their
// rows from the slot of the same name ending in _data.
class TstVtl15CwvPhasor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so rows cannot
    // see values left by an earlier row.
    void init()
    {
        live().clearData();
        live().measurements().data().clear();
        // Type 3 is a three-phase point, so the unbalance is shown unless a test chooses another
        // type.
        pointGeneral().setMainsType(3);
        // A default-made unit stands for no connected analyzer; the tests that need a firmware
        // version set their own unit.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
    }

    void formHoldsItsNamedPartsAndStartsNotAvailable()
    {
        Vtl15CwvPhasor view;
        // The parts are found by object name, and a failure prints the name that was not found.
        for (const char* name : {"horizontalLayout", "plot", "frame_3", "verticalLayout_2", "table",
                                 "openPhasorsSettigsButton", "m_installationCorrectnessLayout"})
            QVERIFY2(view.findChild<QObject*>(QString::fromLatin1(name)), name);
        QCOMPARE(view.probesSetupButton()->text(), QStringLiteral("Probes setup"));
        QCOMPARE(view.findChild<QWidget*>(QStringLiteral("frame_3"))->minimumWidth(), 340);
        QCOMPARE(view.plot()->phasorDraw()->circleCount(), 5);
        QCOMPARE(view.plot()->phasorDraw()->spokeCount(), 12);

        // Without a catalogue the name labels show their keys.
        const QList<QPair<QString, QString>> names = {
            {"m_voltageRmsLabel", "VOLTAGE_RMS"}, {"m_currentRmsLabel", "CURRENT_RMS"},
            {"m_currentSumLabel", "CURRENT_SUM"}, {"m_voltagePhiLabel", "VOLTAGE_PHI"},
            {"m_currentPhiLabel", "CURRENT_PHI"}, {"m_frequencyLabel", "FREQUENCY"}};
        for (const auto& name : names) {
            auto* label = view.findChild<QLabel*>(name.first);
            QVERIFY2(label, qPrintable(name.first));
            QCOMPARE(label->text(), name.second);
            QVERIFY(label->font().bold());
        }
        const QStringList indicators = {
            "m_voltageRmsCorrectnessImageLabel", "m_currentRmsCorrectnessImageLabel",
            "m_currentSumCorrectnessImageLabel", "m_voltagePhiCorrectnessImageLabel",
            "m_currentPhiCorrectnessImageLabel", "m_frequencyCorrectnessImageLabel"};
        for (int i = 0; i < indicators.size(); ++i) {
            auto* label = view.findChild<QLabel*>(indicators.at(i));
            QVERIFY2(label, qPrintable(indicators.at(i)));
            QCOMPARE(label, view.indicatorLabel(i));
            // The path of the picture is kept in a property of the label, which lets the test
            // compare paths rather than pixels.
            QCOMPARE(label->property("picture").toString(),
                     QStringLiteral(":/pixmaps/qssimages/boolean/hd_bool_not_available_white.png"));
            QVERIFY(label->text().isEmpty());
        }
    }

    void phasorAngleCountsSixteenthsOfADegree_data()
    {
        QTest::addColumn<float>("degrees");
        QTest::addColumn<qint64>("position");
        // The position is the angle times 16, rounded: -120 * 16 = -1920.
        QTest::newRow("-120") << -120.0f << qint64(-1920);
        // 0.03125 * 16 is exactly 0.5 and rounds away from zero, to 1 here and to -1 in the next
        // row, while 0.03 * 16 = 0.48 falls to 0.
        QTest::newRow("half a sixteenth") << 0.03125f << qint64(1);
        QTest::newRow("minus half a sixteenth") << -0.03125f << qint64(-1);
        QTest::newRow("just under half") << 0.03f << qint64(0);
        // 179.99 * 16 = 2879.84, which rounds up to 2880, the position of 180 degrees.
        QTest::newRow("179.99") << 179.99f << qint64(2880);
        // NaN, infinity and values too large for qint64 have no defined integer conversion, so
        // they are caught and give 0.
        QTest::newRow("no value") << std::numeric_limits<float>::quiet_NaN() << qint64(0);
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << qint64(0);
        QTest::newRow("beyond 64 bits") << std::numeric_limits<float>::max() << qint64(0);
    }

    void phasorAngleCountsSixteenthsOfADegree()
    {
        QFETCH(float, degrees);
        QFETCH(qint64, position);
        QCOMPARE(Vtl15CwvPhasor::phasorAngle(degrees), position);
    }

    void loadCharacterPictureFollowsThePowerProduct_data()
    {
        QTest::addColumn<float>("character");
        QTest::addColumn<QString>("picture");
        QTest::newRow("inductive") << 12.5f << QStringLiteral("coil.png");
        // Zero belongs to the capacitor side: the coil needs a product above zero.
        QTest::newRow("zero") << 0.0f << QStringLiteral("capacitor.png");
        QTest::newRow("capacitive") << -3.0f << QStringLiteral("capacitor.png");
        // NaN needs a case of its own, because a comparison with it is false and it would
        // otherwise end up as a capacitor.
        QTest::newRow("no value") << std::numeric_limits<float>::quiet_NaN()
                                  << QStringLiteral("empty.png");
    }

    void loadCharacterPictureFollowsThePowerProduct()
    {
        QFETCH(float, character);
        QFETCH(QString, picture);
        QCOMPARE(Vtl15CwvPhasor::loadCharacterPicture(character),
                 QStringLiteral(":/pixmaps/modules/livemode/phasor/") + picture);
    }

    void tableShowsDegreesAndDashesForMissingValues()
    {
        Vtl15CwvPhasor view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        setPhasor(Wire_L1, 230.0f, 0.0f, 5.0f, -30.0f, 30.0f);
        setPhasor(Wire_L2, 231.0f, -120.0f, 5.0f, -150.0f, 30.0f);
        // L3 has a voltage but no current, which must leave dashes in the current, current angle
        // and angle rows while its voltage stays valid.
        setPhasor(Wire_L3, 229.0f, 120.0f, std::nanf(""), std::nanf(""), std::nanf(""));
        // N has a magnitude but no voltage angle, the case checked in the plot below.
        setPhasor(Wire_N, 1.0f, std::nanf(""), 0.5f, 0.0f, 0.0f);
        view.updateAll();

        const QStringList units = {"[V]", "[\u00B0]", "[A]", "[\u00B0]", "[\u00B0]"};
        for (int row = 0; row < units.size(); ++row)
            QCOMPARE(unitCell(view, row), units.at(row));
        // The texts keep four digits whatever the size of the value: 230.0, 0.000 and -30.00.
        QCOMPARE(phaseCell(view, 0, Wire_L1), QStringLiteral("230.0"));
        QCOMPARE(phaseCell(view, 1, Wire_L1), QStringLiteral("0.000"));
        QCOMPARE(phaseCell(view, 1, Wire_L2), QStringLiteral("-120.0"));
        QCOMPARE(phaseCell(view, 3, Wire_L1), QStringLiteral("-30.00"));
        QCOMPARE(phaseCell(view, 3, Wire_L2), QStringLiteral("-150.0"));
        for (int row : {2, 3, 4})
            QCOMPARE(phaseCell(view, row, Wire_L3), QStringLiteral("---"));

        // The plot gets every wire's phasors, missing magnitudes as they are.
        const QVector<Vtl15SmgrDot> voltages = view.plot()->dataModel(0)->data(0, 0, 0);
        QCOMPARE(voltages.size(), 4);
        // The points come in the order L1, L2, L3, N, with the angle in sixteenths as x and the
        // magnitude as y: -120 degrees is -1920.
        QCOMPARE(voltages.at(1).x, qint64(-1920));
        QCOMPARE(voltages.at(2).x, qint64(1920));
        QCOMPARE(voltages.at(0).y, 230.0);
        // Without an angle the N voltage is not drawn (at 0 degrees or anywhere).
        QCOMPARE(voltages.at(3).x, qint64(0));
        // N was given 1.0 V, yet its magnitude is passed as NaN, since the x of 0 alone would look
        // like a real angle of 0 degrees.
        QVERIFY(std::isnan(voltages.at(3).y));
        const QVector<Vtl15SmgrDot> currents = view.plot()->dataModel(1)->data(0, 0, 0);
        QCOMPARE(currents.size(), 4);
        // Data model 1 holds the currents: -30 * 16 = -480.
        QCOMPARE(currents.at(0).x, qint64(-480));
        QVERIFY(std::isnan(currents.at(2).y));

        // The N voltage has no row but sets the prefix of the voltage column.
        setPhasor(Wire_N, 2500.0f, 0.0f, 0.5f, 0.0f, 0.0f);
        view.updateAll();
        // Without a catalogue the prefix shows its key.
        QCOMPARE(unitCell(view, 0), QStringLiteral("[short_kiloV]"));
        // One prefix serves the whole voltage row, so the 2500 V of N turns the 230 V of L1 into
        // 0.230 in kilovolts.
        QCOMPARE(phaseCell(view, 0, Wire_L1), QStringLiteral("0.230"));
    }

    void unbalanceOnlyForThreePhasePoints_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("shown");
        // Types 1 and 2 show dashes although the test stores unbalance values for them too, so the
        // mains type decides and not a lack of data.
        QTest::newRow("single phase") << 1 << false;
        QTest::newRow("split phase") << 2 << false;
        QTest::newRow("wye") << 3 << true;
        QTest::newRow("delta") << 4 << true;
    }

    void unbalanceOnlyForThreePhasePoints()
    {
        QFETCH(int, mains);
        QFETCH(bool, shown);
        pointGeneral().setMainsType(quint8(mains));
        live().phasor().data().setVoltageAsymmetry(0, 1.5f);
        live().phasor().data().setCurrentAsymmetry(0, 12.25f);
        Vtl15CwvPhasor view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.updateAll();
        if (shown) {
            // Just the start of the text is compared, which leaves the number of further digits
            // open: 12.25 passes as "12.25" as well as "12.2".
            QVERIFY(unbalanceCell(view, 0).startsWith(QStringLiteral("1.5")));
            QVERIFY(unbalanceCell(view, 1).startsWith(QStringLiteral("12.2")));
        } else {
            QCOMPARE(unbalanceCell(view, 0), QStringLiteral("---"));
            QCOMPARE(unbalanceCell(view, 1), QStringLiteral("---"));
        }
    }

    void installationIndicatorsShowTheReportedStates_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("currentSum");
        // The block reports state 3 for the current sum in each row. The last column is what may
        // be shown of it: 3 when the firmware reaches the minimum, otherwise 0.
        QTest::newRow("1.49 below 1.50") << "1.50"
                                         << "1.49" << 0;
        // Equal versions count as reached, so the comparison includes the minimum itself.
        QTest::newRow("1.50 reaches 1.50") << "1.50"
                                           << "1.50" << 3;
        QTest::newRow("10.00 above 1.50 as numbers") << "1.50"
                                                     << "10.00" << 3;
        QTest::newRow("1.19 reaches 1.19") << "1.19"
                                           << "1.19" << 3;
        QTest::newRow("never reached") << "9.99"
                                       << "9.98" << 0;
        QTest::newRow("every firmware") << "0.00"
                                        << "0.01" << 3;
        // A firmware text that is no number cannot reach a minimum, so the indicator stays at not
        // available.
        QTest::newRow("no version text") << "1.50"
                                         << "beta" << 0;
    }

    void installationIndicatorsShowTheReportedStates()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, firmware);
        QFETCH(int, currentSum);
        PhasorModule module(minimum);
        // The module is installed under the id that the unit below carries, so that the unit's
        // firmware can be judged by this module's minimum.
        Vtl15CagModuleFactory::instance()->installModule(&module);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15CmgAnalyzerUnit(Vtl15Imd(kModuleId, QStringLiteral("A001"), QString(""), firmware,
                                          kModuleId, QString(), Vtl15Imd::Medium_Usb),
                                 5));
        // Fields: voltage RMS, current RMS, current sum, voltage angle, current angle,
        // frequency; 7 names no state and reads as not available.
        live().phasor().data().setProbesSetup(probesBlock({2, 1, 3, 3, 7, 2}));

        Vtl15CwvPhasor view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.updateAll();
        // The reported states 2, 1, 3, 3, 7, 2 come back with two differences: the third depends
        // on the firmware, and the unknown 7 turns into 0.
        const QVector<int> expected = {2, 1, currentSum, 3, 0, 2};
        for (int indicator = 0; indicator < expected.size(); ++indicator) {
            QLabel* label = view.indicatorLabel(indicator);
            QCOMPARE(label->property("picture").toString(),
                     Vtl15CwvPhasor::correctnessPicture(expected.at(indicator)));
            QCOMPARE(label->toolTip(), view.correctnessText(expected.at(indicator)));
        }
        // The unit that names the module goes first, then the module itself. The factory was given
        // a pointer to a local object, so it must be removed before the function ends.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        Vtl15CagModuleFactory::instance()->removeModule(&module);
    }

    void correctnessStatesHaveTheirPictureAndText_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "hd_bool_not_available_white.png"
                           << "NOT_AVAILABLE";
        QTest::newRow("1") << 1 << "hd_bool_cannot_determine_blue.png"
                           << "CANNOT_DETERMINE";
        QTest::newRow("2") << 2 << "hd_bool_positive_green.png"
                           << "CORRECT";
        QTest::newRow("3") << 3 << "hd_bool_negative_red.png"
                           << "INCORRECT";
        // Values on both sides of the known range, 4 and -1, fall back to the picture and text of
        // state 0.
        QTest::newRow("unknown") << 4 << "hd_bool_not_available_white.png"
                                 << "NOT_AVAILABLE";
        QTest::newRow("negative") << -1 << "hd_bool_not_available_white.png"
                                  << "NOT_AVAILABLE";
    }

    void correctnessStatesHaveTheirPictureAndText()
    {
        QFETCH(int, state);
        QFETCH(QString, picture);
        QFETCH(QString, text);
        const Vtl15CwvPhasor view;
        // The picture is a static function of the state, while the text needs a view. No
        // translator is installed here, so the texts are the keys.
        QCOMPARE(Vtl15CwvPhasor::correctnessPicture(state),
                 QStringLiteral(":/pixmaps/qssimages/boolean/") + picture);
        QCOMPARE(view.correctnessText(state), text);
    }

    void currentSumNeedsAnAnalyzer()
    {
        // The six states are all reported as correct, so a different result for one indicator can
        // come only from the view's own rule.
        live().phasor().data().setProbesSetup(probesBlock({2, 2, 2, 2, 2, 2}));
        Vtl15CwvPhasor view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.updateAll();
        // Without an analyzer there is no firmware to compare, and the current sum is not shown.
        // The frequency below shows its state, so the rule does not extend to it.
        QCOMPARE(view.indicatorLabel(Vtl15CwvPhasor::Indicator_CurrentSum)->toolTip(),
                 QStringLiteral("NOT_AVAILABLE"));
        QCOMPARE(view.indicatorLabel(Vtl15CwvPhasor::Indicator_Frequency)->toolTip(),
                 QStringLiteral("CORRECT"));
    }

    void languageChangeRetextsNamesAndStates()
    {
        live().phasor().data().setProbesSetup(probesBlock({2, 2, 2, 2, 2, 2}));
        Vtl15CwvPhasor view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        EnglishTexts english;
        QCoreApplication::installTranslator(&english);
        // The widgets receive the language change as a posted event, so the event loop has to run
        // before their texts can be compared.
        QCoreApplication::processEvents();
        view.updateAll();
        // The last pair has no English text and must keep its key, which shows that a partly
        // translated view still names its rows.
        const QList<QPair<QString, QString>> texts = {{"m_voltageRmsLabel", "U<sub>RMS</sub>"},
                                                      {"m_currentPhiLabel", "&phi;<sub>I</sub>"},
                                                      {"m_frequencyLabel", "Frequency"},
                                                      {"m_currentRmsLabel", "CURRENT_RMS"}};
        for (const auto& text : texts)
            QCOMPARE(view.findChild<QLabel*>(text.first)->text(), text.second);
        QCOMPARE(view.probesSetupButton()->text(), QStringLiteral("Probe setup"));
        QCOMPARE(view.indicatorLabel(Vtl15CwvPhasor::Indicator_Frequency)->toolTip(),
                 QStringLiteral("Correct"));
        // After removal no updateAll() follows, so the name labels have to return to their keys
        // through the language change event alone.
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::processEvents();
        QCOMPARE(view.findChild<QLabel*>("m_voltageRmsLabel")->text(),
                 QStringLiteral("VOLTAGE_RMS"));
    }

    void probesSetupButtonReachesTheControllerByName()
    {
        Vtl15CwvPhasor view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Nothing registered: the release does nothing.
        QTest::mouseClick(view.probesSetupButton(), Qt::LeftButton);
        CountingScreens screens;
        Vtl15IwvLiveScreens::setInstalled(&screens);
        QTest::mouseClick(view.probesSetupButton(), Qt::LeftButton);
        // The controller is a local object, so its registration is taken back before it goes out
        // of scope.
        Vtl15IwvLiveScreens::setInstalled(nullptr);
        // Two clicks were made and one is counted, the one after the registration.
        QCOMPARE(screens.requests, 1);
    }

    void tabBuildsOnFirstShowAndRedrawsWhileVisible()
    {
        Vtl15CwwPhasor tab;
        // An empty child list proves that the constructor builds nothing. The two update calls
        // that follow must be harmless without a view and must not build one either.
        QVERIFY(tab.children().isEmpty());
        tab.updateView();
        tab.slotUpdate();
        QVERIFY(tab.children().isEmpty());
        QVERIFY(!tab.view());

        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QVERIFY(tab.view());
        QCOMPARE(tab.view()->objectName(), QStringLiteral("view"));
        QCOMPARE(tab.objectName(), QStringLiteral("Vtl15CwwPhasor"));
        QCOMPARE(tab.minimumHeight(), 660);
        // Counted here and again after the second show, so a view built twice would be found.
        QCOMPARE(tab.findChildren<Vtl15CwvPhasor*>().size(), 1);

        // A configuration change of the phasor model redraws the visible tab.
        setPhasor(Wire_L1, 230.0f, -120.0f, 5.0f, 0.0f, 0.0f);
        // Writing the values is followed by a colour change, whose signal makes the tab redraw;
        // the new angle then appears with no call to updateAll().
        live().phasor().user().setColor(Qt::green, 0);
        QCOMPARE(phaseCell(*tab.view(), 1, Wire_L1), QStringLiteral("-120.0"));

        // Hidden, it keeps what it showed; shown again, it redraws and builds nothing new.
        tab.hide();
        setPhasor(Wire_L1, 230.0f, 120.0f, 5.0f, 0.0f, 0.0f);
        // Another colour is used so that the user settings really change once more; the hidden tab
        // must still keep the old -120.0.
        live().phasor().user().setColor(Qt::red, 0);
        QCOMPARE(phaseCell(*tab.view(), 1, Wire_L1), QStringLiteral("-120.0"));
        tab.show();
        // The cell is read right after show() without waiting, so the redraw has to happen within
        // the show itself.
        QCOMPARE(phaseCell(*tab.view(), 1, Wire_L1), QStringLiteral("120.0"));
        QCOMPARE(tab.findChildren<Vtl15CwvPhasor*>().size(), 1);
    }
};

VTL_TEST_MAIN(TstVtl15CwvPhasor)
#include "tst_vtl15cwvphasor.moc"
