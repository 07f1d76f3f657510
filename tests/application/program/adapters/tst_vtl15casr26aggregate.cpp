#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"
#include "Vtl15CasR26Aggregate.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsGeneral.h"

using namespace Vtl15;

namespace {

using Point = Vtl15CmsR26MeasurementPoint;

constexpr int kMin = 128;
constexpr int kMax = 129;
constexpr int kAvg = 130;
constexpr int kInst = 131;

// The four choices of a measure as text: n minimum, x maximum, a average, i instantaneous.
// Read measures are compared as stored, since the power method hides one of each power pair.
QString sectionText(const Vtl15CpsAggregate& section, int measure, bool stored = false)
{
    const MeasureType code = MeasureType(measure);
    const auto checked = [&](int source) {
        return stored ? section.storedChecked(code, source)
                      : section.isCheckedForSource(code, source);
    };
    return QStringLiteral("%1%2%3%4")
        .arg(checked(kMin) ? "n" : "-", checked(kMax) ? "x" : "-", checked(kAvg) ? "a" : "-",
             checked(kInst) ? "i" : "-");
}

void setPattern(Vtl15CpsAggregate& section, int measure, int pattern)
{
    const MeasureType code = MeasureType(measure);
    section.setChecked(code, kMin, pattern & 1);
    section.setChecked(code, kMax, pattern & 2);
    section.setChecked(code, kAvg, pattern & 4);
    section.setChecked(code, kInst, pattern & 8);
}

} // namespace

class TstVtl15CasR26Aggregate : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;

    void prepare(Vtl15CpsGeneral& general)
    {
        m_analyzer.type = 2;
        general.setAnalyzer(&m_analyzer);
        general.setMainsType(3);
    }

private slots:
    // Every measure with a member of its own keeps its choices through the record; measures that
    // share a member come back with the choices of the measure it is written from.
    void roundTripKeepsChoices_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("qWriter");
        QTest::addColumn<int>("dWriter");
        QTest::newRow("Budeanu") << 0 << 6 << 8;
        QTest::newRow("IEEE 1459") << 1 << 128 << 129;
    }

    void roundTripKeepsChoices()
    {
        QFETCH(int, method);
        QFETCH(int, qWriter);
        QFETCH(int, dWriter);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setPassivePowerMethod(method);
        Vtl15CpsAggregate source(&general);
        QList<int> writers;
        for (int code = 0; code <= 28; ++code)
            writers << code;
        writers.replace(6, qWriter);
        writers.replace(8, dWriter);
        for (int index = 0; index < writers.size(); ++index)
            setPattern(source, writers.at(index), (index * 7 + 3) % 16);
        source.setChecked(MeasureType(234), kAvg, true);

        Point record;
        record.setPassivePowerCalculationMode(method);
        const Vtl15CasR26Aggregate converter;
        converter.write(record, source);

        Vtl15CpsAggregate target(&general);
        target.setChecked(MeasureType(234), kMin, true);
        converter.read(target, record);
        const QMap<int, QList<int>> shared{{qWriter, {6, 128}},
                                           {dWriter, {8, 129}},
                                           {12, {12, 240}},
                                           {13, {13, 241}},
                                           {25, {25, 245, 246, 247, 248}},
                                           {26, {26, 249, 250, 251, 252}}};
        for (int writer : writers) {
            const QList<int> readers = shared.value(writer, {writer});
            for (int reader : readers) {
                // The power method offers one measure of each power pair; the other keeps the
                // member's choices all the same.
                QVERIFY2(sectionText(target, reader, true) == sectionText(source, writer),
                         qPrintable(QStringLiteral("%1 from %2").arg(reader).arg(writer)));
            }
        }
        QCOMPARE(sectionText(target, 234, true), QStringLiteral("--a-"));
    }

    // Settings read from an analyzer under one power method and sent under the other keep the
    // analyzer's reactive and distortion statistics.
    void switchingThePowerMethodKeepsTheChoices_data()
    {
        QTest::addColumn<int>("readMethod");
        QTest::newRow("Budeanu, then IEEE 1459") << 0;
        QTest::newRow("IEEE 1459, then Budeanu") << 1;
    }

    void switchingThePowerMethodKeepsTheChoices()
    {
        QFETCH(int, readMethod);
        Point analyzer;
        analyzer.setPassivePowerCalculationMode(readMethod);
        Vtl15CmsR26MinMax q = analyzer.powerMinMax(Point::PowerType_Q);
        Vtl15CmsR26Group qGroup = q.group();
        qGroup.setAverages(Vtl15CmsR26Averages(true, false, true, false));
        q.setGroup(qGroup);
        analyzer.setPowerMinMax(Point::PowerType_Q, q);
        Vtl15CmsR26MinMax d = analyzer.powerMinMax(Point::PowerType_D);
        Vtl15CmsR26Group dGroup = d.group();
        dGroup.setAverages(Vtl15CmsR26Averages(false, true, true, true));
        d.setGroup(dGroup);
        analyzer.setPowerMinMax(Point::PowerType_D, d);

        Vtl15CpsGeneral general;
        prepare(general);
        general.setPassivePowerMethod(readMethod);
        Vtl15CpsAggregate section(&general);
        const Vtl15CasR26Aggregate converter;
        converter.read(section, analyzer);

        const int sendMethod = readMethod == 0 ? 1 : 0;
        general.setPassivePowerMethod(sendMethod);
        Point sent;
        sent.setPassivePowerCalculationMode(sendMethod);
        converter.write(sent, section);
        QCOMPARE(sent.powerMinMax(Point::PowerType_Q).group().averages(),
                 Vtl15CmsR26Averages(true, false, true, false));
        QCOMPARE(sent.powerMinMax(Point::PowerType_D).group().averages(),
                 Vtl15CmsR26Averages(false, true, true, true));
    }

    // Writing keeps the group's other fields (logging, oscillograms, threshold kind).
    void writeKeepsOtherGroupFields()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        setPattern(section, 0, 15);
        Point record;
        Vtl15CmsR26Voltage voltage = record.voltage();
        Vtl15CmsR26Group group = voltage.group();
        group.setLoggingEnabled(false);
        group.setValueType(true);
        voltage.setGroup(group);
        record.setVoltage(voltage);

        Vtl15CasR26Aggregate().write(record, section);
        const Vtl15CmsR26Group written = record.voltage().group();
        QCOMPARE(written.averages(), Vtl15CmsR26Averages(true, true, true, true));
        QVERIFY(!written.loggingEnabled());
        QVERIFY(written.valueType());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR26Aggregate)
#include "tst_vtl15casr26aggregate.moc"
