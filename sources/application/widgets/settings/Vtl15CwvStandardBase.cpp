/*
 * Moves the basic limits of a norm between the form and the Norm object with the help of tables.
 * load fills the ranges and values from s_limitBindings and shows the groups that suit the norm.
 * An edit first passes slotBoxEdited and then, through signalDataChanged and slotChanged, reaches
 * store, which writes to the tracker's current norm. A box that cannot show the norm's exact value
 * is kept in m_heldBack and skipped by store until its value changes. The frequency intervals have
 * their own code, because two boxes share one threshold.
 */
#include "Vtl15CwvStandardBase.h"

#include "AveragingFormater.h"
#include "Norm.h"
#include "NormTracker.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <cmath>

namespace Vtl15 {

namespace {

using Type = Norms::NormParameters::Type;
using Ui = Ui_Vtl15CwvStandardBase;

// The side of a limit as NormTolerances takes it. A value with an upper limit only uses kPlus; the
// time bindings carry kPlus too, but nothing reads it for them.
constexpr int kPlus = 0;
constexpr int kMinus = 1;
// Five intervals have only four thresholds between them, so the first has no lower box and the
// last no upper one.
constexpr int kFrequencyIntervalTypes = 5;
// The basic averaging period of the micro-installation norm: 10 minutes.
constexpr quint8 kBasicAveragingCode = 13;

// The width of the flicker severity's caption column, which lines its boxes up with the other
// groups'.
constexpr int kFlickerCaptionWidth = 111;

// The caption keeps its column's width, or takes the width its text needs in the language shown.
void fitCaption(QLabel* caption, int columnWidth)
{
    caption->setMinimumWidth(0);
    // Worked out from the column width and not from the present width, so a shorter text after a
    // language change lets the caption shrink again. With a column of 111, a text that needs 90
    // gives 111 and one that needs 140 gives 140.
    caption->setMinimumWidth(qMax(columnWidth, caption->minimumSizeHint().width()));
}

// Equal values, or both missing.
bool isSame(double a, double b)
{
    // NaN stands for a missing value and never equals itself, so the case of two missing values
    // needs its own test.
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

// Each row ties a box to one norm value: a time share or a tolerance, its type, its side, whether
// the box is inverted (the minus sides) and the norm kind that stores it. Some values have two
// boxes in different groups; UnbalanceNegativePartial, for instance, has one pair for GOST and one
// for other norms. load fills both, while store uses the kind to pick one. Rows that share a value
// must therefore have kinds that exclude each other, or the later row would overwrite the earlier
// one.
const QVector<Vtl15CwvStandardBase::LimitBinding> Vtl15CwvStandardBase::s_limitBindings = {
    {&Ui::MainsFrequencyTimeLimit, Value::Time, Type::FrequencyPartial, kPlus, false, Kind::Any},
    {&Ui::MainsFrequencyTolerancePlus, Value::Tolerance, Type::FrequencyPartial, kPlus, false,
     Kind::Any},
    {&Ui::MainsFrequencyToleranceMinus, Value::Tolerance, Type::FrequencyPartial, kMinus, true,
     Kind::Any},
    {&Ui::MainsFrequency100TolerancePlus, Value::Tolerance, Type::FrequencyWeek, kPlus, false,
     Kind::Any},
    {&Ui::MainsFrequency100ToleranceMinus, Value::Tolerance, Type::FrequencyWeek, kMinus, true,
     Kind::Any},
    {&Ui::MainsFrequencyNoSyncTimeLimit, Value::Time, Type::FrequencyNoSyncPartial, kPlus, false,
     Kind::Any},
    {&Ui::MainsFrequencyNoSyncTolerancePlus, Value::Tolerance, Type::FrequencyNoSyncPartial, kPlus,
     false, Kind::Any},
    {&Ui::MainsFrequencyNoSyncToleranceMinus, Value::Tolerance, Type::FrequencyNoSyncPartial,
     kMinus, true, Kind::Any},
    {&Ui::MainsFrequencyNoSync100TolerancePlus, Value::Tolerance, Type::FrequencyNoSyncWeek, kPlus,
     false, Kind::Any},
    {&Ui::MainsFrequencyNoSync100ToleranceMinus, Value::Tolerance, Type::FrequencyNoSyncWeek,
     kMinus, true, Kind::Any},
    {&Ui::SlowVoltageChangesTimeLimit, Value::Time, Type::VoltagePartial, kPlus, false, Kind::Any},
    {&Ui::SlowVoltageChangesTolerancePlus, Value::Tolerance, Type::VoltagePartial, kPlus, false,
     Kind::Any},
    {&Ui::SlowVoltageChangesToleranceMinus, Value::Tolerance, Type::VoltagePartial, kMinus, true,
     Kind::Any},
    {&Ui::SlowVoltageChanges100TolerancePlus, Value::Tolerance, Type::VoltageWeek, kPlus, false,
     Kind::Any},
    {&Ui::SlowVoltageChanges100ToleranceMinus, Value::Tolerance, Type::VoltageWeek, kMinus, true,
     Kind::Any},
    {&Ui::SlowVoltageChangesPercentile1, Value::Tolerance, Type::VoltagePercentile, kMinus, true,
     Kind::Any},
    {&Ui::SlowVoltageChangesPercentile99, Value::Tolerance, Type::VoltagePercentile, kPlus, false,
     Kind::Any},
    {&Ui::VoltageAsymetryFactorTimeLimit, Value::Time, Type::UnbalanceNegativePartial, kPlus, false,
     Kind::NotGost},
    {&Ui::VoltageAsymetryFactorTolerancePlus, Value::Tolerance, Type::UnbalanceNegativePartial,
     kPlus, false, Kind::NotGost},
    {&Ui::VoltageAsymetryFactorNegativeTimeLimit, Value::Time, Type::UnbalanceNegativePartial,
     kPlus, false, Kind::Gost},
    {&Ui::VoltageAsymetryFactorNegativeTolerancePlus, Value::Tolerance,
     Type::UnbalanceNegativePartial, kPlus, false, Kind::Gost},
    {&Ui::VoltageAsymetryFactorNegative100TolerancePlus, Value::Tolerance,
     Type::UnbalanceNegativeWeek, kPlus, false, Kind::Any},
    {&Ui::VoltageAsymetryFactorZeroTimeLimit, Value::Time, Type::UnbalanceZeroPartial, kPlus, false,
     Kind::Any},
    {&Ui::VoltageAsymetryFactorZeroTolerancePlus, Value::Tolerance, Type::UnbalanceZeroPartial,
     kPlus, false, Kind::Any},
    {&Ui::VoltageAsymetryFactorZero100TolerancePlus, Value::Tolerance, Type::UnbalanceZeroWeek,
     kPlus, false, Kind::Any},
    {&Ui::ShortTermFlickerTimeLimit, Value::Time, Type::PstPartial, kPlus, false,
     Kind::NotMicroinstallations},
    {&Ui::ShortTermFlickerTolerancePlus, Value::Tolerance, Type::PstPartial, kPlus, false,
     Kind::NotMicroinstallations},
    {&Ui::LongTermFlickerTimeLimit, Value::Time, Type::PltPartial, kPlus, false,
     Kind::NotMicroinstallations},
    {&Ui::LongTermFlickerTolerancePlus, Value::Tolerance, Type::PltPartial, kPlus, false,
     Kind::NotMicroinstallations},
    {&Ui::ShortTermFlickerWeekTolerancePlus, Value::Tolerance, Type::PstWeek, kPlus, false,
     Kind::NotMicroinstallations},
    {&Ui::LongTermFlickerWeekTolerancePlus, Value::Tolerance, Type::PltWeek, kPlus, false,
     Kind::NotMicroinstallations},
    {&Ui::ShortTermFlickerExtendedTimeLimit, Value::Time, Type::PstPartial, kPlus, false,
     Kind::Microinstallations},
    {&Ui::ShortTermFlickerExtendedThresholdPartial, Value::Tolerance, Type::PstPartial, kPlus,
     false, Kind::Microinstallations},
    {&Ui::ShortTermFlickerExtendedThresholdWeek, Value::Tolerance, Type::PstWeek, kPlus, false,
     Kind::Microinstallations},
    {&Ui::LongTermFlickerExtendedTimeLimit, Value::Time, Type::PltPartial, kPlus, false,
     Kind::Microinstallations},
    {&Ui::LongTermFlickerExtendedThresholdPartial, Value::Tolerance, Type::PltPartial, kPlus, false,
     Kind::Microinstallations},
    {&Ui::LongTermFlickerExtendedThresholdWeek, Value::Tolerance, Type::PltWeek, kPlus, false,
     Kind::Microinstallations},
    {&Ui::AsymmetryU2U1TimeLimit, Value::Time, Type::UnbalanceU2U1Partial, kPlus, false, Kind::Any},
    {&Ui::AsymmetryU2U1ThresholdPartial, Value::Tolerance, Type::UnbalanceU2U1Partial, kPlus, false,
     Kind::Any},
    {&Ui::AsymmetryU2U1ThresholdWeek, Value::Tolerance, Type::UnbalanceU2U1Week, kPlus, false,
     Kind::Any},
    {&Ui::AsymmetryU0U1TimeLimit, Value::Time, Type::UnbalanceU0U1Partial, kPlus, false, Kind::Any},
    {&Ui::AsymmetryU0U1ThresholdPartial, Value::Tolerance, Type::UnbalanceU0U1Partial, kPlus, false,
     Kind::Any},
    {&Ui::AsymmetryU0U1ThresholdWeek, Value::Tolerance, Type::UnbalanceU0U1Week, kPlus, false,
     Kind::Any},
};

// The order in which store writes the types. A type that has a binding but is missing here would
// be loaded and shown, yet its edits would never reach the norm.
const QVector<int> Vtl15CwvStandardBase::s_storeOrder = {
    Type::FrequencyWeek,
    Type::FrequencyPartial,
    Type::FrequencyNoSyncWeek,
    Type::FrequencyNoSyncPartial,
    Type::VoltageWeek,
    Type::VoltagePartial,
    Type::VoltagePercentile,
    Type::UnbalanceNegativePartial,
    Type::UnbalanceNegativeWeek,
    Type::UnbalanceZeroPartial,
    Type::UnbalanceZeroWeek,
    Type::PstPartial,
    Type::PstWeek,
    Type::PltWeek,
    Type::PltPartial,
    Type::UnbalanceU0U1Partial,
    Type::UnbalanceU0U1Week,
    Type::UnbalanceU2U1Partial,
    Type::UnbalanceU2U1Week,
};

// Indexed by interval type, with as many rows as kFrequencyIntervalTypes. The upper box of one row
// and the lower box of the next belong to the same threshold.
const QVector<Vtl15CwvStandardBase::IntervalBoxes> Vtl15CwvStandardBase::s_frequencyIntervalBoxes =
    {
        {nullptr, &Ui::FrequencyThreshold_edit_0u},
        {&Ui::FrequencyThreshold_edit_1l, &Ui::FrequencyThreshold_edit_1u},
        {&Ui::FrequencyThreshold_edit_2l, &Ui::FrequencyThreshold_edit_2u},
        {&Ui::FrequencyThreshold_edit_3l, &Ui::FrequencyThreshold_edit_3u},
        {&Ui::FrequencyThreshold_edit_4l, nullptr},
};

Vtl15CwvStandardBase::Vtl15CwvStandardBase(QWidget* parent)
    : Vtl15Iwv50160(parent)
{
    ui.setupUi(this);
    fitCaption(ui.label_40, kFlickerCaptionWidth);
    // Stays hidden until showNormTitle is called, so only pages that ask for a title have one.
    ui.groupNormName->hide();
    for (const LimitBinding& binding : s_limitBindings) {
        if (binding.inverted)
            (ui.*binding.box)->setInverted(true);
    }
    // Connected before a host can connect to the signal, so the change is already in the norm when
    // the host hears of it.
    connect(this, &Vtl15Iwv50160::signalDataChanged, this, &Vtl15CwvStandardBase::slotChanged);
    // The edit mark goes first, so that the store the same change triggers writes the box.
    for (const LimitBinding& binding : s_limitBindings) {
        Vtl15CwgDoubleSpinBox* box = ui.*binding.box;
        connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                &Vtl15CwvStandardBase::slotBoxEdited);
        connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                &Vtl15Iwv50160::signalDataChanged);
    }
    setHelpPage(
        QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter2.2.html#50160_basic"));
    // These boxes are not in s_limitBindings and need their own connections, in the same order:
    // first the edit mark, then the signal that leads to store.
    for (Vtl15CwgDoubleSpinBox* box : intervalBoxes()) {
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &Vtl15CwvStandardBase::slotBoxEdited);
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &Vtl15Iwv50160::signalDataChanged);
        box->setProperty("style", QStringLiteral("narrow"));
    }
    ui.groupNormAverange->hide();
    // Gives the boxes the state and alignment that belong to m_editable, so the page is consistent
    // before anyone calls setEditable.
    setEditable(true);
}

QVector<Vtl15CwgDoubleSpinBox*> Vtl15CwvStandardBase::intervalBoxes() const
{
    // Collects eight boxes, the lower before the upper one of each interval: 0 upper, 1 lower, 1
    // upper and so on up to 4 lower.
    QVector<Vtl15CwgDoubleSpinBox*> boxes;
    for (int type = 0; type < kFrequencyIntervalTypes; ++type) {
        for (const bool upper : {false, true}) {
            if (Vtl15CwgDoubleSpinBox* box = frequencyIntervalEdit(type, upper))
                boxes.append(box);
        }
    }
    return boxes;
}

Vtl15CwgDoubleSpinBox* Vtl15CwvStandardBase::frequencyIntervalEdit(int type, bool upper) const
{
    // Null has two meanings here: a type outside 0 to 4 is a wrong call and leaves a warning,
    // while the missing outer box of the first or last interval is normal and stays silent.
    // Callers must test for null in both cases.
    if (type < 0 || type >= s_frequencyIntervalBoxes.size()) {
        qWarning() << "Invalid frequency interval type:" << type;
        return nullptr;
    }
    const IntervalBoxes& boxes = s_frequencyIntervalBoxes.at(type);
    const auto member = upper ? boxes.upper : boxes.lower;
    return member != nullptr ? ui.*member : nullptr;
}

void Vtl15CwvStandardBase::retranslate()
{
    // Puts the form's own texts back, so the width of the caption and the special frequency title
    // have to be set again after it.
    ui.retranslateUi(this);
    fitCaption(ui.label_40, kFlickerCaptionWidth);
    if (m_noSyncFrequency)
        ui.groupFrequency->setTitle(
            QCoreApplication::translate("QObject", "Mains frequency (synchronous connection)"));
}

// Shows the given norm, which may be another than the tracker's current one. The ranges come
// first, then the values with their hold-back marks, then the visibility of the groups. Every
// bound box is filled, including those in groups that this norm hides.
void Vtl15CwvStandardBase::load(const Norm& norm)
{
    const Vtl::NormParametersAvailability& availability = norm.availability();
    const auto available = [&availability](Type type) { return availability.isAvailable(type); };
    const bool noSyncFrequency = availability.hasNoSyncFrequency();
    // Compared before the member is overwritten. The title needs new text only when this flag
    // changes, and retranslate at the end reads the new value.
    const bool titleChanged = noSyncFrequency != m_noSyncFrequency;
    m_noSyncFrequency = noSyncFrequency;

    const NormTimeInterval& times = norm.timeInterval();
    const NormTolerances& tolerances = norm.tolerances();
    const auto normValue = [&](const LimitBinding& binding) {
        return binding.value == Value::Time ? times.timeInterval(binding.type)
                                            : tolerances.tolerance(binding.type, binding.sign);
    };

    // The marks belong to the values of the norm shown before and say nothing about the new one.
    m_heldBack.clear();
    // A spin box limits a new value to the range it has at that moment, so the range of the
    // previous norm would cut the new values if it were still in force.
    for (const LimitBinding& binding : s_limitBindings) {
        (ui.*binding.box)
            ->setRange(binding.value == Value::Time ? times.range(binding.type)
                                                    : tolerances.range(binding.type, binding.sign));
    }
    for (const LimitBinding& binding : s_limitBindings) {
        Vtl15CwgDoubleSpinBox* box = ui.*binding.box;
        const double value = normValue(binding);
        // A norm value of 1.256, for example, shows as 1.26. The comparison below then fails and
        // the box is held back, so the norm keeps 1.256. A NaN equals nothing and is held back in
        // the same way.
        box->setValue(value);
        // A value the box cannot show as it is (limited to the range, rounded to two decimals,
        // missing) must not replace the norm's own value at the next store.
        if (!(box->value() == value))
            holdBack(box);
    }

    // Each threshold shows in the upper box of its type and the lower box of the next type,
    // both one step inside its neighbours, so that neighbouring thresholds never meet.
    DiscreteRange previousRange;
    // Carries the threshold of one interval over to the lower box of the next. The starting values
    // are never shown, since interval 0 has no lower box.
    double previousThreshold = 0.0;
    for (int type = 0; type < kFrequencyIntervalTypes; ++type) {
        const double threshold = tolerances.frequencyIntervalTolerance(type);
        DiscreteRange range = tolerances.frequencyIntervalRange(type);
        if (Vtl15CwgDoubleSpinBox* lower = frequencyIntervalEdit(type, false)) {
            lower->setRange(previousRange);
            lower->setValue(previousThreshold);
            if (!(lower->value() == previousThreshold))
                holdBack(lower);
        }
        if (Vtl15CwgDoubleSpinBox* upper = frequencyIntervalEdit(type, true)) {
            // With a step of 0.01, a range of 47 to 49 becomes 47.01 to 48.99. The narrowed range
            // is also the one handed on to the lower box of the next interval, so both boxes of a
            // threshold accept the same values.
            range.setMinimum(range.minimum() + range.step());
            range.setMaximum(range.maximum() - range.step());
            upper->setRange(range);
            upper->setValue(threshold);
            if (!(upper->value() == threshold))
                holdBack(upper);
        }
        previousRange = range;
        previousThreshold = threshold;
    }

    // These flags describe the norm being shown. They choose between groups that present the same
    // values in different forms, so the conditions below have to agree with the kinds in
    // s_limitBindings.
    const bool gost = availability.isGost();
    const bool microinstallations = availability.isMicroinstallations();
    const bool nec22087 = availability.isNec22087();
    const bool ieee519 = availability.isIEEE519();
    const bool ecuadorian = available(Type::EcuadorianEn50160);

    ui.en50160_settins_container->setVisible(available(Type::VoltagePartial)
                                             || available(Type::VoltageWeek));
    ui.australian_settings_container->setVisible(available(Type::VoltagePercentile));
    for (QWidget* widget : {static_cast<QWidget*>(ui.frame_container),
                            static_cast<QWidget*>(ui.SlowVoltageChangesTimeLimit),
                            static_cast<QWidget*>(ui.SlowVoltageChangesToleranceMinus),
                            static_cast<QWidget*>(ui.SlowVoltageChangesTolerancePlus),
                            static_cast<QWidget*>(ui.SlowVoltageChanges_frame)})
        widget->setVisible(available(Type::VoltagePartial));
    // The Ecuadorian norm hides the weekly voltage limits even if they are available; the partial
    // limits above are not affected by it.
    for (QWidget* widget : {static_cast<QWidget*>(ui.SlowVoltageChanges100_frame),
                            static_cast<QWidget*>(ui.SlowVoltageChanges100TolerancePlus),
                            static_cast<QWidget*>(ui.SlowVoltageChanges100ToleranceMinus),
                            static_cast<QWidget*>(ui.line_2), static_cast<QWidget*>(ui.line_8)})
        widget->setVisible(available(Type::VoltageWeek) && !ecuadorian);
    ui.groupAsymmetryU0U1->setVisible(microinstallations);
    ui.groupAsymmetryU2U1->setVisible(microinstallations);
    ui.groupLongTermFlickerExtended->setVisible(false);
    ui.groupShortTermFlickerExtended->setVisible(microinstallations);
    // Micro-installation norms show the extended short-term group instead of the normal flicker
    // groups, so the conditions of the normal ones exclude them.
    ui.groupPlt->setVisible(available(Type::PltPartial) && !ecuadorian && !microinstallations
                            && !ieee519);
    ui.groupPstPlt->setVisible(available(Type::PstWeek) && available(Type::PltWeek)
                               && !microinstallations);
    for (QLabel* label : {ui.label_Plt, ui.LongTermFlickerTolerancePlus_2_Title, ui.label_Pst,
                          ui.ShortTermFlickerTolerancePlus_Title})
        label->setVisible(available(Type::PltWeek));
    ui.groupFrequencyNoSync->setVisible(m_noSyncFrequency && !ecuadorian);
    ui.groupFrequency->setVisible(available(Type::FrequencyWeek)
                                  && available(Type::FrequencyPartial) && !ecuadorian);
    ui.groupFrequencyInterval->setVisible(available(Type::FrequencyInterval));
    // The Ecuadorian norm shows this group even where PstPartial is not available; store still
    // goes by the availability and skips the type then.
    ui.groupPst->setVisible((available(Type::PstPartial) || ecuadorian) && !microinstallations);
    // At most one form of the unbalance limits is meant for a norm: the GOST group, the U0/U1 and
    // U2/U1 groups of micro-installations, or this one. NEC 22087 and IEEE 519 norms do not get
    // this group.
    ui.groupAsymmetry->setVisible(!gost && !nec22087 && !microinstallations && !ieee519);
    ui.groupAsymmetryGost->setVisible(gost);
    ui.groupVoltage->setVisible(!nec22087 && !ieee519);
    // GOST norms caption the same values as T1/T2 shares and as deviations.
    for (QLabel* label : {ui.label_T1_4, ui.label_T2_4, ui.label_Delta_1, ui.label_Delta_2,
                          ui.label_Delta_Voltage_1, ui.label_Delta_Voltage_2, ui.label_T2_5})
        label->setVisible(gost);
    for (QLabel* label : {ui.label, ui.label_2, ui.label_9, ui.label_12, ui.label_18, ui.label_11,
                          ui.SlowVoltageChanges100_label})
        label->setVisible(!gost);
    // The micro-installation norm shows its U0/U1 limits without letting them change.
    for (Vtl15CwgDoubleSpinBox* box : {ui.AsymmetryU0U1TimeLimit, ui.AsymmetryU0U1ThresholdPartial,
                                       ui.AsymmetryU0U1ThresholdWeek})
        box->setEnabled(!microinstallations);

    // Takes the kind of the norm just loaded, as the tracker's current norm may be of another
    // kind.
    updateAveraging(microinstallations);
    if (titleChanged)
        retranslate();
}

void Vtl15CwvStandardBase::store()
{
    // The kind and the availability are read from the norm that is written to, not from the one
    // last loaded.
    Norm& norm = NormTracker::instance()->currentNormProperties();
    const Vtl::NormParametersAvailability& availability = norm.availability();
    const bool gost = availability.isGost();
    const bool microinstallations = availability.isMicroinstallations();
    // Decides between two boxes bound to the same value. For a GOST norm,
    // VoltageAsymetryFactorNegativeTimeLimit writes the share of UnbalanceNegativePartial and
    // VoltageAsymetryFactorTimeLimit is passed over; for other norms it is the reverse.
    const auto takes = [&](Kind kind) {
        switch (kind) {
        case Kind::NotGost: return !gost;
        case Kind::Gost: return gost;
        case Kind::NotMicroinstallations: return !microinstallations;
        case Kind::Microinstallations: return microinstallations;
        case Kind::Any: break;
        }
        return true;
    };
    for (const int type : s_storeOrder) {
        // A type the norm does not have is left untouched, although its boxes were filled by load.
        if (!availability.isAvailable(Type(type)))
            continue;
        for (const LimitBinding& binding : s_limitBindings) {
            const Vtl15CwgDoubleSpinBox* box = ui.*binding.box;
            // The inner loop runs over the whole table for each type, so a type with a time share
            // and two sides gets all three values in one pass, in the order of the table.
            if (binding.type != type || !takes(binding.kind) || !isStorable(box))
                continue;
            if (binding.value == Value::Time)
                norm.timeInterval().setTimeInterval(type, box->value());
            else
                norm.tolerances().setTolerance(type, binding.sign, box->value());
        }
    }
    if (availability.isAvailable(Type::FrequencyInterval))
        storeFrequencyIntervals(norm);
}

void Vtl15CwvStandardBase::storeFrequencyIntervals(Norm& norm)
{
    NormTolerances& tolerances = norm.tolerances();
    // Runs over the four thresholds, 0 to 3; each one lies between the interval of its number and
    // the next.
    for (int type = 0; type + 1 < kFrequencyIntervalTypes; ++type) {
        Vtl15CwgDoubleSpinBox* upper = frequencyIntervalEdit(type, true);
        Vtl15CwgDoubleSpinBox* lower = frequencyIntervalEdit(type + 1, false);
        const double threshold = tolerances.frequencyIntervalTolerance(type);
        // A missing threshold differs from every box.
        const auto differs = [&](const Vtl15CwgDoubleSpinBox* box) {
            return box != nullptr && isStorable(box) && !(box->value() == threshold);
        };
        // The box that differs from the norm is taken as the edited one, and the upper box wins if
        // both differ. With a threshold of 49.5 and the lower box of the next interval set to
        // 49.4, the upper box still equals the norm, so 49.4 is taken from the lower one.
        Vtl15CwgDoubleSpinBox* source = differs(upper) ? upper : differs(lower) ? lower : nullptr;
        if (source == nullptr)
            continue;
        const double value = source->value();
        tolerances.setFrequencyIntervalTolerance(type, value);
        // The other box keeps showing the old threshold until the next load; it must not write
        // that back at a later store.
        Vtl15CwgDoubleSpinBox* other = source == upper ? lower : upper;
        // The threshold is read back, so the other box is held back only if the norm really took
        // the new value. In the example above the upper box is held at 49.5; without that, the
        // next store would see it differ from 49.4 and undo the edit.
        if (other != nullptr && tolerances.frequencyIntervalTolerance(type) == value
            && !(other->value() == value))
            holdBack(other);
    }
}

bool Vtl15CwvStandardBase::isStorable(const Vtl15CwgDoubleSpinBox* box) const
{
    return !m_heldBack.contains(box);
}

void Vtl15CwvStandardBase::holdBack(const Vtl15CwgDoubleSpinBox* box)
{
    // Remembers the value shown at this moment, against which slotBoxEdited later recognises a
    // real edit. A box that is held back again gets the newer value.
    m_heldBack.insert(box, box->value());
}

void Vtl15CwvStandardBase::slotBoxEdited()
{
    // sender is set only while a signal is being delivered. In a direct call it gives null, which
    // matches no held box, so nothing happens.
    const auto* box = qobject_cast<const Vtl15CwgDoubleSpinBox*>(sender());
    const auto held = m_heldBack.constFind(box);
    // A signal that leaves the value as it was does not lift the mark. If 1.256 shows as 1.26,
    // passing through the box keeps 1.256 in the norm, while entering 1.30 lifts the mark and the
    // store that follows writes 1.30.
    if (held != m_heldBack.constEnd() && !isSame(box->value(), held.value()))
        m_heldBack.erase(held);
}

void Vtl15CwvStandardBase::setEditable(bool editable)
{
    // This flag is what keeps slotChanged from storing; the loops below only change how the boxes
    // behave and look.
    m_editable = editable;
    for (const LimitBinding& binding : s_limitBindings)
        (ui.*binding.box)->setEditable(editable);
    // The interval boxes also change their alignment: to the left for entry, to the right when
    // they are only read.
    for (Vtl15CwgDoubleSpinBox* box : intervalBoxes()) {
        box->setEditable(editable);
        box->setAlignment(editable ? Qt::AlignLeft : Qt::AlignRight);
    }
}

void Vtl15CwvStandardBase::showNormTitle(const QString& normFile, const Norm& norm)
{
    NormTracker* tracker = NormTracker::instance();
    ui.groupNormName->show();
    ui.normName->setText(tracker->normTitle(normFile, norm));
    // If the flag cannot be loaded the pixmap stays null and the label shows no picture, so the
    // flag of an earlier norm does not remain.
    QPixmap flag;
    flag.load(tracker->flagForFile(normFile));
    ui.normFlag->setPixmap(flag);
}

void Vtl15CwvStandardBase::setAveragingVisible(bool visible)
{
    m_averagingVisible = visible;
    // The norm given to load is not kept, so the kind comes from the tracker's current norm here;
    // the next load decides again by the norm it shows.
    updateAveraging(NormTracker::instance()->currentNormProperties().isMicroinstallations());
}

void Vtl15CwvStandardBase::updateAveraging(bool microinstallations)
{
    // Both conditions are needed: a norm of the right kind and a host that has not switched the
    // group off. While the group is hidden its texts are not refreshed, so each showing fills them
    // anew.
    const bool shown = microinstallations && m_averagingVisible;
    ui.groupNormAverange->setVisible(shown);
    if (!shown)
        return;
    ui.label_base_value->setText(Reports::AveragingFormater::toText(kBasicAveragingCode));
    // The additional averaging time is a setting of the recording's measurement point and not of
    // the norm, so the text shows its state at the time of this call.
    const Vtl15CpsMeasurementPoint& point =
        Vtl15CagPresenterSettings::instance()->recordingMeasurementPoint();
    ui.label_additional_value->setText(
        Reports::AveragingFormater::toText(point.general().additionalAveragingTime()));
}

void Vtl15CwvStandardBase::showEvent(QShowEvent* event)
{
    Vtl15Iwv50160::showEvent(event);
    // Gives the focus to the page itself, so a key pressed right after opening does not change a
    // limit.
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvStandardBase::slotChanged()
{
    // A read-only page (the preview) shows another norm than the tracker's current one: a change
    // it reports, such as a box left by the pointer after a reload, must never be stored there.
    if (!m_editable)
        return;
    store();
}

} // namespace Vtl15
