/*
 * Edits the voltage-event limits of a norm: load copies them from the given Norm into spin boxes,
 * and store writes the boxes into the current norm of NormTracker. Box changes are relayed through
 * signalDataChanged to slotChanged, which stores at once and then loads the class boundaries
 * again, so that the two boxes showing one boundary agree. The page's signals are blocked during
 * that reload, which would otherwise start another store. Class boxes are found by object name
 * through s_classEdits, so the names in the form and in that map have to match.
 */
#include "Vtl15CwvStandardEvents.h"

#include "FormWidgets.h"

#include "FormFont.h"
#include "Norm.h"
#include "NormTracker.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <cmath>
#include <initializer_list>

namespace Vtl15 {

namespace {

constexpr int kDecimalsFractionalStep = 2;
constexpr int kDecimalsWholeStep = 0;

} // namespace

// Holds names and not pointers because the map is static, while each page has widgets of its own.
// Class 0 has no lower bound and class 4 no upper one; their empty names mark the open ends.
const Vtl15CmgMap<int, QPair<QString, QString>> Vtl15CwvStandardEvents::s_classEdits =
    Vtl15CmgMap<int, QPair<QString, QString>>()
    << qMakePair(0, qMakePair(QString(), QStringLiteral("InterruptionsThreshold_edit_0u")))
    << qMakePair(1,
                 qMakePair(QStringLiteral("InterruptionsThreshold_edit_1l"),
                           QStringLiteral("InterruptionsThreshold_edit_1u")))
    << qMakePair(2,
                 qMakePair(QStringLiteral("InterruptionsThreshold_edit_2l"),
                           QStringLiteral("InterruptionsThreshold_edit_2u")))
    << qMakePair(3,
                 qMakePair(QStringLiteral("InterruptionsThreshold_edit_3l"),
                           QStringLiteral("InterruptionsThreshold_edit_3u")))
    << qMakePair(4, qMakePair(QStringLiteral("InterruptionsThreshold_edit_4l"), QString()));

Vtl15CwvStandardEvents::Vtl15CwvStandardEvents(QWidget* parent)
    : Vtl15Iwv50160(parent)
    , m_ui(std::make_unique<Ui_Vtl15CwvStandardEvents>())
{
    Ui_Vtl15CwvStandardEvents& ui = *m_ui;
    // The page's own style sheet before its widgets: each is made and polished under it once.
    // Set on the filled page, it styled the whole tree again.
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
    ui.setupUi(this);
    // The sign is turned by the box itself: load and store pass the norm's negative thresholds
    // through unchanged.
    ui.DipsTolerance->setInverted(true);
    ui.InterruptionsTolerance->setInverted(true);

    connect(this, &Vtl15Iwv50160::signalDataChanged, this, &Vtl15CwvStandardEvents::slotChanged);
    connect(ui.InterruptionsThreshold_edit, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15Iwv50160::signalDataChanged);
    // valueChanged also fires when code sets a value or a range clamps one, not just on user
    // input; slotChanged relies on this for clamped RVC values and blocks the page's signals where
    // it is unwanted.
    for (Vtl15CwgDoubleSpinBox* box :
         {ui.SwellsTolerance, ui.DipsTolerance, ui.InterruptionsTolerance, ui.RVCTolerance,
          ui.RVCHysteresis})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &Vtl15Iwv50160::signalDataChanged);
    setHelpPage(QStringLiteral(
        "qthelp://oqt/doc/html/analyzer_configuration_Chapter2.2.html#50160_events"));
    for (int type : NormEvents::interruptionTypes()) {
        for (bool upper : {false, true}) {
            // Null for the lower bound of class 0 and the upper bound of class 4.
            if (Vtl15CwgDoubleSpinBox* box = classEdit(type, upper)) {
                connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                        &Vtl15Iwv50160::signalDataChanged);
                box->setProperty("style", QStringLiteral("narrow"));
            }
        }
    }
    for (Vtl15CwgDoubleSpinBox* box :
         {ui.InterruptionsThreshold_edit, ui.InterruptionsTolerance, ui.SwellsTolerance,
          ui.DipsTolerance, ui.RVCHysteresis, ui.RVCTolerance})
        box->setProperty("style", QStringLiteral("wide"));
    setEditable(true);
}

Vtl15CwvStandardEvents::~Vtl15CwvStandardEvents() = default;

Vtl15CwgDoubleSpinBox* Vtl15CwvStandardEvents::classEdit(int type, bool upper) const
{
    const auto it = s_classEdits.constFind(type);
    if (it == s_classEdits.constEnd()) {
        qWarning() << "Invalid voltage interruption type:" << type;
        return nullptr;
    }
    const QString& name = upper ? it.value().second : it.value().first;
    // The empty name is caught first: findChild without a name would return some spin box of the
    // page, and a missing bound would then seem to have an edit.
    return name.isEmpty() ? nullptr : findChild<Vtl15CwgDoubleSpinBox*>(name);
}

void Vtl15CwvStandardEvents::retranslate()
{
    m_ui->retranslateUi(this);
}

void Vtl15CwvStandardEvents::setEditable(bool editable)
{
    // Remembered because slotChanged stores nothing while the page is read-only, even if loading a
    // norm makes the boxes report changes.
    m_editable = editable;
    const Ui_Vtl15CwvStandardEvents& ui = *m_ui;
    for (Vtl15CwgDoubleSpinBox* box :
         {ui.SwellsTolerance, ui.DipsTolerance, ui.InterruptionsTolerance, ui.RVCTolerance,
          ui.RVCHysteresis, ui.InterruptionsThreshold_edit})
        box->setEditable(editable);
    for (int type : NormEvents::interruptionTypes()) {
        for (bool upper : {false, true}) {
            if (Vtl15CwgDoubleSpinBox* box = classEdit(type, upper))
                box->setEditable(editable);
        }
    }
}

void Vtl15CwvStandardEvents::load(const Norm& norm)
{
    const Ui_Vtl15CwvStandardEvents& ui = *m_ui;
    const NormEvents& events = norm.events();
    // Indexed by event type, so the order of the boxes has to follow the enumeration from swell to
    // interruption.
    Vtl15CwgDoubleSpinBox* const thresholds[] = {ui.SwellsTolerance, ui.DipsTolerance,
                                                 ui.InterruptionsTolerance};
    for (int type = Norms::NormEventsData::EventType_Swell;
         type <= Norms::NormEventsData::EventType_Interruption; ++type) {
        // Range before value: otherwise the new threshold would be clamped into the range left by
        // the norm shown before.
        thresholds[type]->setRange(events.thresholdRange(type));
        thresholds[type]->setValue(events.threshold(type));
    }
    ui.InterruptionsThreshold_edit->setRange(events.interruptionLimitRange());
    ui.InterruptionsThreshold_edit->setValue(events.interruptionLimit());

    // Hiding the group does not skip its boxes. They are loaded below whether RVC is available or
    // not, since store reads them for each norm.
    ui.rvc_groupBox->setVisible(norm.availability().isAvailable(Norms::NormParameters::RVC));
    ui.RVCTolerance->setRange(events.thresholdRange(Norms::NormEventsData::EventType_Rvc));
    ui.RVCTolerance->setValue(events.threshold(Norms::NormEventsData::EventType_Rvc));
    ui.RVCHysteresis->setRange(events.hysteresisRange());
    ui.RVCHysteresis->setValue(events.hysteresis());

    // Decides between the two layouts: the boundaries of the duration classes, or the single
    // interruption limit. The two lists below get opposite visibility.
    const bool classes =
        norm.availability().isAvailable(Norms::NormParameters::VoltageInterruptionsTypeDuration);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.InterruptionsThreshold_edit_0u,    ui.InterruptionsThreshold_edit_1l,
             ui.InterruptionsThreshold_edit_1u,    ui.InterruptionsThreshold_edit_2l,
             ui.InterruptionsThreshold_edit_2u,    ui.InterruptionsThreshold_edit_3l,
             ui.InterruptionsThreshold_edit_3u,    ui.InterruptionsThreshold_edit_4l,
             ui.InterruptionsThreshold_label_0,    ui.InterruptionsThreshold_label_1,
             ui.InterruptionsThreshold_label_2,    ui.InterruptionsThreshold_label_3,
             ui.InterruptionsThreshold_label_4,    ui.InterruptionsThreshold_relation_0,
             ui.InterruptionsThreshold_relation_1, ui.InterruptionsThreshold_relation_2,
             ui.InterruptionsThreshold_relation_3, ui.InterruptionsThreshold_relation_4,
             ui.InterruptionsThreshold_unit_0,     ui.InterruptionsThreshold_unit_1,
             ui.InterruptionsThreshold_unit_2,     ui.InterruptionsThreshold_unit_3,
             ui.InterruptionsThreshold_unit_4})
        widget->setVisible(classes);
    for (QWidget* widget : std::initializer_list<QWidget*>{ui.InterruptionsThreshold_edit,
                                                           ui.InterruptionsThreshold_label,
                                                           ui.InterruptionsThreshold_unit})
        widget->setVisible(!classes);

    loadClassEdits(norm);
}

// Walks the classes in order and carries each upper bound on to the next class's lower edit. If
// class 0 ends at 5 and class 1 at 60, class 1 shows 5 as its lower and 60 as its upper bound.
// Class 0 has no lower edit, so the starting range and value are not shown there.
void Vtl15CwvStandardEvents::loadClassEdits(const Norm& norm)
{
    const NormEvents& events = norm.events();
    DiscreteRange carriedRange;
    double carriedValue = 0;
    for (int type : NormEvents::interruptionTypes()) {
        const double limit = events.classLimit(type);
        const DiscreteRange own = events.classLimitRange(type);
        const double step = own.step();
        // A step of 0.5 differs from its floor 0 and gives two decimals; a step of 1 gives none.
        // Decimals are set before range and value because the spin box rounds both to them.
        const int decimals =
            step != std::floor(step) ? kDecimalsFractionalStep : kDecimalsWholeStep;
        if (Vtl15CwgDoubleSpinBox* lower = classEdit(type, false)) {
            lower->setDecimals(decimals);
            lower->setRange(carriedRange);
            lower->setValue(carriedValue);
        }
        // Drops one step at each end, so the ends of the limit's own range cannot be picked: 0 to
        // 10 in steps of 1 becomes 1 to 9.
        const DiscreteRange narrowed(own.minimum() + step, own.maximum() - step, step);
        if (Vtl15CwgDoubleSpinBox* upper = classEdit(type, true)) {
            upper->setDecimals(decimals);
            upper->setRange(narrowed);
            upper->setValue(limit);
        }
        carriedRange = narrowed;
        carriedValue = limit;
    }
}

void Vtl15CwvStandardEvents::store()
{
    const Ui_Vtl15CwvStandardEvents& ui = *m_ui;
    Norm& norm = NormTracker::instance()->currentNormProperties();
    NormEvents& events = norm.events();
    // Unlike the array in load, this one includes the RVC box, because the loop runs over
    // eventTypes() and uses each type as an index here.
    Vtl15CwgDoubleSpinBox* const thresholds[] = {ui.SwellsTolerance, ui.DipsTolerance,
                                                 ui.InterruptionsTolerance, ui.RVCTolerance};
    for (int type : Norms::NormEventsData::eventTypes())
        events.setThreshold(type, thresholds[type]->value());
    events.setInterruptionLimit(ui.InterruptionsThreshold_edit->value());
    events.setHysteresis(ui.RVCHysteresis->value());

    const QList<int> types = NormEvents::interruptionTypes();
    // Stops before the last class, which has no upper bound: five classes have four boundaries.
    // The bound index + 1 also makes a list of one or none harmless.
    for (int index = 0; index + 1 < types.size(); ++index) {
        const int type = types.at(index);
        const double stored = events.classLimit(type);
        // A norm without this class keeps it without one: the edits show no value of its own.
        if (!std::isfinite(stored))
            continue;
        const Vtl15CwgDoubleSpinBox* upper = classEdit(type, true);
        const Vtl15CwgDoubleSpinBox* lower = classEdit(types.at(index + 1), false);
        // Both edits showed the stored limit after the last load, so the one that differs is the
        // one edited. Stored 5 with upper 7 and lower 5 gives 7; upper 5 and lower 6 gives 6. If
        // both differ, the upper one wins.
        if (upper != nullptr && upper->value() != stored)
            events.setClassLimit(type, upper->value());
        else if (lower != nullptr && lower->value() != stored)
            events.setClassLimit(type, lower->value());
    }
}

void Vtl15CwvStandardEvents::showEvent(QShowEvent* event)
{
    Vtl15Iwv50160::showEvent(event);
    // Focus goes to the page itself and not to one of its spin boxes.
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvStandardEvents::slotChanged()
{
    if (!m_editable)
        return;
    store();
    Norm& norm = NormTracker::instance()->currentNormProperties();
    // Both edits of every class boundary show the stored limit again, within the ranges the new
    // neighbours allow; a stale twin would otherwise undo the edit at the next store.
    // Hidden class edits cannot go stale.
    if (norm.availability().isAvailable(Norms::NormParameters::VoltageInterruptionsTypeDuration)) {
        // Blocks the page and not the boxes: their valueChanged still arrives, but
        // signalDataChanged is not passed on. The earlier state is restored afterwards, so a block
        // set by a caller survives.
        const bool wasBlocked = blockSignals(true);
        loadClassEdits(norm);
        blockSignals(wasBlocked);
    }
    // A range that narrows clamps its box, and the clamped value is stored in turn.
    m_ui->RVCTolerance->setRange(
        norm.events().thresholdRange(Norms::NormEventsData::EventType_Rvc));
    // Read after the tolerance range was applied: if that clamped the RVC threshold, the clamped
    // value is already stored when this range is asked for.
    m_ui->RVCHysteresis->setRange(norm.events().hysteresisRange());
}

} // namespace Vtl15
