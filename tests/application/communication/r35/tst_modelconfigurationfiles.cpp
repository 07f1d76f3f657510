/*
 * Checks which binary point layouts the configuration file class of each model accepts. Each row
 * builds one measurement point, serializes it with the writer of the chosen layout and hands the
 * bytes to the model's class through deserializePoint. An accepted body must give back the same
 * point index, while a refused one must fail with a warning. The rows share no state, so they can
 * run in any order.
 */
#include "PQCFrameInterpreter.h"
#include "Vtl15CefHQZR57ConfigurationFile.h"
#include "Vtl15CefR35ConfigurationFile.h"
#include "Vtl15CefR43ConfigurationFile.h"
#include "Vtl15CefR57ConfigurationFile.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssHQZR57msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"
#include "Vtl15CssR57msMeasurementPoint_Entire.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>

#include <memory>

using namespace Vtl15;

namespace {

// Selects the writer in bodyOf(). It travels through the data table as an int and is cast back in
// layouts().
enum Layout {
    Layout_Frame = 0,
    Layout_Second = 1,
    Layout_HQZR57 = 2,
    Layout_R57 = 3
};

// A point every layout can write, with the given point index.
Vtl15CmsR35MeasurementPoint writablePoint(int index)
{
    using Config = OqtMeterRecordingConfiguration;
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(index));
    Config config;
    config.setNominalVoltage(230.0f);
    config.setMainsType(Mains_WyeN);
    config.setAveragingTime(Config::ValueKind_General, Averaging_10min);
    config.setAveragingTime(Config::ValueKind_Voltage, Averaging_200ms);
    config.setAveragingTime(Config::ValueKind_Current, Averaging_200ms);
    // Fills the four registration intervals with different times, from 1 January to 1 February
    // 2024 for the first up to 4 January to 4 February for the fourth.
    for (quint8 n = 1; n <= 4; ++n) {
        Vtl15CmtDateTime start;
        start.setDateTime(2024, 1, n, 0, 0, 0);
        Vtl15CmtDateTime stop;
        stop.setDateTime(2024, 2, n, 0, 0, 0);
        config.setRegistrationInterval(static_cast<Vtl15CmgR35Consts::RegIntervalNumber>(n),
                                       Vtl15CmsTimeInterval(start, stop));
    }
    // The group is reached through a pointer into config, so its values are set before config is
    // handed to the point.
    auto* rvc = config.groups().groupAs<Vtl15CmsR35GroupRVC>(Vtl15CmsR35Consts::GroupId_37_RVC);
    rvc->setFirstValue(1.5f);
    rvc->setSecondValue(-2.25f);
    point.setPointConfiguration(config);
    return point;
}

// An empty array stands for failure. The status starts as undefined, so a layout value outside the
// enum ends there too, and a half-written body is never returned.
QByteArray bodyOf(Layout layout, Vtl15CmsR35MeasurementPoint& point)
{
    QByteArray body;
    Status status = Status_Undefined;
    switch (layout) {
    case Layout_Frame: status = Vtl::PQCFrameInterpreter(&point).serialize(body); break;
    case Layout_Second:
        status = Vtl15CssR35v2msMeasurementPoint_Entire(&point).serialize(body);
        break;
    case Layout_HQZR57:
        status = Vtl15CssHQZR57msMeasurementPoint_Entire(&point).serialize(body);
        break;
    case Layout_R57: status = Vtl15CssR57msMeasurementPoint_Entire(&point).serialize(body); break;
    }
    return status == Status_Ok ? body : QByteArray();
}

// A name without a branch falls through to the R35 class. A row for a further model needs its own
// branch here, or it would quietly test the R35 reader.
std::unique_ptr<Vtl15CefR35ConfigurationFile> fileOf(const QString& model)
{
    if (model == QLatin1String("R43"))
        return std::make_unique<Vtl15CefR43ConfigurationFile>();
    if (model == QLatin1String("HQZ-R57"))
        return std::make_unique<Vtl15CefHQZR57ConfigurationFile>();
    if (model == QLatin1String("R57"))
        return std::make_unique<Vtl15CefR57ConfigurationFile>();
    return std::make_unique<Vtl15CefR35ConfigurationFile>();
}

} // namespace

// Which point layout each model's card file is read in: the R43 line only in the second layout,
// the R57 and the HQZ-R57 only in their own, never as a recording-configuration frame; the R35
// the frame.
class TstModelConfigurationFiles : public QObject
{
    Q_OBJECT

private slots:
    // The frame layout is offered to all four models and only the R35 may take it. The other three
    // rows show that each remaining model does read its own layout, so its refusal of the frame is
    // not a general failure.
    void layouts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("read");
        QTest::newRow("R43, second layout") << "R43" << int(Layout_Second) << true;
        QTest::newRow("R43, frame") << "R43" << int(Layout_Frame) << false;
        QTest::newRow("HQZ-R57, own layout") << "HQZ-R57" << int(Layout_HQZR57) << true;
        QTest::newRow("HQZ-R57, frame") << "HQZ-R57" << int(Layout_Frame) << false;
        QTest::newRow("R57, own layout") << "R57" << int(Layout_R57) << true;
        QTest::newRow("R57, frame") << "R57" << int(Layout_Frame) << false;
        QTest::newRow("R35, frame") << "R35" << int(Layout_Frame) << true;
    }

    void layouts()
    {
        QFETCH(QString, model);
        QFETCH(int, layout);
        QFETCH(bool, read);
        // "HQZ-R57" contains "R57" as well, so both of these models get point index 0, while the
        // R43 and the R35 get 2.
        Vtl15CmsR35MeasurementPoint stored = writablePoint(model.contains("R57") ? 0 : 2);
        const QByteArray body = bodyOf(Layout(layout), stored);
        // Without this check a failed writer would hand over an empty body, and the rows that
        // expect a refusal would pass for the wrong reason.
        QVERIFY(!body.isEmpty());

        Vtl15CmsR35MeasurementPoint record;
        if (!read)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^unable to deserialize measurement point:"));
        const Status status = fileOf(model)->deserializePoint(record, body);
        // Only success or failure is compared, so the exact error status of a refusal is left
        // open.
        QCOMPARE(status == Status_Ok, read);
        if (read)
            QCOMPARE(record.pointNumber().index(), stored.pointNumber().index());
    }
};

VTL_TEST_MAIN_CORE(TstModelConfigurationFiles)
#include "tst_modelconfigurationfiles.moc"
