// Two small services the catalogue keeps for its neighbours: the live value-type registry and the
// norm settings error over the points of a model's card.

#include "VtlTest.h"

#include "ModelModules.h"
#include "NormPointsMessage.h"
#include "Vtl15CmgLiveValueTypeRegistry.h"

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15IenNormDocuments.h"

using namespace Vtl15;

namespace {

using Entry = Vtl15CmgLiveValueTypeRegistry::Entry;

Entry entryOf(quint8 measure, quint8 channel, qint32 unit)
{
    return Entry::create(Vtl15CmgValueType(measure, channel, 130), Averaging(4), unit);
}

// Every point of both sources records to a norm whose file is missing.
class MissingNorms final : public Vtl15IenNormDocuments
{
public:
    QString normName(int, const Vtl15CmgMeasurementPointNumber&) const override { return {}; }
    void setNormName(int source, const Vtl15CmgMeasurementPointNumber& point,
                     const QString&) override
    {
        if (source == 0)
            renamed << point.index() + 1;
    }
    bool isEn50160Enabled(int, const Vtl15CmgMeasurementPointNumber&) const override
    {
        return true;
    }
    bool normFileFlag(int, const Vtl15CmgMeasurementPointNumber&) const override { return true; }
    void setNormFileFlag(int, const Vtl15CmgMeasurementPointNumber&, bool) override { }

    QList<int> renamed;
};

Vtl15CmgAnalyzerUnit unitOf(const QString& module)
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(module, QStringLiteral("PA0001"), QString(""),
                                         QStringLiteral("1.50"), module, QString(),
                                         Vtl15Imd::Medium_Usb),
                                QVariant(QStringLiteral("000")));
}

} // namespace

class TstLiveValuesAndNormPoints : public QObject
{
    Q_OBJECT

private slots:
    void registryLookups();
    void registryReplacesInPlace();
    void normPoints_data();
    void normPoints();
};

void TstLiveValuesAndNormPoints::registryLookups()
{
    Vtl15CmgLiveValueTypeRegistry registry;
    QCOMPARE(registry.setValueType(QStringLiteral("phasor"), Entry()), 0);
    QCOMPARE(registry.setValueType(QStringLiteral("phasor"), entryOf(1, 10, 2)), 1);
    // Other value types only: nothing.
    QVERIFY(registry.valueTypeFor(QStringLiteral("phasor"), *entryOf(0, 10, 2), false).isNull());
    QVERIFY(registry.valueTypeFor(QStringLiteral("other"), *entryOf(1, 10, 2), false).isNull());
    QVERIFY(registry.valueTypeFor(*entryOf(1, 10, 2), false).isNull());

    // The copy is rebuilt for the point; the stored entry stays.
    const Entry calculated =
        registry.valueTypeFor(QStringLiteral("phasor"), *entryOf(1, 10, 2), true);
    QVERIFY(!calculated.isNull());
    QVERIFY(calculated->valueType().calculated());
    const Entry measured =
        registry.valueTypeFor(QStringLiteral("phasor"), *entryOf(1, 10, 2), false);
    QVERIFY(!measured->valueType().calculated());
}

void TstLiveValuesAndNormPoints::registryReplacesInPlace()
{
    Vtl15CmgLiveValueTypeRegistry registry;
    registry.setValueType(QString(), entryOf(0, 1, 2));
    registry.setValueType(QString(), entryOf(1, 1, 2));
    registry.setValueType(QString(), entryOf(4, 1, 2));
    const Entry replacement = entryOf(1, 1, 2);
    QCOMPARE(registry.setValueType(QString(), replacement), 1);
    QCOMPARE(registry.count(QString()), 3);
    QVERIFY(!registry.valueTypeFor(*entryOf(4, 1, 2), false).isNull());
}

void TstLiveValuesAndNormPoints::normPoints_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("R18 holds one point") << "OQT-R18" << QStringList{"1", "1"};
    QTest::newRow("R35 holds four") << "OQT-R35" << QStringList{"1", "1", "2", "3", "4"};
    QTest::newRow("no module") << "unknown" << QStringList{"1"};
}

void TstLiveValuesAndNormPoints::normPoints()
{
    QFETCH(QString, module);
    QFETCH(QStringList, arguments);
    installProgramModels(false);
    MissingNorms documents;
    int shownId = -1;
    QStringList shown;
    if (module == "unknown")
        QTest::ignoreMessage(QtWarningMsg, "Measurement point list is empty");
    showMeasurementPointsMessage(unitOf(module), 1, documents, QStringLiteral("default.xml"),
                                 [&](int id, const QStringList& values) {
                                     shownId = id;
                                     shown = values;
                                 });
    QCOMPARE(shownId, int(Message_NormSettingsMissing));
    QCOMPARE(shown, arguments);
    QCOMPARE(documents.renamed.size(), arguments.size() - 1);
}

QTEST_GUILESS_MAIN(TstLiveValuesAndNormPoints)
#include "tst_livevaluesandnormpoints.moc"
