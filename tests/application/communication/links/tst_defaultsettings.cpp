// ctest-links: vtl_models_catalogue vtl_testfakes
// The default settings of the sessions: every built-in resource loads, is written as the settings
// writer writes it and holds the model's defaults (230 V at 50 Hz; the R26 family averages over
// 10 s with voltage events at +10 %, -90 % and -90 %, the R35 family over 10 min with swells at
// +10 %, dips at -10 % and interruptions at -95 %: 253, 207 and 11.5 V), after which
// each point gets the model, its name, a first period starting now and the program's default norm
// name; the user's own file is taken as it stands when it loads, and a user file that cannot be
// read or that the codec refuses gives way to the resource.
#include "FakeSessionDocuments.h"
#include "ModelModules.h"
#include "R35FamilyTables.h"
#include "Vtl15CcsR26.h"
#include "Vtl15CcsR35.h"
#include "Vtl15CcsR35Card.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15Csxps.h"
#include "Vtl15IasAnalyzerLookup.h"
#include "Vtl15Ics.h"
#include "Vtl15IsxpsAnalyzerModels.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

// Threshold types of the voltage event.
constexpr int kInterruption = 0;
constexpr int kDip = 1;
constexpr int kSwell = 2;

const QStringList kPointNames{QStringLiteral("Voltages"), QStringLiteral("Voltages and currents"),
                              QStringLiteral("Powers"), QStringLiteral("Powers and harmonics")};

const Vtl15IpsAnalyzerCapabilities* modelOf(const QString& moduleName)
{
    return Vtl15IasAnalyzerLookup::installed()->analyzerByName(moduleName);
}

QByteArray textOf(Vtl15Cps& document)
{
    Vtl15Csxps codec(&document, Vtl15IsxpsAnalyzerModels::installed(), nullptr);
    return codec.serialize();
}

// The settings text with the single periods' times left out: a document's periods start at the
// moment it is made, and the periods a model does not offer keep that time when a file is read.
QByteArray withoutPeriodTimes(const QByteArray& text)
{
    static const QRegularExpression times(QStringLiteral("(startDT|stopDT)=\"[^\"]*\""));
    return QString::fromUtf8(text).replace(times, QStringLiteral("\\1=\"\"")).toUtf8();
}

QByteArray resourceText(const QString& resource)
{
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Installs documents for one test function and the fixture's again when it ends.
struct InstalledDocuments
{
    InstalledDocuments(Vtl15IasSettingsDocuments* documents, Vtl15IasSettingsDocuments* fixture)
        : m_fixture(fixture)
    {
        Vtl15IasSettingsDocuments::setInstalled(documents);
    }
    ~InstalledDocuments() { Vtl15IasSettingsDocuments::setInstalled(m_fixture); }
    Vtl15IasSettingsDocuments* m_fixture;
};

} // namespace

class TstDefaultSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(installProgramModels(true));
        Vtl15IasSettingsDocuments::setInstalled(&m_documents);
        m_configuration.defaultNorm().setNormName(QStringLiteral("EN 50160 test norm"));
        Vtl15Ics::setProgramConfigurationSource(
            [this]() -> const Vtl15Cpc* { return &m_configuration; });
        Vtl15Ics::setUserDefaultsNotice([this] { ++m_notices; });
    }

    void cleanupTestCase()
    {
        Vtl15Ics::setProgramConfigurationSource(nullptr);
        Vtl15Ics::setUserDefaultsNotice(nullptr);
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
    }

    void init()
    {
        m_configuration.settingsDefault().clearPathItems();
        m_notices = 0;
    }

    void builtInResources_data()
    {
        QTest::addColumn<QString>("moduleName");
        QTest::addColumn<QString>("resource");
        // The model the resource was written for.
        QTest::addColumn<QString>("resourceModel");
        // Averaging codes: 7 is 10 s, 13 is 10 min.
        QTest::addColumn<int>("averaging");
        // Voltage events in percent of the nominal voltage: swell, dip, interruption.
        QTest::addColumn<double>("swell");
        QTest::addColumn<double>("dip");
        QTest::addColumn<double>("interruption");
        const QString r26 = QStringLiteral(":/settings/default_OQTR26.settings");
        QTest::newRow("R26") << "OQT-R26" << r26 << "OQT-R26" << 7 << 10.0 << -90.0 << -90.0;
        QTest::newRow("R26K shares the R26 defaults")
            << "OQT-R26K" << r26 << "OQT-R26" << 7 << 10.0 << -90.0 << -90.0;
        const char* const family[][2] = {
            {"OQT-R18", "OQT-R18"}, {"OQT-R35", "OQT-R35"}, {"OQT-R35B", "OQT-R35"},
            {"OQT-R43", "OQT-R43"}, {"OQT-R57", "OQT-R35"}, {"OQT-R64", "OQT-R64"},
            {"OQT-R69", "OQT-R69"}, {"OQT-R82", "OQT-R82"}, {"HQZ-R57", "OQT-R35"}};
        for (const auto& row : family) {
            const QString module = QString::fromLatin1(row[0]);
            QTest::newRow(row[0]) << module << defaultSettingsResource(module)
                                  << QString::fromLatin1(row[1]) << 13 << 10.0 << -10.0 << -95.0;
        }
    }

    void builtInResources()
    {
        QFETCH(QString, moduleName);
        QFETCH(QString, resource);
        QFETCH(QString, resourceModel);
        QFETCH(int, averaging);
        QFETCH(double, swell);
        QFETCH(double, dip);
        QFETCH(double, interruption);
        QVERIFY(modelOf(moduleName) != nullptr);
        QVERIFY(resource.endsWith(QStringLiteral("default_") + QString(resourceModel).remove('-')
                                  + QStringLiteral(".settings")));

        // A document that was never meant for another model.
        FakeSessionDocuments documents;
        const InstalledDocuments installed(&documents, &m_documents);
        Vtl15Cps& document = documents.documents[0];
        QCOMPARE(Vtl15Ics::loadDefaultSettingsInternal(resource), Status_Ok);
        // The file is in the writer's own form, so nothing in it is lost or changed on reading.
        QCOMPARE(withoutPeriodTimes(textOf(document)), withoutPeriodTimes(resourceText(resource)));
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
            const Vtl15CpsMeasurementPoint& point = document.measurementPoint(number);
            const Vtl15CpsGeneral& general = point.general();
            QCOMPARE(general.analyzer(), modelOf(resourceModel));
            QCOMPARE(general.nominalVoltage(true), 230.0);
            QCOMPARE(general.effectiveNominalFrequency(), 50.0);
            QCOMPARE(int(general.averagingTime(0)), averaging);
            // Minima and maxima over half a period.
            QCOMPARE(int(general.voltageAveragingTime()), 1);
            QCOMPARE(int(general.currentAveragingTime()), 1);
            QVERIFY(!general.isEn50160());
            const Vtl15CpsEvent& event = point.event();
            QCOMPARE(event.eventThreshold(MTVoltage, kSwell, MeasureChannel_L1N), swell);
            QCOMPARE(event.eventThreshold(MTVoltage, kDip, MeasureChannel_L1N), dip);
            QCOMPARE(event.eventThreshold(MTVoltage, kInterruption, MeasureChannel_L1N),
                     interruption);
            // The limits in volts: 230 V moved by the thresholds (253 V at +10 %, 207 V at
            // -10 %, 11.5 V at -95 %).
            QCOMPARE(event.eventThresholdInUnits(MTVoltage, kSwell, MeasureChannel_L1N, 0, false),
                     230.0 * (100.0 + swell) / 100.0);
            QCOMPARE(event.eventThresholdInUnits(MTVoltage, kDip, MeasureChannel_L1N, 0, false),
                     230.0 * (100.0 + dip) / 100.0);
            QCOMPARE(
                event.eventThresholdInUnits(MTVoltage, kInterruption, MeasureChannel_L1N, 0, false),
                230.0 * (100.0 + interruption) / 100.0);
        }

        const QDateTime before = QDateTime::currentDateTime();
        QCOMPARE(Vtl15Ics::loadDefaultSettings(resource, moduleName), Status_Ok);
        const QDateTime after = QDateTime::currentDateTime();
        const QList<Vtl15CmgMeasurementPointNumber> points = Vtl15CmgMeasurementPointNumber::all();
        for (int index = 0; index < points.size(); ++index) {
            const Vtl15CpsMeasurementPoint& point = document.measurementPoint(points.at(index));
            QCOMPARE(point.additional().pointName(), kPointNames.at(index));
            QCOMPARE(point.general().analyzer(), modelOf(moduleName));
            QCOMPARE(point.general().normName(), QStringLiteral("EN 50160 test norm"));
            const QDateTime start = point.periods().period(1).startDateTime().value();
            QVERIFY(start >= before.addSecs(-1) && start <= after.addSecs(1));
        }
        QCOMPARE(m_notices, 0);
    }

    // The sessions hand the shared routine their model's resource.
    void sessionsLoadTheirModelsDefaults()
    {
        Vtl15Cps& document = m_documents.documents[0];
        const auto pointName = [&document] {
            return document.measurementPoint(Vtl15CmgMeasurementPointNumber(0))
                .additional()
                .pointName();
        };
        std::unique_ptr<Vtl15Ics> sessions[] = {
            std::make_unique<Vtl15CcsR35Card>(QStringLiteral("OQT-R43")),
            std::make_unique<Vtl15CcsR35>(QStringLiteral("OQT-R64")),
            std::make_unique<Vtl15CcsR26>(QStringLiteral("OQT-R26"))};
        for (const std::unique_ptr<Vtl15Ics>& session : sessions) {
            document.measurementPoint(Vtl15CmgMeasurementPointNumber(0))
                .additional()
                .setPointName(QStringLiteral("edited"));
            session->loadDefaultSettings();
            QCOMPARE(pointName(), kPointNames.first());
            QCOMPARE(
                document.measurementPoint(Vtl15CmgMeasurementPointNumber(0)).general().analyzer(),
                modelOf(session->moduleName()));
        }
    }

    void userFile_data()
    {
        QTest::addColumn<QString>("itemType");
        QTest::addColumn<QString>("fileText");
        QTest::addColumn<bool>("usePath");
        QTest::addColumn<QString>("firstPointName");
        QTest::addColumn<int>("notices");
        QTest::newRow("loads: taken as it stands") << "OQT-R35"
                                                   << "mine" << true << "Mine" << 0;
        QTest::newRow("missing: the resource")
            << "OQT-R35" << QString() << true << kPointNames.first() << 1;
        QTest::newRow("refused by the codec: the resource")
            << "OQT-R35"
            << "not a settings file" << true << kPointNames.first() << 1;
        QTest::newRow("path not in use") << "OQT-R35"
                                         << "mine" << false << kPointNames.first() << 0;
        QTest::newRow("another model's file") << "OQT-R43"
                                              << "mine" << true << kPointNames.first() << 0;
    }

    void userFile()
    {
        QFETCH(QString, itemType);
        QFETCH(QString, fileText);
        QFETCH(bool, usePath);
        QFETCH(QString, firstPointName);
        QFETCH(int, notices);

        const QString path = m_folder.filePath(QStringLiteral("user.settings"));
        QFile::remove(path);
        if (!fileText.isNull()) {
            QByteArray text = fileText.toUtf8();
            if (fileText == QLatin1String("mine")) {
                // The user's own defaults: the R35 defaults with a point renamed.
                Vtl15Cps own;
                for (const Vtl15CmgMeasurementPointNumber& point :
                     Vtl15CmgMeasurementPointNumber::all())
                    own.measurementPoint(point).general().setAnalyzer(modelOf("OQT-R35"));
                own.measurementPoint(Vtl15CmgMeasurementPointNumber(0))
                    .additional()
                    .setPointName(QStringLiteral("Mine"));
                text = textOf(own);
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(text), qint64(text.size()));
        }
        m_configuration.settingsDefault().appendPathItem(
            Vtl15CpcSettingsPathItem(itemType, path, usePath));

        QCOMPARE(Vtl15Ics::loadDefaultSettings(defaultSettingsResource("OQT-R35"), "OQT-R35"),
                 Status_Ok);
        QCOMPARE(m_documents.documents[0]
                     .measurementPoint(Vtl15CmgMeasurementPointNumber(0))
                     .additional()
                     .pointName(),
                 firstPointName);
        QCOMPARE(m_notices, notices);
    }

    // Without the program's documents nothing is loaded.
    void withoutDocuments()
    {
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        QCOMPARE(Vtl15Ics::loadDefaultSettings(defaultSettingsResource("OQT-R35"), "OQT-R35"),
                 Status_NotReady);
        Vtl15IasSettingsDocuments::setInstalled(&m_documents);
    }

private:
    QTemporaryDir m_folder;
    FakeSessionDocuments m_documents;
    Vtl15Cpc m_configuration;
    int m_notices = 0;
};

QTEST_MAIN(TstDefaultSettings)
#include "tst_defaultsettings.moc"
