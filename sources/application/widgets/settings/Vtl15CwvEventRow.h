#pragma once

#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15SettingsValueScaling.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaObject>
#include <QtCore/QPair>
#include <QtCore/QStringList>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTableWidget>

#include <cmath>
#include <type_traits>

namespace Vtl15 {

// Ties the widgets of one event of a recording-configuration page to one measure of a point's
// event section: the "Log events" check box, one spin box per threshold (keyed by threshold
// type and channel) or a one-row table with a column per harmonic order, an optional unit combo
// box and the labels that follow the checked state. Thresholds are shown in the unit chosen in
// the combo box and stored back in the section's own unit. A row without a check box is inert.
// None of the widgets is owned. SpinBox is Vtl15CwgDoubleSpinBox or the integer Vtl::VtlSpinBox.
// GUI thread.
template <typename SpinBox>
class Vtl15CwvEventRow
{
public:
    using Key = QPair<int, quint8>; // threshold type, channel

    Vtl15CwgCheckBox* logCheckBox = nullptr;
    Vtl15CmgMap<Key, SpinBox*> thresholdBoxes;
    QTableWidget* orderTable = nullptr;
    int tableThresholdType = 0;
    quint8 tableChannel = 0;
    qint8 firstOrder = 0;
    qint8 lastOrder = 0;
    QComboBox* unitCombo = nullptr;
    QList<QWidget*> dependentWidgets;

    // Registers a threshold spin box; the first box registered under a key stays. Nothing for a
    // row that shows its thresholds in a table.
    void addThresholdWidget(int type, quint8 channel, SpinBox* box)
    {
        const Key key(type, channel);
        if (orderTable != nullptr || thresholdBoxes.contains(key))
            return;
        thresholdBoxes.insert(key, box);
    }

    void load(const Vtl15CpsEventOverridable& event, quint8 measure)
    {
        if (logCheckBox == nullptr)
            return;
        const bool checked = event.isEventChecked(measure);
        const bool locked = isLocked(event, measure);
        logCheckBox->setEnabled(event.isEventAvailable(measure) && !locked);
        logCheckBox->setChecked(checked);

        const QList<Vtl15CpsScaleOption> options = event.unitChoice().unitOptions(measure);
        int unit = -1;
        if (!options.isEmpty() && unitCombo != nullptr) {
            unitCombo->clear();
            for (const Vtl15CpsScaleOption& option : options)
                unitCombo->addItem(option.name());
            unit = event.unitChoice().unitIndex(measure);
            if (unit < 0 || unit >= options.size()) {
                // A stored unit that is none of the options shows nothing: what the editors
                // hold from before is no value of this measure, and a store keeps the stored
                // thresholds and unit until the user enters or chooses one.
                noteNothingLoaded();
                m_unitLeftAt = unitCombo->currentIndex();
                return;
            }
            unitCombo->setCurrentIndex(unit);
        }
        m_unitLeftAt = kNoUnitLeft;

        if (!thresholdBoxes.isEmpty()) {
            m_loadedUnit = unit;
            for (auto it = thresholdBoxes.cbegin(); it != thresholdBoxes.cend(); ++it) {
                SpinBox* box = it.value();
                const int type = it.key().first;
                const int channel = it.key().second;
                box->setEnabled(!locked && checked);
                const DiscreteRange& range = event.eventThresholdLimits(measure, type, channel);
                const double minimum = scaledToOption(options, unit, range.minimum());
                const double maximum = scaledToOption(options, unit, range.maximum());
                const double value =
                    scaledToOption(options, unit, event.eventThreshold(measure, type, channel));
                // The limits go to the box whether or not a value is stored: what the user types
                // is taken within them. A unit without its reference value (no nominal value
                // yet) converts the limits to NaN: the box then keeps its range.
                if (std::isfinite(minimum) && std::isfinite(maximum)) {
                    box->setInverted(minimum < 0.0 || maximum < 0.0);
                    box->setMinimum(boxValue(minimum));
                    box->setMaximum(boxValue(maximum));
                    box->setSingleStep(boxValue(range.step()));
                }
                // Without a value to show (none stored, as an analyzer may keep it, or none in
                // this unit) the box keeps what it shows, pulled into the limits, rather than a
                // meaningless number.
                if (!std::isfinite(minimum) || !std::isfinite(maximum) || !std::isfinite(value)) {
                    m_notLoaded.insert(it.key(), box->value());
                    m_loadedShown.remove(it.key());
                    continue;
                }
                m_notLoaded.remove(it.key());
                box->setValue(boxValue(value));
                m_loadedShown.insert(it.key(), box->value());
            }
        } else if (orderTable != nullptr) {
            const DiscreteRange& range =
                event.eventThresholdLimits(measure, tableThresholdType, tableChannel);
            const double minimum = scaledToOption(options, unit, range.minimum());
            const double maximum = scaledToOption(options, unit, range.maximum());
            if (std::isfinite(minimum) && std::isfinite(maximum))
                giveRangeToDelegate(minimum, maximum, range.step());
            QStringList headers;
            for (int order = firstOrder; order <= lastOrder; ++order) {
                headers.append(QString::number(order));
                QTableWidgetItem* cell = tableCell(order - firstOrder);
                const double stored =
                    event.eventThresholdValue(measure, tableThresholdType, tableChannel, order);
                const double shown = scaledToOption(options, unit, stored);
                if (std::isfinite(shown)) {
                    cell->setData(Qt::DisplayRole, shown);
                    m_notLoadedOrders.remove(order);
                } else {
                    m_notLoadedOrders.insert(order, cell->text());
                }
            }
            orderTable->setHorizontalHeaderLabels(headers);
            orderTable->setEnabled(checked);
        }

        if (unitCombo != nullptr)
            unitCombo->setEnabled(checked);
        for (QWidget* widget : qAsConst(dependentWidgets))
            widget->setEnabled(checked);
    }

    void store(Vtl15CpsEventOverridable& event, quint8 measure) const
    {
        if (logCheckBox == nullptr)
            return;
        event.setEventChecked(measure, logCheckBox->isChecked());

        const QList<Vtl15CpsScaleOption> options = event.unitChoice().unitOptions(measure);
        int unit = -1;
        if (unitCombo != nullptr) {
            unit = unitCombo->currentIndex();
            if (unit != m_unitLeftAt)
                event.unitChoice().setUnitIndex(measure, unit);
        }

        // Every value is read before the first is written: a write may move the limits of the
        // others.
        if (!thresholdBoxes.isEmpty()) {
            QMap<Key, double> values;
            for (auto it = thresholdBoxes.cbegin(); it != thresholdBoxes.cend(); ++it) {
                // A threshold that had no value to show (none stored, as an analyzer may keep
                // it) stays so until the user enters one.
                const auto notLoaded = m_notLoaded.constFind(it.key());
                if (notLoaded != m_notLoaded.cend() && notLoaded.value() == it.value()->value())
                    continue;
                // A threshold the user left as loaded keeps its stored value: the box shows it
                // pulled into the box's range and rounded to its step, as an analyzer's own
                // value outside the page's range would be.
                const auto loaded = m_loadedShown.constFind(it.key());
                if (unit == m_loadedUnit && loaded != m_loadedShown.cend()
                    && loaded.value() == it.value()->value())
                    continue;
                values.insert(it.key(),
                              scaledFromOption(options, unit, double(it.value()->value())));
            }
            for (auto it = values.cbegin(); it != values.cend(); ++it) {
                // A value that does not convert back (NaN) leaves the stored threshold alone.
                if (std::isfinite(it.value()))
                    event.setEventThreshold(measure, it.key().first, it.key().second, it.value());
            }
        } else if (orderTable != nullptr) {
            QMap<int, double> values;
            for (int order = firstOrder; order <= lastOrder; ++order) {
                const QTableWidgetItem* cell = orderTable->item(0, order - firstOrder);
                const auto notLoaded = m_notLoadedOrders.constFind(order);
                if (notLoaded != m_notLoadedOrders.cend()
                    && (cell == nullptr || notLoaded.value() == cell->text()))
                    continue;
                bool ok = false;
                double shown = cell != nullptr ? cell->text().toDouble(&ok) : 0.0;
                if (!ok || !std::isfinite(shown))
                    shown = 0.0;
                values.insert(order, scaledFromOption(options, unit, shown));
            }
            for (auto it = values.cbegin(); it != values.cend(); ++it) {
                if (std::isfinite(it.value()))
                    event.setEventThresholdValue(measure, tableThresholdType, tableChannel,
                                                 it.key(), it.value());
            }
        }
    }

    // After the page has set a box's range itself: what the boxes without a loaded value show
    // now is what they show unedited.
    void noteUnloadedShown()
    {
        for (auto it = m_notLoaded.begin(); it != m_notLoaded.end(); ++it) {
            if (SpinBox* box = thresholdBoxes.value(it.key(), nullptr))
                it.value() = box->value();
        }
    }

    void updateEditable(bool editable)
    {
        if (logCheckBox == nullptr)
            return;
        logCheckBox->setInteractive(editable);
        for (SpinBox* box : qAsConst(thresholdBoxes))
            box->setEditable(editable);
    }

private:
    using BoxValue = std::decay_t<decltype(std::declval<SpinBox&>().value())>;

    static constexpr int kNoUnitLeft = -2;

    // Every box and order cell counts as holding no loaded value.
    void noteNothingLoaded()
    {
        for (auto it = thresholdBoxes.cbegin(); it != thresholdBoxes.cend(); ++it) {
            m_notLoaded.insert(it.key(), it.value()->value());
            m_loadedShown.remove(it.key());
        }
        if (orderTable == nullptr || !thresholdBoxes.isEmpty())
            return;
        for (int order = firstOrder; order <= lastOrder; ++order) {
            const QTableWidgetItem* cell = orderTable->item(0, order - firstOrder);
            m_notLoadedOrders.insert(order, cell != nullptr ? cell->text() : QString());
        }
    }

    // What the boxes (by key) and order cells (by order) showed when the last load had no
    // value for them.
    QMap<Key, BoxValue> m_notLoaded;
    QMap<int, QString> m_notLoadedOrders;
    // What the boxes (by key) showed right after the last load put a stored value in them.
    QMap<Key, BoxValue> m_loadedShown;
    int m_loadedUnit = -1; // the unit they were shown in
    // The unit combo's index where a load that could show nothing left it; kNoUnitLeft after a
    // load that showed the stored unit.
    int m_unitLeftAt = kNoUnitLeft;

    static bool isLocked(const Vtl15CpsEventOverridable& event, quint8 measure)
    {
        return measure == 0 && event.general() != nullptr && event.general()->isEn50160();
    }

    static BoxValue boxValue(double value)
    {
        if constexpr (std::is_integral_v<BoxValue>)
            return std::isfinite(value) ? BoxValue(std::lround(value)) : BoxValue(0);
        else
            return BoxValue(value);
    }

    QTableWidgetItem* tableCell(int column)
    {
        if (orderTable->rowCount() < 1)
            orderTable->setRowCount(1);
        if (orderTable->columnCount() <= column)
            orderTable->setColumnCount(column + 1);
        QTableWidgetItem* cell = orderTable->item(0, column);
        if (cell == nullptr) {
            cell = new QTableWidgetItem;
            orderTable->setItem(0, column, cell);
        }
        return cell;
    }

    // The table's spin-box delegate takes the range through its invokable
    // setRange(double minimum, double maximum, double step); another delegate is left alone.
    void giveRangeToDelegate(double minimum, double maximum, double step)
    {
        QAbstractItemDelegate* delegate = orderTable->itemDelegateForRow(0);
        if (delegate == nullptr)
            delegate = orderTable->itemDelegate();
        if (delegate == nullptr
            || delegate->metaObject()->indexOfMethod("setRange(double,double,double)") < 0)
            return;
        QMetaObject::invokeMethod(delegate, "setRange", Qt::DirectConnection,
                                  Q_ARG(double, minimum), Q_ARG(double, maximum),
                                  Q_ARG(double, step));
    }
};

} // namespace Vtl15
