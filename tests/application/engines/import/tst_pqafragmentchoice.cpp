// The conversion chosen for an archive column from the records' data type: a copy for equal
// types, the rule of the measure type otherwise, no fragment for columns without bytes, and the
// two mismatches as statuses with their messages.

#include "PqaFragmentChoice.h"
#include "Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg.h"
#include "Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi.h"
#include "Vtl15CeimPQAFragmentCopy.h"
#include "Vtl15CeimPQAFragmentInt16Div100ToFloat.h"
#include "Vtl15CeimPQAFragmentStatus.h"
#include "Vtl15CeimPQAFragmentTimeSpan.h"
#include "Vtl15SmimR26TimeStamp.h"
#include "Vtl15SmimTimeStamp.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

// The fragment's class, as a short name.
QString kindOf(const Vtl15IeimPQAFragment* fragment)
{
    if (!fragment)
        return QStringLiteral("none");
    if (dynamic_cast<const Vtl15CeimPQAFragmentCopy*>(fragment))
        return QStringLiteral("copy");
    if (dynamic_cast<const Vtl15CeimPQAFragmentInt16Div100ToFloat*>(fragment))
        return QStringLiteral("hundredths");
    if (dynamic_cast<const Vtl15CeimPQAFragmentStatus*>(fragment))
        return QStringLiteral("status");
    if (dynamic_cast<const Vtl15CeimPQAFragmentTimeSpan<Vtl15SmimTimeStamp>*>(fragment))
        return QStringLiteral("span");
    if (dynamic_cast<const Vtl15CeimPQAFragmentTimeSpan<Vtl15SmimR26TimeStamp>*>(fragment))
        return QStringLiteral("span of the earlier form");
    if (dynamic_cast<const Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg*>(fragment))
        return QStringLiteral("15-minute mean");
    if (dynamic_cast<const Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi*>(fragment))
        return QStringLiteral("15-minute tangent");
    return QStringLiteral("other");
}

} // namespace

class TstPqaFragmentChoice : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

void TstPqaFragmentChoice::choice_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("equal types") << 5 << int(DataType_Float32) << int(DataType_Float32) << "copy"
                                 << "";
    QTest::newRow("copy of the value before")
        << 5 << int(DataType_Copy) << int(DataType_Float32) << "none"
        << "";
    QTest::newRow("calculated current THD")
        << 197 << int(DataType_THD_I_Calculated) << int(DataType_Invalid) << "none"
        << "";
    QTest::newRow("tangent in hundredths")
        << 11 << int(DataType_Float32) << int(DataType_Int16div100) << "hundredths"
        << "";
    QTest::newRow("span, later form")
        << 230 << int(DataType_Int32_Span) << int(DataType_TimeRangeV2) << "span"
        << "";
    QTest::newRow("span, earlier form") << 230 << int(DataType_Int32_Span)
                                        << int(DataType_TimeRangeV0) << "span of the earlier form"
                                        << "";
    QTest::newRow("16-bit status")
        << 231 << int(DataType_Int8_Status) << int(DataType_Int16_Status) << "status"
        << "";
    QTest::newRow("flicker status")
        << 254 << int(DataType_Int16_Status) << int(DataType_Int8_Status) << "status"
        << "";
    for (int m : {236, 237, 238})
        QTest::addRow("15-minute power %d", m)
            << m << int(DataType_Float32) << int(DataType_Float32x2) << "15-minute mean"
            << "";
    QTest::newRow("15-minute tangent")
        << 239 << int(DataType_Float32) << int(DataType_Int16x2) << "15-minute tangent"
        << "";
    QTest::newRow("rule, other type")
        << 230 << int(DataType_Int32_Span) << int(DataType_Int32) << "none"
        << "Invalid DataType";
    QTest::newRow("not held by the records")
        << 5 << int(DataType_Float32) << int(DataType_Invalid) << "none"
        << "Invalid MeasureType";
}

void TstPqaFragmentChoice::choice()
{
    QFETCH(int, measure);
    QFETCH(int, destination);
    QFETCH(int, source);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const Vtl15SmstColumnDescription column(Vtl15CmgValueType(quint8(measure), 0, 130, 0),
                                            Averaging_10min, 0, quint16(destination));
    const PqaSourceLookup lookup = [source](const Vtl15CmgValueType&, quint8) {
        return PqaSourceColumn{8, quint8(source)};
    };
    std::shared_ptr<Vtl15IeimPQAFragment> fragment;
    QString said;
    const Status status = choosePqaFragment(column, 12, lookup, &fragment, &said);
    QCOMPARE(kindOf(fragment.get()), kind);
    QCOMPARE(said, message);
    QCOMPARE(status, message.isEmpty() ? Status_Ok : Status_Analysis_DataError);
    if (fragment) {
        QCOMPARE(fragment->destinationOffset(), 12);
        QCOMPARE(fragment->sourceOffset(), 8);
    }
}

VTL_TEST_MAIN_CORE(TstPqaFragmentChoice)
#include "tst_pqafragmentchoice.moc"
