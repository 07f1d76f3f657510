#include "GroupMaxTime.h"
#include "GroupsV7_Entire.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CmsR35Groups.h"
#include "Vtl15CssR35msGroups_Entire.h"
#include "Vtl15CssR35v2msGroups_Entire.h"
#include "Vtl15CssR35v3msGroups_Entire.h"
#include "Vtl15CssR35v6msGroups_Entire.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;

namespace {

std::unique_ptr<Vtl15CssR35msGroups_Entire> listCodec(int layout, Vtl15CmsR35Groups* groups)
{
    switch (layout) {
    case 1: return std::make_unique<Vtl15CssR35msGroups_Entire>(groups);
    case 2: return std::make_unique<Vtl15CssR35v2msGroups_Entire>(groups);
    case 3: return std::make_unique<Vtl15CssR35v3msGroups_Entire>(groups);
    case 6: return std::make_unique<Vtl15CssR35v6msGroups_Entire>(groups);
    default: return std::make_unique<Vtl::GroupsV7_Entire>(groups);
    }
}

// A list that every layout can write: the RVC values have a wire form.
void makeWritable(Vtl15CmsR35Groups& groups)
{
    auto* rvc = groups.groupAs<Vtl15CmsR35GroupRVC>(Vtl15CmsR35Consts::GroupId_37_RVC);
    rvc->setFirstValue(1.5f);
    rvc->setSecondValue(-2.25f);
}

// Marks a group with a parameter word of its own so that its place in the image can be found.
void mark(Vtl15CmsR35Groups& groups, int id, quint8 thresholdBase)
{
    Vtl15CmsR35ParameterConfig config;
    config.setRegisterMaximum(true); // 0x0040
    config.setMeasurementBase(thresholdBase);
    groups.group(id)->setParameterConfig(config);
}

} // namespace

class TstR35GroupLists : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("count");
        // id and offset of one marked group in the image
        QTest::addColumn<int>("markedId");
        QTest::addColumn<int>("markedOffset");
        QTest::newRow("layout 1") << 1 << 1042 << 33 << 15 << 162;
        QTest::newRow("layout 2") << 2 << 1092 << 37 << 38 << 1082;
        QTest::newRow("layout 3") << 3 << 1332 << 37 << 31 << 738;
        QTest::newRow("layout 6") << 6 << 1572 << 47 << 22 << 684;
        QTest::newRow("layout 7") << 7 << 1586 << 49 << 50 << 1580;
    }

    // Each layout writes its size with the groups at their offsets, reads the image back into a
    // fresh list and writes the same bytes again.
    void layouts()
    {
        QFETCH(int, layout);
        QFETCH(int, size);
        QFETCH(int, count);
        QFETCH(int, markedId);
        QFETCH(int, markedOffset);

        Vtl15CmsR35Groups groups;
        makeWritable(groups);
        mark(groups, markedId, 1);
        groups.groupAs<Vtl15CmsR35GroupVoltage>(0)->setExtraThreshold(3.0f);
        groups.groupAs<Vtl15CmsR35GroupHarmonics>(16)->setThresholds(
            Vtl15CmsR35HarmonicsThresholds(QVector<float>(49, 0.25f)));
        groups.groupAs<Vtl::GroupMaxTime>(49)->setTime(0x1234);
        QCOMPARE(listCodec(layout, &groups)->groupIdentifiers().size(), count);

        QByteArray image("old content");
        QCOMPARE(listCodec(layout, &groups)->serialize(image), Status_Ok);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.mid(markedOffset, 2).toHex(), QByteArray("4001"));
        QCOMPARE(image.mid(14, 4).toHex(), QByteArray("00004040")); // voltage extra threshold

        Vtl15CmsR35Groups read;
        auto* dc = read.groupAs<Vtl15CmsR35GroupMax>(Vtl15CmsR35Consts::GroupId_20_DC_Voltage);
        dc->setValue(9.0f);
        auto* ms1 = read.groupAs<Vtl15CmsR35GroupControlSignal>(35);
        ms1->setRegistrationTime(77);
        QCOMPARE(listCodec(layout, &read)->deserialize(image), Status_Ok);
        QByteArray again;
        makeWritable(read); // layouts 1 to 3 do not carry the RVC group
        QCOMPARE(listCodec(layout, &read)->serialize(again), Status_Ok);
        QCOMPARE(again.toHex(), image.toHex());
        QCOMPARE(read.group(markedId)->parameterConfig().measurementBase(), quint8(1));
        QCOMPARE(read.groupAs<Vtl15CmsR35GroupHarmonics>(16)->thresholds().values(),
                 QVector<float>(49, 0.25f));
        // Groups a layout leaves out keep their values.
        if (layout >= 6)
            QCOMPARE(dc->value(), 9.0f);
        else
            QVERIFY(qIsNaN(dc->value()));
        QCOMPARE(ms1->registrationTime(), quint16(layout == 1 ? 77 : 0));
        QCOMPARE(read.groupAs<Vtl::GroupMaxTime>(49)->time(), layout == 7 ? 0x1234 : 0);
    }

    void wrongLengths_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("size");
        for (const auto& row : QList<QPair<int, int>>{{1, 1041},
                                                      {1, 1043},
                                                      {2, 1042},
                                                      {2, 1093},
                                                      {3, 1331},
                                                      {6, 1573},
                                                      {7, 1585},
                                                      {7, 1572},
                                                      {7, 0}})
            QTest::newRow(qPrintable(QString("layout %1, %2 bytes").arg(row.first).arg(row.second)))
                << row.first << row.second;
    }

    // A list of the wrong length is refused before any group is read.
    void wrongLengths()
    {
        QFETCH(int, layout);
        QFETCH(int, size);
        Vtl15CmsR35Groups groups;
        QCOMPARE(listCodec(layout, &groups)->deserialize(QByteArray(size, '\x01')),
                 Status_SizeInvalid);
        // (Unset RVC values never compare equal, so the lists are compared through their images.)
        Vtl15CmsR35Groups fresh;
        QByteArray expected;
        QByteArray actual;
        QCOMPARE(Vtl15CssR35v3msGroups_Entire(&fresh).serialize(expected), Status_Ok);
        QCOMPARE(Vtl15CssR35v3msGroups_Entire(&groups).serialize(actual), Status_Ok);
        QCOMPARE(actual, expected);
    }

    void failingGroup()
    {
        // An unset RVC value has no wire form: layout 6 refuses the list and writes nothing.
        Vtl15CmsR35Groups groups;
        QByteArray out("x");
        QCOMPARE(Vtl15CssR35v6msGroups_Entire(&groups).serialize(out), Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray("x"));
        // Layout 3 does not carry that group and writes the list.
        QCOMPARE(Vtl15CssR35v3msGroups_Entire(&groups).serialize(out), Status_Ok);

        // A transients code without a table row stops the read there; earlier groups keep the
        // values read, later ones are untouched.
        makeWritable(groups);
        mark(groups, 0, 0);
        mark(groups, 38, 0);
        QByteArray image;
        QCOMPARE(Vtl15CssR35v2msGroups_Entire(&groups).serialize(image), Status_Ok);
        const int transientsOffset = 1092 - 10 - 16;
        image[transientsOffset + 2] = char(9);
        Vtl15CmsR35Groups read;
        QCOMPARE(Vtl15CssR35v2msGroups_Entire(&read).deserialize(image), Status_ArgumentInvalid);
        QVERIFY(read.group(0)->parameterConfig().registerMaximum());
        QVERIFY(!read.group(38)->parameterConfig().registerMaximum());
    }
};

VTL_TEST_MAIN_CORE(TstR35GroupLists)
#include "tst_r35grouplists.moc"
