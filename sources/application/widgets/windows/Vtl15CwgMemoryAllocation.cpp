/*
 * Divides the memory card among the four points and shows the result. A slider move enters through
 * its slot, processValueChange() trims the moved share to what is free, and refresh() writes the
 * shares back to sliders and labels and emits signalChanged. Shares set from outside go through
 * setValue() and appear at the next refresh(). The card size is held in m_totalMemory, which
 * updateTotalMemory() alone recalculates, so it has to run before refresh() when the settings have
 * changed.
 */
#include "Vtl15CwgMemoryAllocation.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CesStyler.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QLocale>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <mutex>
#include <numeric>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initPointPictures()
{
    Q_INIT_RESOURCE(memorypoints);
}

namespace Vtl15 {

namespace {

// The usual cards of the analyzer kinds, in megabytes.
constexpr double kSmallCardMiB = 1874.0;
constexpr double kLargeCardMiB = 7496.0;
constexpr double kOtherCardMiB = 1024.0;
const QList<int> kSmallCardTypes = {0, 2};
const QList<int> kLargeCardTypes = {5, 6, 8, 10, 11, 13};

// The chosen language's decimal sign, without grouping: "1874.0", German "1874,0".
QString megabytes(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 1);
}

int analyzerTypeOf(Vtl15Cps& settings)
{
    // The type is read from the first point and taken for the whole document.
    return settings.measurementPoint(Vtl15CmgMeasurementPointNumber(0)).general().analyzerType();
}

} // namespace

Vtl15CwgMemoryAllocation::Vtl15CwgMemoryAllocation(QWidget* parent)
    : Vtl15CwgWidget(parent)
    , m_values(kPointCount, 0)
{
    // This static library does not register its pictures by itself.
    static std::once_flag picturesRegistered;
    std::call_once(picturesRegistered, initPointPictures);
    m_ui.setupUi(this);
    m_sliders = {m_ui.horizontalSlider_memoryAllocation1, m_ui.horizontalSlider_memoryAllocation2,
                 m_ui.horizontalSlider_memoryAllocation3, m_ui.horizontalSlider_memoryAllocation4};
    m_percentLabels = {m_ui.label_memoryAllocation1Value, m_ui.label_memoryAllocation2Value,
                       m_ui.label_memoryAllocation3Value, m_ui.label_memoryAllocation4Value};
    m_sizeLabels = {m_ui.label_memoryAllocation1Size, m_ui.label_memoryAllocation2Size,
                    m_ui.label_memoryAllocation3Size, m_ui.label_memoryAllocation4Size};
    connect(m_sliders[0], &QSlider::valueChanged, this,
            &Vtl15CwgMemoryAllocation::slotProcessValue1Change);
    connect(m_sliders[1], &QSlider::valueChanged, this,
            &Vtl15CwgMemoryAllocation::slotProcessValue2Change);
    connect(m_sliders[2], &QSlider::valueChanged, this,
            &Vtl15CwgMemoryAllocation::slotProcessValue3Change);
    connect(m_sliders[3], &QSlider::valueChanged, this,
            &Vtl15CwgMemoryAllocation::slotProcessValue4Change);
    if (auto* transfer = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander()))
        connect(transfer, &Vtl15CagTaskCommanderTransfer::signalConnectionChanged, this,
                &Vtl15CwgMemoryAllocation::signalConnectionChanged);
    Vtl15CesStyler::instance()->applyStyleSheet(this);
    refresh();
}

Vtl15CwgMemoryAllocation::~Vtl15CwgMemoryAllocation() = default;

void Vtl15CwgMemoryAllocation::retranslate()
{
    m_ui.retranslateUi(this);
    refresh();
}

int Vtl15CwgMemoryAllocation::value(const Vtl15CmgMeasurementPointNumber& point) const
{
    // An index outside the four points reads as 0, without a warning.
    return m_values.value(point.index(), 0);
}

void Vtl15CwgMemoryAllocation::setValue(const Vtl15CmgMeasurementPointNumber& point, int value)
{
    if (point.index() < 0 || point.index() >= kPointCount) {
        qWarning() << "value not handled in switch:" << point.index();
        return;
    }
    m_values[point.index()] = value;
}

double Vtl15CwgMemoryAllocation::updateTotalMemory()
{
    Vtl15CagPresenterSettings* presenter = Vtl15CagPresenterSettings::instance();
    Vtl15Cps& edited = presenter->settings(0);
    Vtl15Cps& analyzer = presenter->settings(1);
    const int editedType = analyzerTypeOf(edited);
    // An equal type is not enough: the analyzer's own document must also be loaded before its card
    // size counts. For an edited type 5 with no loaded analyzer document the result is 7496.0, and
    // with a loaded one of type 5 it is that document's disk size.
    const bool sameAnalyzer = editedType == analyzerTypeOf(analyzer) && analyzer.isLoaded();
    if (kSmallCardTypes.contains(editedType))
        m_totalMemory = sameAnalyzer ? double(analyzer.memory().diskSize()) : kSmallCardMiB;
    else if (kLargeCardTypes.contains(editedType))
        m_totalMemory = sameAnalyzer ? double(analyzer.memory().diskSize()) : kLargeCardMiB;
    else
        m_totalMemory = kOtherCardMiB;
    return m_totalMemory;
}

void Vtl15CwgMemoryAllocation::refresh()
{
    for (int i = 0; i < kPointCount; ++i) {
        // Blocked, because setValue() would otherwise call processValueChange() midway, which
        // would read sliders not yet written and overwrite m_values.
        const QSignalBlocker blocker(m_sliders[size_t(i)]);
        m_sliders[size_t(i)]->setValue(m_values.at(i));
    }
    const int sum = std::accumulate(m_values.cbegin(), m_values.cend(), 0);
    // Dividing by 10 turns tenths into percent. Shares adding up to 600 on a card of 1874.0 give
    // 1124.4 allocated and 749.6 free.
    const double allocated = sum / 10.0 * m_totalMemory / 100.0;
    const double free = (kWholeCard - sum) / 10.0 * m_totalMemory / 100.0;
    m_ui.label_memorySpecsTotalValue->setText(tr("%1 MB").arg(megabytes(m_totalMemory)));
    m_ui.label_memorySpecsAvaliableValue->setText(tr("%1 MB").arg(megabytes(allocated)));
    m_ui.label_memorySpecsFreeValue->setText(tr("%1 MB").arg(megabytes(free)));
    for (int i = 0; i < kPointCount; ++i) {
        const double percent = m_values.at(i) / 10.0;
        m_percentLabels[size_t(i)]->setText(megabytes(percent) + QStringLiteral("%"));
        m_sizeLabels[size_t(i)]->setText(tr("(%1 / %2 MB)")
                                             .arg(megabytes(percent * m_totalMemory / 100.0))
                                             .arg(megabytes(m_totalMemory)));
    }
    // Sent on each refresh, changed or not, so a directly connected receiver that calls refresh()
    // again without a condition would recurse endlessly.
    emit signalChanged();
}

void Vtl15CwgMemoryAllocation::processValueChange(int index)
{
    QVector<int> values(kPointCount);
    for (int i = 0; i < kPointCount; ++i)
        values[i] = m_sliders[size_t(i)]->value();
    // With the others at 400, 300 and 200, moving the fourth slider to 250 makes 1150; the others
    // hold 900, so it is set back to 100.
    const int sum = std::accumulate(values.cbegin(), values.cend(), 0);
    if (sum > kWholeCard) {
        // Stops at the free remainder; never below nothing, even when the others were given
        // more than the whole card.
        const int others = sum - values.at(index);
        values[index] = qMax(0, kWholeCard - others);
    }
    m_values = values;
    // Puts a trimmed share back on its slider, which still stands where the user moved it.
    refresh();
}

// The new value passed by the slider is not needed, as processValueChange() reads the sliders
// again; the four slots differ in the index they pass.
void Vtl15CwgMemoryAllocation::slotProcessValue1Change(int)
{
    processValueChange(0);
}

void Vtl15CwgMemoryAllocation::slotProcessValue2Change(int)
{
    processValueChange(1);
}

void Vtl15CwgMemoryAllocation::slotProcessValue3Change(int)
{
    processValueChange(2);
}

void Vtl15CwgMemoryAllocation::slotProcessValue4Change(int)
{
    processValueChange(3);
}

void Vtl15CwgMemoryAllocation::slotCheckBoxChanged(int)
{
    emit signalChanged();
}

// A slot despite its name. It tells receivers that the connection changed but leaves m_totalMemory
// and the labels as they are until updateTotalMemory() and refresh() run.
void Vtl15CwgMemoryAllocation::signalConnectionChanged(bool)
{
    emit signalChanged();
}

} // namespace Vtl15
