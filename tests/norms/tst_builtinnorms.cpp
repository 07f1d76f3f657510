// The built-in norm definitions: every file loads, carries its format version and belongs to a
// norm family, and the EN 50160 and IEEE 519 norms hold the published limits of their standards.

#include "VtlTest.h"

#include "NormData.h"
#include "NormFamilies.h"
#include "NormResources.h"
#include "NormSerializer.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>

using Norms::NormData;
using Norms::NormParameters;

namespace {

// Checks the norm files compiled into the program by loading them through the serializer and
// comparing them with fixed expectations. The helpers feed one another: the directory listing
// gives the names, a name gives the bytes, and the bytes give a NormData. A file that cannot be
// opened yields an empty array, so the failure surfaces in the parser or serializer that gets it.
// Qt Test runs initTestCase first, which registers the resources the other slots read, and calls
// each _data slot before the test of the same name to fill its rows.
QByteArray resourceBytes(const QString& fileName)
{
    QFile file(Norms::builtInNormPath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Starts from an empty norm, so what the tests see comes from the file and not from defaults. It
// returns the norm itself and has no way to report failure, hence the fatal stop.
NormData builtIn(const QString& fileName)
{
    NormData data = NormData::empty();
    if (Norms::NormSerializer(data).read(resourceBytes(fileName)) != Vtl15::Status_Ok)
        qFatal("built-in norm does not load: %s", qPrintable(fileName));
    return data;
}

// The catalogue lies in the same folder but is not a norm, so it is taken out. QDir lists by name
// unless told otherwise, and everyFileBelongsToOneFamily compares against that order.
QStringList builtInNormFiles()
{
    QStringList files = QDir(QStringLiteral(":/settings")).entryList({QStringLiteral("*.xml")});
    files.removeAll(QStringLiteral("norm_catalogue.xml"));
    return files;
}

} // namespace

class TstBuiltInNorms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileLoadsWithItsVersion();
    void everyFileBelongsToOneFamily();
    void familiesListTheFilesTheyName();
    void newNormHoldsTheLowVoltageDefault();
    void en50160LowVoltage_data();
    void en50160LowVoltage();
    void en50160LowVoltageHarmonics_data();
    void en50160LowVoltageHarmonics();
    void ieee519VoltageDistortion_data();
    void ieee519VoltageDistortion();
};

void TstBuiltInNorms::initTestCase()
{
    Norms::registerNormResources();
}

void TstBuiltInNorms::everyFileLoadsWithItsVersion()
{
    const QStringList files = builtInNormFiles();
    // This count has to move with the family sizes in familiesListTheFilesTheyName:
    // 4+4+4+1+2+4+1+4+4+4 = 32.
    QCOMPARE(files.size(), 32);
    // The catalogue joins only this version check, as it cannot be loaded as a norm below. The
    // version is compared as text on the root element, so "1.0" would fail.
    for (const QString& file : files + QStringList{QStringLiteral("norm_catalogue.xml")}) {
        QXmlStreamReader reader(resourceBytes(file));
        QVERIFY2(reader.readNextStartElement(), qPrintable(file));
        QVERIFY2(reader.attributes().value(QStringLiteral("version")) == QLatin1String("1"),
                 qPrintable(file));
    }
    for (const QString& file : files) {
        NormData data = NormData::empty();
        QVERIFY2(Norms::NormSerializer(data).read(resourceBytes(file)) == Vtl15::Status_Ok,
                 qPrintable(file));
        QVERIFY2(data.revision() >= 1, qPrintable(file));
        // What the program writes reads back the same.
        NormData again = NormData::empty();
        // Writes the loaded norm and reads the text into a second, empty norm; a value the
        // serializer forgets to write would leave the two unequal.
        QCOMPARE(Norms::NormSerializer(again).read(Norms::NormSerializer(data).write()),
                 Vtl15::Status_Ok);
        QVERIFY2(again == data, qPrintable(file));
    }
}

void TstBuiltInNorms::everyFileBelongsToOneFamily()
{
    QStringList familyFiles;
    for (const int family : Vtl15::normFamilies())
        familyFiles << Vtl15::normFilesOfFamily(family);
    // A set drops repeats, so equal sizes mean that no file is named twice, be it in one family or
    // in two.
    QCOMPARE(familyFiles.size(), QSet<QString>(familyFiles.begin(), familyFiles.end()).size());
    QStringList sorted = familyFiles;
    sorted.sort();
    // Equality in both directions: a file without a family and a family naming a file that does
    // not exist both fail here.
    QCOMPARE(sorted, builtInNormFiles());
}

void TstBuiltInNorms::familiesListTheFilesTheyName()
{
    // The ids have to run from 0 without gaps, because the size check below uses the family id as
    // its list index.
    QCOMPARE(Vtl15::normFamilies(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // List comparison includes the order, so the sequence low, medium, high, extra high voltage is
    // part of what is checked.
    QCOMPARE(Vtl15::normFilesOfFamily(Vtl15::NormFamily_En50160Default),
             (QStringList{"en50160_lv_default.xml", "en50160_mv_default.xml",
                          "en50160_hv_default.xml", "en50160_ehv_default.xml"}));
    QCOMPARE(Vtl15::normFilesOfFamily(Vtl15::NormFamily_En50160Poland).first(),
             QStringLiteral("en50160_lv_pl.xml"));
    QCOMPARE(Vtl15::normFilesOfFamily(Vtl15::NormFamily_Microinstallations),
             QStringList{"microinstallations_50kW.xml"});
    QCOMPARE(Vtl15::normFilesOfFamily(Vtl15::NormFamily_Chile).first(),
             QStringLiteral("cl_lv_mhd.xml"));
    QCOMPARE(Vtl15::normFilesOfFamily(Vtl15::NormFamily_Nec22087),
             QStringList{"nec22087_default.xml"});
    const QList<int> sizes = {4, 4, 4, 1, 2, 4, 1, 4, 4, 4};
    for (const int family : Vtl15::normFamilies())
        QCOMPARE(Vtl15::normFilesOfFamily(family).size(), sizes.at(family));
    // The expected warning must be announced before the call. Qt Test fails the test if the
    // message does not come, so this checks the text as well as the empty answer.
    QTest::ignoreMessage(QtWarningMsg, "invalid norm family: 10");
    QVERIFY(Vtl15::normFilesOfFamily(10).isEmpty());
    QCOMPARE(Vtl15::normFamilyOfFile(QStringLiteral("ieee519_mv.xml")), 9);
    // An unknown file name gives -1, which cannot be mistaken for family 0.
    QCOMPARE(Vtl15::normFamilyOfFile(QStringLiteral("none.xml")), -1);
}

void TstBuiltInNorms::newNormHoldsTheLowVoltageDefault()
{
    // The defaults a new NormData is built with and the default norm file are two copies of the
    // same values; changing one without the other fails here.
    QVERIFY(NormData() == builtIn(Norms::defaultNormFileName()));
}

// NaN in the minus column marks a limit with only an upper side, and 100 percent marks a check
// without a time interval; the test skips the matching comparison for each.
void TstBuiltInNorms::en50160LowVoltage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("plus");
    QTest::addColumn<double>("minus");
    QTest::addColumn<double>("percent");

    const double always = 100;
    for (const QString file : {"en50160_lv_default.xml", "en50160_lv_pl.xml"}) {
        const QByteArray name = file.toLatin1();
        QTest::newRow(name + " frequency 1 %")
            << file << int(NormParameters::FrequencyPartial) << 1.0 << -1.0 << 99.5;
        QTest::newRow(name + " frequency +4/-6 %")
            << file << int(NormParameters::FrequencyWeek) << 4.0 << -6.0 << always;
        QTest::newRow(name + " voltage 10 %")
            << file << int(NormParameters::VoltagePartial) << 10.0 << -10.0 << 95.0;
        QTest::newRow(name + " plt 1")
            << file << int(NormParameters::PltPartial) << 1.0 << qQNaN() << 95.0;
        QTest::newRow(name + " unbalance 2 %")
            << file << int(NormParameters::UnbalanceNegativePartial) << 2.0 << qQNaN() << 95.0;
        QTest::newRow(name + " thd 8 %")
            << file << int(NormParameters::VoltageTHDPartial) << 8.0 << qQNaN() << 95.0;
    }
}

void TstBuiltInNorms::en50160LowVoltage()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(double, plus);
    QFETCH(double, minus);
    QFETCH(double, percent);

    const NormData data = builtIn(file);
    // A limit counts only if its parameter is switched on, so availability is checked ahead of the
    // numbers.
    QVERIFY(data.availability().isAvailable(NormParameters::Type(type)));
    // The second argument is the sign: 0 asks for the upper limit, 1 for the lower. For the weekly
    // frequency row these are 4 and -6.
    QCOMPARE(data.tolerances().tolerance(type, 0), plus);
    if (!qIsNaN(minus))
        QCOMPARE(data.tolerances().tolerance(type, 1), minus);
    // A check that holds at all times has no time interval.
    if (percent < 100)
        QCOMPARE(data.timeIntervals().requiredPercentage(type), percent);
}

void TstBuiltInNorms::en50160LowVoltageHarmonics_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("limit");

    const QMap<int, double> limits = {
        {5, 6},    {7, 5},    {11, 3.5}, {13, 3},   {17, 2},   {19, 1.5}, {23, 1.5}, {25, 1.5},
        {3, 5},    {9, 1.5},  {15, 0.5}, {21, 0.5}, {2, 2},    {4, 1},    {6, 0.5},  {8, 0.5},
        {10, 0.5}, {12, 0.5}, {14, 0.5}, {16, 0.5}, {18, 0.5}, {20, 0.5}, {22, 0.5}, {24, 0.5}};
    // A QMap keeps one value per key, so a repeated order in the list above would shrink it below
    // the 24 orders from 2 to 25.
    QCOMPARE(limits.size(), 24);
    for (const QString file : {"en50160_lv_default.xml", "en50160_lv_pl.xml"}) {
        // Each file gets 24 rows, tagged like "en50160_lv_default.xml h5", so a failure names both
        // file and order.
        for (auto it = limits.constBegin(); it != limits.constEnd(); ++it)
            QTest::newRow(qPrintable(QStringLiteral("%1 h%2").arg(file).arg(it.key())))
                << file << it.key() << it.value();
    }
}

void TstBuiltInNorms::en50160LowVoltageHarmonics()
{
    QFETCH(QString, file);
    QFETCH(int, order);
    QFETCH(double, limit);
    const NormData data = builtIn(file);
    // The highest order must match the table, which ends at 25.
    QCOMPARE(data.tolerances().maxHarmonicOrder(), 25);
    QCOMPARE(data.tolerances().harmonicLimit(order, NormParameters::HarmonicsPartial), limit);
    QCOMPARE(data.timeIntervals().requiredPercentage(NormParameters::HarmonicsPartial), 95.0);
}

// The two flags exclude each other: the file for above 161 kV does not also count as above 69 kV.
void TstBuiltInNorms::ieee519VoltageDistortion_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("individual");
    QTest::addColumn<double>("thd");
    QTest::addColumn<bool>("above69kV");
    QTest::addColumn<bool>("above161kV");

    QTest::newRow("up to 1 kV") << "ieee519_lv.xml" << 5.0 << 8.0 << false << false;
    QTest::newRow("1-69 kV") << "ieee519_mv.xml" << 3.0 << 5.0 << false << false;
    QTest::newRow("69-161 kV") << "ieee519_hv_69kV_161kV.xml" << 1.5 << 2.5 << true << false;
    QTest::newRow("above 161 kV") << "ieee519_hv_161kV.xml" << 1.0 << 1.5 << false << true;
}

void TstBuiltInNorms::ieee519VoltageDistortion()
{
    QFETCH(QString, file);
    QFETCH(double, individual);
    QFETCH(double, thd);
    QFETCH(bool, above69kV);
    QFETCH(bool, above161kV);

    const NormData data = builtIn(file);
    QVERIFY(data.isIEEE519());
    QCOMPARE(data.isIEEE519_69kV_161kV(), above69kV);
    QCOMPARE(data.isIEEE519Above161kV(), above161kV);
    QCOMPARE(data.tolerances().maxHarmonicOrder(), 50);
    // One individual limit holds for all 49 orders from 2 to 50, so a single wrong entry in the
    // file is found. Order 1 is the fundamental and has no limit to check.
    for (int order = 2; order <= 50; ++order)
        QCOMPARE(data.tolerances().harmonicLimit(order, NormParameters::HarmonicsPartial),
                 individual);
    QCOMPARE(data.tolerances().tolerance(NormParameters::VoltageTHDPartial, 0), thd);
    QCOMPARE(data.timeIntervals().requiredPercentage(NormParameters::HarmonicsPartial), 95.0);
}

VTL_TEST_MAIN_CORE(TstBuiltInNorms)
#include "tst_builtinnorms.moc"
