// ctest-labels: gui
// The measurement point page over the presenter's documents of an R35-family and an R26-family
// model: every list shows the document's value among the codes the model offers, a user edit is
// stored at once and the reload stores nothing, the analyzer's and the recording's settings are
// shown read-only, the current limit follows the probes, the transformer takes over the nominal
// voltage and the transients threshold, and the schedule shows the point's share of the card.
#include "EstimatedRecordingTimeWidget.h"
#include "ModelModules.h"
#include "TimePeriodsSettingsController.h"
#include "TransducerWidget.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDateTimeInterval.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgLineEdit.h"
#include "Vtl15CwgMinimumCurrent.h"
#include "Vtl15CwvPoint.h"
#include "Vtl15IpsRecordingCapabilities.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <cmath>

using namespace Vtl15;

namespace {

// Both names go unchanged into setModel(), which looks them up with analyzerByName(), so they must
// match the catalogue's spelling exactly.
const char kR35[] = "OQT-R35";
const char kR26[] = "OQT-R26";

// The six list controls and the code each shows of the current point.
struct ListRow
{
    // The object name for findChild() and a plain function pointer, so a lambda in the table may
    // not capture anything; the point to read arrives as the argument.
    const char* name;
    int (*value)(const Vtl15CpsMeasurementPoint& point);
};

// Each getter ends in an int, because the item data of the lists is read with toInt() and QCOMPARE
// wants the same type on both sides. The averaging time has an index; the list shows the one at 0.
const ListRow kLists[] = {
    {"MainsSystem", [](const Vtl15CpsMeasurementPoint& p) { return int(p.general().mainsType()); }},
    {"Trigger", [](const Vtl15CpsMeasurementPoint& p) { return int(p.additional().startMode()); }},
    {"MainsNominalUn",
     [](const Vtl15CpsMeasurementPoint& p) { return p.general().nominalVoltageCode(); }},
    {"ClampsType", [](const Vtl15CpsMeasurementPoint& p) { return int(p.general().clampsType()); }},
    {"AveragingTime",
     [](const Vtl15CpsMeasurementPoint& p) { return int(p.general().averagingTime(0)); }},
    {"MainsNominalFn",
     [](const Vtl15CpsMeasurementPoint& p) { return int(p.general().nominalFrequencyCode()); }},
};

// Source 0 is the local settings, 1 the analyzer, 2 the recording. The documents live in the
// presenter's singleton and outlast a test, so a change made here stays until init() or a later
// test overwrites it.
Vtl15Cps& documentOf(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source);
}

// Resolved anew on each call through the document's current point number. init() sets that number
// to 0, so the references the tests keep all mean this point unless the number is changed.
Vtl15CpsMeasurementPoint& pointOf(int source)
{
    return documentOf(source).currentMeasurementPoint();
}

// The position in the result equals the item's index in the box, which choose() relies on when it
// turns a code back into an index.
QList<int> itemCodes(const QComboBox* box)
{
    QList<int> codes;
    for (int i = 0; i < box->count(); ++i)
        codes << box->itemData(i, Qt::UserRole).toInt();
    return codes;
}

// What the user does: picks the item that carries the code.
bool choose(Vtl15CwgComboBox* box, int code)
{
    // indexOf() gives -1 for a code the list does not offer. The function then returns false and
    // leaves the box alone, so the QVERIFY around the call fails at the choice itself and not at a
    // later comparison.
    const int index = itemCodes(box).indexOf(code);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // signal is sent by hand. It goes out even if the item was already the current one, as with a
    // real click.
    emit box->activated(index);
    return true;
}

} // namespace

// QtTest runs the private slots in the order of their declaration, and a slot with a _data partner
// once per row. init() runs before every row as well, so each row starts from the same model,
// point number, triggering and switched-off transducers; other values in the shared documents may
// carry over from earlier tests.
class TstVtl15CwvPoint : public QObject
{
    Q_OBJECT

    template <typename T>
    static T* child(QWidget& page, const char* name)
    {
        // The search covers all levels below the page and checks the type too: an object of that
        // name but another class counts as not found. Derived classes match, so a project widget
        // can be fetched through its Qt base class.
        T* found = page.findChild<T*>(QLatin1String(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }
    static void setModel(int source, const char* name)
    {
        // The analyzer is set at every measurement point and not only at the current one, so the
        // model does not depend on which point is selected.
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
            documentOf(source).measurementPoint(number).general().setAnalyzer(
                Vtl15CmgModelCatalogue::instance().analyzerByName(QLatin1String(name)));
    }

    // A model and settings of the source on which the user may choose how the N current is
    // found: a mains system with neutral, probes and the N current on.
    static void offerNCurrentCalculation(int source)
    {
        // Tries the installed models in turn and leaves the source on the first one that offers
        // the calculation. If none does, the last model tried stays set, so the callers check the
        // availability themselves. The reference stays in use over all rounds because setModel()
        // changes the analyzer within the same point.
        Vtl15CpsGeneral& general = pointOf(source).general();
        for (const QString& name : Vtl15CmgModelCatalogue::instance().installedModels()) {
            setModel(source, name.toLatin1().constData());
            general.setNominalFrequency(0);
            general.setMainsType(3);
            // The offered probes are asked for again in each round, after the model has been set.
            // Codes 0 and 16 do not count as chosen probes, 16 being the automatic detection: an
            // offer of 0, 16, 4 would select 4.
            for (quint8 code : pointOf(source).choice().clampsTypes()) {
                if (code != 0 && code != 16) {
                    general.setClampsType(code);
                    break;
                }
            }
            // The N current is switched on last, after mains system and probes, and only then is
            // the availability asked, since all of these settings together decide it.
            general.setNCurrentEnabled(true);
            if (general.isNCurrentCalculationAvailable())
                return;
        }
    }

private slots:
    // The catalogue has to be filled before init() looks up a model. If this check fails, QtTest
    // runs none of the tests.
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    void init()
    {
        // All three sources are reset, not just the local one, because
        // otherSourcesAreShownReadOnly() changes the model and settings of the others as well.
        for (int source = 0; source < 3; ++source) {
            setModel(source, kR35);
            // Must come before pointOf() below, which follows the current number; otherwise the
            // reset would hit whatever point an earlier test had left selected.
            documentOf(source).setCurrentMeasurementPointNumber(Vtl15CmgMeasurementPointNumber(0));
            Vtl15CpsGeneral& general = pointOf(source).general();
            // A voltage transducer left on would lock the list of nominal voltages and reduce it
            // to a single entry, which would upset the tests that read or change the lists.
            general.voltageTransducer().setChecked(false);
            general.currentTransducer().setChecked(false);
            // Any mode other than 3 would do to keep the schedule closed; with 1 the tests that
            // need the schedule must switch it on themselves.
            pointOf(source).additional().setStartMode(1);
        }
    }

    void formTexts()
    {
        // No refresh() here: the texts and states below are those the page has right after
        // construction, before any document is shown. That is why the probes' maximum still reads
        // 0.
        Vtl15CwvPoint page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvPoint"));
        const QPair<const char*, const char*> groups[] = {
            {"groupBox", "Configuration name"},
            {"groupBox_8", "Events detection hysteresis"},
            {"groupBox_4", "Mains nominal values"},
            {"groupBox_7", "Triggering and averaging"},
            {"groupBox_3", "Additional measurements"},
            {"groupBox_2", "Mains system"},
            {"clampsGroupBox", "Probes type"},
            {"groupBox_MinimumCurrent", "Current limit"},
            {"groupVotageTransducer", "Voltage transducers"},
            {"groupCurrentTransducer", "Current transducers"},
            {"ScheduleLoggingBox", "Scheduled logging"},
        };
        // Several of these groups are project widgets with a class of their own. The lookup as
        // QGroupBox finds them too, and the title is all that matters here.
        for (const auto& group : groups)
            QCOMPARE(child<QGroupBox>(page, group.first)->title(), QLatin1String(group.second));
        const QPair<const char*, const char*> texts[] = {
            {"label_18", "%"},
            {"label_4_5", "Voltage Un"},
            {"label_4_6", "V"},
            {"label_4_7", "Frequency fn"},
            {"label_4_8", "Hz"},
            {"label_2", "Averaging period:"},
            {"label_7_2", "Triggering:"},
            {"labelClampsMax", "0"},
        };
        for (const auto& text : texts)
            QCOMPARE(child<QLabel>(page, text.first)->text(), QLatin1String(text.second));
        // The name "label" is searched below the probes group only, so a label of the same name
        // elsewhere on the page cannot be picked up by mistake.
        QCOMPARE(child<QGroupBox>(page, "clampsGroupBox")
                     ->findChild<QLabel*>(QStringLiteral("label"))
                     ->text(),
                 QStringLiteral("max = "));
        QCOMPARE(child<Vtl15CwgCheckBox>(page, "checkBox_currentN")->text(),
                 QStringLiteral("N-conductor current"));
        QCOMPARE(child<Vtl15CwgCheckBox>(page, "checkBox_voltageNPE")->text(),
                 QStringLiteral("N-PE voltage"));
        QCOMPARE(child<QRadioButton>(page, "radioButton_current_measured")->text(),
                 QStringLiteral("Measured"));
        QCOMPARE(child<QRadioButton>(page, "radioButton_current_calculated")->text(),
                 QStringLiteral("Calculated"));
        QVERIFY(child<QRadioButton>(page, "radioButton_current_measured")->isChecked());
        QCOMPARE(child<Vtl15CwgLineEdit>(page, "PointName")->maxLength(), 256);
        QCOMPARE(child<Vtl15CwgDoubleSpinBox>(page, "MeasurmentHisteresis")->decimals(), 1);
        QCOMPARE(child<Vtl15CwgComboBox>(page, "AveragingTime")->maxVisibleItems(), 99);
        QCOMPARE(child<Vtl15CwgComboBox>(page, "MainsSystem")->iconSize(), QSize(16, 16));
        QVERIFY(!child<QGroupBox>(page, "ScheduleLoggingBox")->isEnabled());
        auto* voltage = child<Vtl::TransducerWidget>(page, "groupVotageTransducer");
        // Checked although init() has switched the transducer off in the document, because nothing
        // has been loaded into the page yet.
        QVERIFY(voltage->isCheckable() && voltage->isChecked());
        QCOMPARE(voltage->unit(), QStringLiteral("V"));
        QCOMPARE(child<Vtl::TransducerWidget>(page, "groupCurrentTransducer")->unit(),
                 QStringLiteral("A"));
    }

    void listsShowTheDocumentAmongTheOfferedCodes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("R35") << QString::fromLatin1(kR35);
        QTest::newRow("R26") << QString::fromLatin1(kR26);
    }

    void listsShowTheDocumentAmongTheOfferedCodes()
    {
        QFETCH(QString, model);
        // init() has already set the R35 for every row, so the R26 row needs its own call, and it
        // must come before refresh() reads the document.
        setModel(0, model.toLatin1().constData());
        Vtl15CwvPoint page;
        page.refresh();
        const Vtl15CpsMeasurementPoint& point = pointOf(0);
        for (const ListRow& row : kLists) {
            auto* box = child<Vtl15CwgComboBox>(page, row.name);
            QVERIFY2(box->count() > 0, row.name);
            // Without this check an empty selection could pass: currentData() of index -1 is an
            // invalid value whose toInt() is 0, and 0 is a possible code in the document.
            QVERIFY2(box->currentIndex() >= 0, row.name);
            QCOMPARE(box->currentData(Qt::UserRole).toInt(), row.value(point));
        }
        // Compares the whole list, so a missing, additional or reordered probe type fails as well.
        // The model's codes are quint8 and are copied into ints to match itemCodes().
        QCOMPARE(itemCodes(child<Vtl15CwgComboBox>(page, "ClampsType")), [&point] {
            QList<int> codes;
            for (quint8 code : point.choice().clampsTypes())
                codes << code;
            return codes;
        }());
        QCOMPARE(child<Vtl15CwgComboBox>(page, "MainsNominalFn")->itemText(0),
                 QStringLiteral("50"));
        QCOMPARE(child<Vtl15CwgComboBox>(page, "MainsNominalFn")->itemText(1),
                 QStringLiteral("60"));

        auto* hysteresis = child<Vtl15CwgDoubleSpinBox>(page, "MeasurmentHisteresis");
        QCOMPARE(hysteresis->minimum(), 0.0);
        QCOMPARE(hysteresis->maximum(), 10.0);
        QCOMPARE(hysteresis->singleStep(), 0.5);
        QCOMPARE(hysteresis->value(), point.additional().hysteresis());
        auto* limit = child<Vtl15CwgMinimumCurrent>(page, "groupBox_MinimumCurrent");
        QCOMPARE(limit->minimum(), 0.0);
        // The limit is a percentage of the probes' nominal current, so the range ends at half a
        // percent; with steps of 0.01 that makes 50 steps.
        QCOMPARE(limit->maximum(), 0.5);
        QCOMPARE(limit->spinBox()->singleStep(), 0.01);
        QCOMPARE(limit->unitLabel()->text(), QStringLiteral("%"));

        // The options the model may not have are offered only where it has them.
        const Vtl15CpsGeneral& general = point.general();
        // The expected state is taken from the document and not written down per model, so the
        // same lines hold for both rows whatever options the models have.
        QCOMPARE(child<Vtl15CwgCheckBox>(page, "checkBox_voltageNPE")->isEnabled(),
                 general.isNpeVoltageAvailable());
        QCOMPARE(child<Vtl15CwgCheckBox>(page, "checkBox_currentN")->isEnabled(),
                 general.isNCurrentAvailable());
        QCOMPARE(child<QRadioButton>(page, "radioButton_current_calculated")->isEnabled(),
                 general.isNCurrentCalculationAvailable());
        QCOMPARE(limit->isEnabled(), general.minimumCurrent().isAvailable());
        QCOMPARE(child<Vtl::TransducerWidget>(page, "groupVotageTransducer")->isEnabled(),
                 general.voltageTransducer().isAvailable());
        QCOMPARE(child<QLineEdit>(page, "PointName")->text(), point.additional().pointName());
        // A page left blocked after refresh() would show everything correctly but emit nothing
        // from then on.
        QVERIFY(!page.signalsBlocked());
    }

    void userEditsAreStoredAtOnce()
    {
        Vtl15CwvPoint page;
        page.refresh();
        Vtl15CpsMeasurementPoint& point = pointOf(0);

        // Triggering by schedule opens the schedule.
        auto* trigger = child<Vtl15CwgComboBox>(page, "Trigger");
        // Code 3 is the scheduled triggering; init() has left the mode at 1, so the schedule
        // opening below is the effect of this choice.
        QVERIFY(choose(trigger, 3));
        QCOMPARE(int(point.additional().startMode()), 3);
        QVERIFY(child<QGroupBox>(page, "ScheduleLoggingBox")->isEnabled());
        QCOMPARE(trigger->currentText(), QStringLiteral("Scheduled"));

        auto* name = child<Vtl15CwgLineEdit>(page, "PointName");
        name->setText(QStringLiteral("Feeder 7"));
        // QLineEdit emits editingFinished() when the user presses Enter or leaves the field, not
        // after setText(), so the test sends it.
        emit name->editingFinished();
        QCOMPARE(point.additional().pointName(), QStringLiteral("Feeder 7"));

        // No extra signal is needed here: a spin box reports a changed value also when code sets
        // it.
        child<Vtl15CwgDoubleSpinBox>(page, "MeasurmentHisteresis")->setValue(2.5);
        QCOMPARE(point.additional().hysteresis(), 2.5);

        QVERIFY(choose(child<Vtl15CwgComboBox>(page, "MainsNominalFn"), 1));
        QCOMPARE(int(point.general().nominalFrequencyCode()), 1);

        auto* npe = child<Vtl15CwgCheckBox>(page, "checkBox_voltageNPE");
        // click() does nothing on a disabled button, so the option is tried only where the model
        // offers it.
        if (npe->isEnabled()) {
            const bool before = point.general().isNpeVoltageEnabled();
            npe->click();
            QCOMPARE(point.general().isNpeVoltageEnabled(), !before);
        }

        // Changes model and probes behind the page's back, so the page must be refreshed before
        // its buttons reflect the new availability.
        offerNCurrentCalculation(0);
        page.refresh();
        auto* calculated = child<QRadioButton>(page, "radioButton_current_calculated");
        QVERIFY(calculated->isEnabled());
        // Clicks whichever button is not chosen at the moment. A click on the chosen one would
        // change nothing, and the comparison with the opposite value would fail.
        const bool wasCalculated = point.general().isNCurrentCalculationEnabled();
        (wasCalculated ? child<QRadioButton>(page, "radioButton_current_measured") : calculated)
            ->click();
        QCOMPARE(point.general().isNCurrentCalculationEnabled(), !wasCalculated);

        // The reload shows the document and changes nothing of it.
        QSignalSpy changes(&documentOf(0), &Vtl15Ipg::signalDataChanged);
        page.refresh();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(name->text(), QStringLiteral("Feeder 7"));
        point.additional().setStartMode(1);
    }

    // An analyzer keeps no transducer values and no current limit while they are off (NaN):
    // storing the page for another edit sends them back so, until the user enters them.
    void valuesTheAnalyzerHoldsNoneOfStayUnset()
    {
        Vtl15CpsGeneral& general = pointOf(0).general();
        // Both transducers are handled through their common base class. The casts give the braced
        // list a single element type, which the loop needs.
        for (Vtl15IpsTransducer* transducer :
             {static_cast<Vtl15IpsTransducer*>(&general.voltageTransducer()),
              static_cast<Vtl15IpsTransducer*>(&general.currentTransducer())}) {
            transducer->setPrimary(qQNaN());
            transducer->setSecondary(qQNaN());
        }
        // The limit is kept per probe type, so the code in force has to be named when it is
        // written here and when it is read back below.
        const quint8 probes = general.clampsType();
        general.minimumCurrent().setValue(probes, qQNaN());
        Vtl15CwvPoint page;
        page.refresh();

        // The edit touches neither transducers nor limit, but it makes the page store itself. The
        // numbers the boxes show in place of the missing values must not reach the document.
        child<Vtl15CwgDoubleSpinBox>(page, "MeasurmentHisteresis")->setValue(2.5);
        QCOMPARE(pointOf(0).additional().hysteresis(), 2.5);
        QVERIFY(std::isnan(general.voltageTransducer().primary()));
        QVERIFY(std::isnan(general.voltageTransducer().secondary()));
        QVERIFY(std::isnan(general.currentTransducer().primary()));
        QVERIFY(std::isnan(general.minimumCurrent().value(probes)));

        // An entered value is stored; a transducer switched on takes what it shows.
        auto* current = child<Vtl::TransducerWidget>(page, "groupCurrentTransducer");
        // Adding 1 to whatever the box shows guarantees a change and so a signal. Only the primary
        // value is entered, and the secondary one has to stay unset: the two are stored
        // independently.
        current->primaryBox()->setValue(current->primaryBox()->value() + 1.0);
        QCOMPARE(general.currentTransducer().primary(), current->values().first);
        QVERIFY(std::isnan(general.currentTransducer().secondary()));
        auto* voltage = child<Vtl::TransducerWidget>(page, "groupVotageTransducer");
        voltage->setChecked(true);
        // Reports the switch to the page by hand. Unlike the single entry above, switching on
        // stores both shown values, primary first and secondary second.
        emit voltage->valueChanged();
        QVERIFY(general.voltageTransducer().isChecked());
        QCOMPARE(general.voltageTransducer().primary(), voltage->values().first);
        QCOMPARE(general.voltageTransducer().secondary(), voltage->values().second);
    }

    void otherSourcesAreShownReadOnly_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("editable");
        // The numbers serve twice: as index of the presenter's document and, cast to SourceType,
        // as argument of setEditable().
        QTest::newRow("local") << 0 << true;
        QTest::newRow("analyzer") << 1 << false;
        QTest::newRow("recording") << 2 << false;
    }

    void otherSourcesAreShownReadOnly()
    {
        QFETCH(int, source);
        QFETCH(bool, editable);
        // Puts the source on a model that has the calculation, so that buttons found disabled at
        // the end can only be due to the read-only source and not to the model.
        offerNCurrentCalculation(source);
        QVERIFY(pointOf(source).general().isNCurrentCalculationAvailable());
        // Each source gets a name of its own, such as "source 1" for the analyzer, which proves
        // later that the page shows this document and not another one.
        pointOf(source).additional().setPointName(QStringLiteral("source %1").arg(source));
        Vtl15CwvPoint page;
        // Goes before refresh(), because it also determines which source's document the page then
        // shows.
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.refresh();
        for (const ListRow& row : kLists)
            QCOMPARE(child<Vtl15CwgComboBox>(page, row.name)->isInteractive(), editable);
        QCOMPARE(child<Vtl15CwgDoubleSpinBox>(page, "MeasurmentHisteresis")->isReadOnly(),
                 !editable);
        QCOMPARE(child<QLineEdit>(page, "PointName")->isReadOnly(), !editable);
        QCOMPARE(child<QLineEdit>(page, "PointName")->text(),
                 QStringLiteral("source %1").arg(source));
        QCOMPARE(child<Vtl15CwgCheckBox>(page, "checkBox_currentN")->isInteractive(), editable);
        QCOMPARE(child<Vtl15CwgCheckBox>(page, "checkBox_voltageNPE")->isInteractive(), editable);
        QCOMPARE(
            child<Vtl15CwgMinimumCurrent>(page, "groupBox_MinimumCurrent")->spinBox()->isReadOnly(),
            !editable);
        QCOMPARE(
            child<Vtl::TransducerWidget>(page, "groupVotageTransducer")->primaryBox()->isReadOnly(),
            !editable);
        // The calculation choice stays closed on read-only settings even where it exists.
        QCOMPARE(child<QRadioButton>(page, "radioButton_current_measured")->isEnabled(), editable);
        QCOMPARE(child<QRadioButton>(page, "radioButton_current_calculated")->isEnabled(),
                 editable);
    }

    void changedProbesSwitchTheCurrentLimitOn()
    {
        Vtl15CpsGeneral& general = pointOf(0).general();
        // The reference outlives the change of models in the loop below: setModel() replaces the
        // analyzer inside the point, and the availability is asked again through the same object.
        Vtl15CpsMinimumCurrent& minimum = general.minimumCurrent();
        // A model with a current limit, with probes chosen.
        for (const QString& name : Vtl15CmgModelCatalogue::instance().installedModels()) {
            setModel(0, name.toLatin1().constData());
            const QList<quint8> clamps = pointOf(0).choice().clampsTypes();
            for (quint8 code : clamps) {
                if (code != 0 && code != 16) {
                    general.setClampsType(code);
                    break;
                }
            }
            if (minimum.isAvailable())
                break;
        }
        // The loop also ends when no model qualified, so the result is checked before the page is
        // built on it.
        QVERIFY(minimum.isAvailable());
        Vtl15CwvPoint page;
        page.refresh();
        auto* clamps = child<Vtl15CwgComboBox>(page, "ClampsType");
        auto* limit = child<Vtl15CwgMinimumCurrent>(page, "groupBox_MinimumCurrent");
        const QList<int> codes = itemCodes(clamps);
        // Looks for probes that are concrete, differ from the current ones and have no limit
        // stored. The last condition matters: only with NaN can the 0.0 shown later come from the
        // range's minimum and not from an old value. The last match wins, and -1 remains if there
        // is none.
        int other = -1;
        for (int code : codes) {
            if (code != 0 && code != 16 && code != int(general.clampsType())
                && std::isnan(minimum.value(quint8(code))))
                other = code;
        }
        QVERIFY(other > 0);
        // The limit is switched off in the document and loaded again, so that finding it on after
        // the choice below is the effect of the new probes alone.
        minimum.setChecked(false);
        page.refresh();
        QVERIFY(!limit->isChecked());

        QVERIFY(choose(clamps, other));
        QCOMPARE(int(general.clampsType()), other);
        QVERIFY(minimum.isChecked());
        // No limit stored for these probes: the range's minimum shows, and is stored.
        QCOMPARE(limit->value(), 0.0);
        QCOMPARE(minimum.value(quint8(other)), 0.0);

        // The same probes again: the group's state counts.
        limit->setChecked(false);
        QVERIFY(!minimum.isChecked());

        // The limit in amperes: the percentage of the probes' nominal current.
        limit->setChecked(true);
        limit->spinBox()->setValue(0.4);
        QCOMPARE(minimum.value(quint8(other)), 0.4);
        const double nominal = general.clampsNominalCurrent(quint8(other));
        const QString info = limit->infoLabel()->text();
        QVERIFY2(info.startsWith(QLatin1Char('[')) && info.endsWith(QStringLiteral("A]")),
                 qPrintable(info));
        // Cuts off the leading bracket and the two characters "A]" at the end: "[12.0A]" has 7
        // characters, and mid(1, 4) leaves "12.0". The number is parsed with the default locale.
        const double shown = QLocale().toDouble(info.mid(1, info.size() - 3));
        // The tolerance of half an ampere allows for the rounding in the text. With 3000 A probes,
        // 0.4 % is 12 A.
        QVERIFY2(std::fabs(shown - 0.4 / 100.0 * nominal) <= 0.5, qPrintable(info));
        QVERIFY(child<QLabel>(page, "labelClampsMax")->text().endsWith(QLatin1Char(']')));
    }

    // The limit in amperes shows every step of the percentage (0.01 %) of the probes' nominal
    // current: small probes get more decimals, and a limit of a few milliamperes never reads 0.
    void limitInAmperesShowsEveryStep_data()
    {
        QTest::addColumn<int>("probes");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("text");
        // One step is 0.01 % of 10 A, that is 0.001 A, so three decimals are needed and 0.05 A
        // reads 0.050.
        QTest::newRow("K-34, 10 A, 0.5 %") << 4 << 0.5 << "[0.050A]";
        QTest::newRow("K-45, 100 A, 0.01 %") << 5 << 0.01 << "[0.01A]";
        QTest::newRow("K-12, 1000 A, 0.05 %") << 2 << 0.05 << "[0.5A]";
        // One step is 0.3 A here, for which one decimal is enough; 0.4 % of 3000 A is 12 A and
        // keeps its zero.
        QTest::newRow("V-16, 3000 A, 0.4 %") << 1 << 0.4 << "[12.0A]";
    }

    void limitInAmperesShowsEveryStep()
    {
        QFETCH(int, probes);
        QFETCH(double, percent);
        QFETCH(QString, text);
        Vtl15CpsGeneral& general = pointOf(0).general();
        // The row's probes must be among those of the R35 that init() has set. The second check
        // confirms that the document really holds the code, since the expected text depends on it.
        QVERIFY(pointOf(0).choice().clampsTypes().contains(quint8(probes)));
        general.setClampsType(quint8(probes));
        QCOMPARE(int(general.clampsType()), probes);
        general.minimumCurrent().setValue(quint8(probes), percent);
        Vtl15CwvPoint page;
        page.refresh();
        QCOMPARE(
            child<Vtl15CwgMinimumCurrent>(page, "groupBox_MinimumCurrent")->infoLabel()->text(),
            text);
    }

    void toolTipsOnlyForAutomaticProbes()
    {
        Vtl15CwvPoint page;
        page.refresh();
        auto* clamps = child<Vtl15CwgComboBox>(page, "ClampsType");
        auto* group = child<QGroupBox>(page, "clampsGroupBox");
        auto* limit = child<Vtl15CwgMinimumCurrent>(page, "groupBox_MinimumCurrent");
        QVERIFY(itemCodes(clamps).contains(16));
        QVERIFY(choose(clamps, 16));
        QVERIFY(!group->toolTip().isEmpty());
        // The lines are separated by line breaks with none after the last, so counting the parts
        // below gives the number of lines without an empty one. Both tips must have equally many.
        QVERIFY(!group->toolTip().endsWith(QLatin1Char('\n')));
        QVERIFY(group->toolTip().contains(QStringLiteral(" max = ")));
        QCOMPARE(group->toolTip().split(QLatin1Char('\n')).size(),
                 limit->toolTip().split(QLatin1Char('\n')).size());
        // Switches to the first offered code that is not the automatic detection and leaves the
        // loop. One change is enough to show that both tips are cleared again.
        for (int code : itemCodes(clamps)) {
            if (code == 16)
                continue;
            QVERIFY(choose(clamps, code));
            QVERIFY(group->toolTip().isEmpty());
            QVERIFY(limit->toolTip().isEmpty());
            break;
        }
    }

    // Under automatic probe detection the tips list every probe's rated current and its share at
    // the chosen percentage in the language chosen in the program: V-16 rates 3000 A, and 0.5 %
    // of the 10 A of the K-34 is 0.05 A.
    void toolTipNumbersFollowTheChosenLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("rated");
        QTest::addColumn<QString>("share");
        // German groups thousands with a period and writes a decimal comma, British English the
        // other way round. The leading space in the share keeps it from matching the end of a
        // longer number such as 10,05.
        QTest::newRow("German") << int(QLocale::German) << int(QLocale::Germany)
                                << QStringLiteral(" max = 3.000 [A]") << QStringLiteral(" 0,05[A]");
        QTest::newRow("British") << int(QLocale::English) << int(QLocale::UnitedKingdom)
                                 << QStringLiteral(" max = 3,000 [A]")
                                 << QStringLiteral(" 0.05[A]");
    }
    void toolTipNumbersFollowTheChosenLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, country);
        QFETCH(QString, rated);
        QFETCH(QString, share);
        // A default-constructed QLocale holds the current default, which is kept here to be put
        // back after the tips have been read.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Language(language), QLocale::Country(country)));
        Vtl15CpsGeneral& general = pointOf(0).general();
        general.setClampsType(quint8(16));
        general.minimumCurrent().setValue(quint8(16), 0.5);
        Vtl15CwvPoint page;
        page.refresh();
        // The results are only collected here and checked after the locale has been restored. A
        // failing QVERIFY returns from the function at once and would leave the foreign locale set
        // for the tests that follow.
        const bool chosen = general.clampsType() == 16;
        const QString ratedTip = child<QGroupBox>(page, "clampsGroupBox")->toolTip();
        const QString shareTip =
            child<Vtl15CwgMinimumCurrent>(page, "groupBox_MinimumCurrent")->toolTip();
        QLocale::setDefault(before);
        QVERIFY(chosen);
        QVERIFY2(ratedTip.contains(rated), qPrintable(ratedTip));
        QVERIFY2(shareTip.contains(share), qPrintable(shareTip));
    }

    void storeShortensTheMinMaxPeriods()
    {
        Vtl15CpsGeneral& general = pointOf(0).general();
        Vtl15CwvPoint page;
        page.refresh();
        auto* averaging = child<Vtl15CwgComboBox>(page, "AveragingTime");
        // Takes the last offered code from 2 to 6. It has to be above 1, because the min/max
        // periods are expected to drop to 1 and would otherwise have nothing to be shortened from.
        int main = -1;
        for (int code : itemCodes(averaging)) {
            if (code > 1 && code <= 6)
                main = code;
        }
        QVERIFY(main > 1);
        general.setAveragingTime(quint8(main));
        general.setVoltageAveragingTime(quint8(main));
        general.setCurrentAveragingTime(quint8(main));
        // The periods were set in the document directly, so the page must load them before it
        // stores; only storeAndRefresh() is to shorten them.
        page.refresh();
        page.storeAndRefresh();
        QCOMPARE(int(general.voltageAveragingCode()), 1);
        QCOMPARE(int(general.currentAveragingCode()), 1);
    }

    void voltageTransformerTakesOverTheNominalVoltage()
    {
        Vtl15CpsMeasurementPoint& point = pointOf(0);
        Vtl15CpsGeneral& general = point.general();
        QVERIFY(general.voltageTransducer().isAvailable());
        // Remembered to show at the end that the transformer replaces the displayed voltage only,
        // while the code in the document stays.
        const int nominal = general.nominalVoltageCode();
        general.voltageTransducer().setChecked(true);
        // Starts with a ratio of 100 / 100 = 1, so the entry of 15000 below changes both the
        // primary value and the ratio.
        general.voltageTransducer().setPrimary(100);
        general.voltageTransducer().setSecondary(100);
        Vtl15CwvPoint page;
        page.refresh();
        auto* transducer = child<Vtl::TransducerWidget>(page, "groupVotageTransducer");
        // The ratio is computed: the user enters primary and secondary.
        transducer->primaryBox()->setValue(15000);
        QCOMPARE(general.voltageTransducer().primary(), 15000.0);
        QCOMPARE(general.voltageTransducer().secondary(), 100.0);
        // The transients threshold is 150 times the ratio: 15000 / 100 gives 150, and 150 times
        // 150 is 22500.
        QCOMPARE(point.event().eventThreshold(35, 2, 254), 150.0 * 150.0);
        auto* un = child<Vtl15CwgComboBox>(page, "MainsNominalUn");
        // While the transformer is on, the list is locked and shrinks to one entry, the primary
        // voltage with two decimals in the default locale, for example 15,000.00 with English
        // separators.
        QVERIFY(!un->isEnabled());
        QCOMPARE(un->count(), 1);
        QCOMPARE(un->itemText(0), QLocale().toString(15000.0, 'f', 2));
        QCOMPARE(general.nominalVoltageCode(), nominal);
        general.voltageTransducer().setChecked(false);
    }

    // The transients threshold follows a transformer ratio the user sets; one read with the
    // settings (an analyzer's own) stays as it is when the user edits something else.
    void transientsThresholdKeptUntilTheTransformerChanges()
    {
        Vtl15CpsMeasurementPoint& point = pointOf(0);
        Vtl15CpsGeneral& general = point.general();
        QVERIFY(general.voltageTransducer().isAvailable());
        general.voltageTransducer().setChecked(true);
        general.voltageTransducer().setPrimary(15000);
        general.voltageTransducer().setSecondary(100);
        // Deliberately not the 22500 that the ratio of 150 would give, so any recalculation while
        // loading or storing shows up.
        point.event().setEventThreshold(35, 2, 254, 7000.0);
        QCOMPARE(point.event().eventThreshold(35, 2, 254), 7000.0);
        Vtl15CwvPoint page;
        page.refresh();
        auto* name = child<QLineEdit>(page, "PointName");
        name->setText(QStringLiteral("feeder"));
        // Stores the page with an unrelated edit; the transformer values go along unchanged and
        // must not trigger the recalculation.
        emit name->editingFinished();
        QCOMPARE(point.additional().pointName(), QStringLiteral("feeder"));
        QCOMPARE(point.event().eventThreshold(35, 2, 254), 7000.0);

        // The ratio falls from 150 to 15000 / 150 = 100, so the threshold becomes 150 times 100,
        // or 15000.
        child<Vtl::TransducerWidget>(page, "groupVotageTransducer")->secondaryBox()->setValue(150);
        QCOMPARE(point.event().eventThreshold(35, 2, 254), 150.0 * 100.0);
        general.voltageTransducer().setChecked(false);
    }

    void scheduleShowsTheShareOfTheCard()
    {
        Vtl15Cps& settings = documentOf(0);
        // Size and triggering are set before refresh(), because the estimate and the state of the
        // schedule are read from the document at that time.
        settings.memory().setDiskSize(1024);
        pointOf(0).additional().setStartMode(3);
        Vtl15CwvPoint page;
        page.refresh();
        auto* dateTime = child<Vtl15CwgDateTimeInterval>(page, "dateTime");
        const Vtl15IpsRecordingCapabilities* model =
            pointOf(0).general().analyzerRecordingCapabilities();
        // Checked first because the loop below dereferences the pointer.
        QVERIFY(model);
        // Period numbers start at 1 and include kPeriodCount. Each one must be selectable exactly
        // when the model lists it.
        for (int period = 1; period <= Vtl15CwgDateTimeInterval::kPeriodCount; ++period)
            QCOMPARE(dateTime->isPeriodEnabled(period), model->periodNumbers().contains(period));

        // The same estimate as the schedule alone shows with the point's usage and share.
        Vtl15CwgDateTimeInterval alone;
        alone.populate(pointOf(0).periods(),
                       Vtl::EstimatedRecordingTimeWidget::memoryUsage(0, settings),
                       Vtl::TimePeriodsSettingsController::availableBytes(settings));
        QCOMPARE(dateTime->memoryLabel()->text(), alone.memoryLabel()->text());
        // Two empty labels would pass the comparison above as well; this makes sure that an
        // estimate is really shown.
        QVERIFY2(dateTime->memoryLabel()->text().endsWith(QStringLiteral("MB)")),
                 qPrintable(dateTime->memoryLabel()->text()));
        QVERIFY(child<QGroupBox>(page, "ScheduleLoggingBox")->isEnabled());
        pointOf(0).additional().setStartMode(1);
    }

    void currentLimitPrecision_data()
    {
        QTest::addColumn<double>("nominal");
        QTest::addColumn<double>("reference");
        QTest::addColumn<int>("precision");
        // The decimals that show one ten-thousandth of the nominal current.
        QTest::newRow("1000 A") << 1000.0 << 10000.0 << 1;
        // 5 A / 10000 is 0.0005 A, whose first non-zero digit is the fourth decimal. For 0.5 A it
        // moves on to the fifth.
        QTest::newRow("5 A") << 5.0 << 10000.0 << 4;
        QTest::newRow("0.5 A") << 0.5 << 10000.0 << 5;
        QTest::newRow("zero current") << 0.0 << 10000.0 << 0;
        // 20000 A / 10000 is 2 A, a whole number of amperes or more, so no decimals are needed.
        // The rows below have no usable quotient and must give 0 as well.
        QTest::newRow("above the reference") << 20000.0 << 10000.0 << 0;
        QTest::newRow("negative") << -5.0 << 10000.0 << 0;
        QTest::newRow("no reference") << 5.0 << 0.0 << 0;
        QTest::newRow("NaN") << std::nan("") << 10000.0 << 0;
    }

    void currentLimitPrecision()
    {
        QFETCH(double, nominal);
        QFETCH(double, reference);
        QFETCH(int, precision);
        Vtl15CwvPoint page;
        // Called on a page that has not loaded a document: the result has to follow from the two
        // arguments.
        QCOMPARE(page.currentLimitPrecision(nominal, reference), precision);
    }
};

VTL_TEST_MAIN(TstVtl15CwvPoint)
#include "tst_vtl15cwvpoint.moc"
