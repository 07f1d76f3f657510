#include "Vtl15CwgMemoryAllocation.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CesStyler.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QLocale>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <mutex>
#include <numeric>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initPointPictures()
{
    Q_INIT_RESOURCE(memorypoints);
}

namespace Vtl15 {

namespace {

const QString kPlaceholder = QStringLiteral("#text#");
constexpr int kSliderStep = 10;
constexpr int kSliderPage = 100;
constexpr int kSliderHeight = 20;

// The usual cards of the analyzer kinds, in megabytes.
constexpr double kSmallCardMiB = 1874.0;
constexpr double kLargeCardMiB = 7496.0;
constexpr double kOtherCardMiB = 1024.0;
const QList<int> kSmallCardTypes = {0, 2};
const QList<int> kLargeCardTypes = {5, 6, 8, 10, 11, 13};

// The system's decimal point, without grouping: "1874.0".
QString megabytes(double value)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 1);
}

QLabel* label(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    return result;
}

int analyzerTypeOf(Vtl15Cps& settings)
{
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
    setupForm();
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

void Vtl15CwgMemoryAllocation::setupForm()
{
    setObjectName(QStringLiteral("Vtl15CwgMemoryAllocation"));
    resize(726, 221);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBox_pointMemory"));
    outer->addWidget(m_group);
    auto* rows = new QVBoxLayout(m_group);
    rows->setObjectName(QStringLiteral("verticalLayout_10"));
    rows->setSpacing(2);
    rows->setContentsMargins(2, 2, 2, 2);

    auto* specs = new QHBoxLayout();
    specs->setObjectName(QStringLiteral("horizontalLayout_memorySpecs"));
    specs->setSpacing(2);
    m_totalCaption = label(m_group, "label_memorySpecsTotal");
    m_totalValue = label(m_group, "label_memorySpecsTotalValue", kPlaceholder);
    m_allocatedCaption = label(m_group, "label_memorySpecsAvaliable");
    m_allocatedValue = label(m_group, "label_memorySpecsAvaliableValue", kPlaceholder);
    m_freeCaption = label(m_group, "label_memorySpecsFree");
    m_freeValue = label(m_group, "label_memorySpecsFreeValue", kPlaceholder);
    for (QLabel* item : {m_totalCaption, m_totalValue, m_allocatedCaption, m_allocatedValue,
                         m_freeCaption, m_freeValue, label(m_group, "label_memorySpecSpacer")})
        specs->addWidget(item);
    rows->addLayout(specs);

    auto* allocation = new QHBoxLayout();
    allocation->setObjectName(QStringLiteral("horizontalLayout_memoryAllocation"));
    allocation->setSpacing(2);
    auto* frame = new QFrame(m_group);
    frame->setObjectName(QStringLiteral("frame_memoryAllocation"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_7"));
    frameLayout->setSpacing(2);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout_memoryAllocation"));
    grid->setSpacing(2);
    m_pointsCaption = label(frame, "label_5");
    m_pointsCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pointsCaption->setMargin(2);
    grid->addWidget(m_pointsCaption, 0, 0);
    m_caption = label(frame, "label_memoryAllocationCaption");
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setMinimumHeight(32);
    m_caption->setMargin(2);
    m_caption->setWordWrap(false);
    grid->addWidget(m_caption, 0, 1);
    auto* line = new QFrame(frame);
    line->setObjectName(QStringLiteral("line_memoryAllocation"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0, 1, 4);
    const std::array<const char*, kPointCount> pictureNames = {"label", "label_2", "label_3",
                                                               "label_4"};
    for (int i = 0; i < kPointCount; ++i) {
        const int row = 3 + i;
        QLabel* picture = label(frame, pictureNames.at(size_t(i)));
        picture->setPixmap(QPixmap(
            QStringLiteral(":/pixmaps/modules/configuration/defaults/memory_config_point_%1.png")
                .arg(i + 1)));
        picture->setAlignment(Qt::AlignCenter);
        picture->setMargin(2);
        grid->addWidget(picture, row, 0);
        auto* slider = new QSlider(Qt::Horizontal, frame);
        slider->setObjectName(QStringLiteral("horizontalSlider_memoryAllocation%1").arg(i + 1));
        slider->setRange(0, kWholeCard);
        slider->setSingleStep(kSliderStep);
        slider->setPageStep(kSliderPage);
        slider->setMaximumHeight(kSliderHeight);
        grid->addWidget(slider, row, 1);
        m_sliders[size_t(i)] = slider;
        QLabel* percent =
            label(frame, qPrintable(QStringLiteral("label_memoryAllocation%1Value").arg(i + 1)),
                  kPlaceholder);
        percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(percent, row, 2);
        m_percentLabels[size_t(i)] = percent;
        QLabel* size =
            label(frame, qPrintable(QStringLiteral("label_memoryAllocation%1Size").arg(i + 1)),
                  kPlaceholder);
        grid->addWidget(size, row, 3);
        m_sizeLabels[size_t(i)] = size;
    }
    frameLayout->addLayout(grid);
    allocation->addWidget(frame);
    rows->addLayout(allocation);
    retranslateUi();
}

void Vtl15CwgMemoryAllocation::retranslate()
{
    retranslateUi();
}

void Vtl15CwgMemoryAllocation::retranslateUi()
{
    m_group->setTitle(tr("Configuration point memory allocation"));
    m_totalCaption->setText(tr("Total:"));
    m_allocatedCaption->setText(tr("Available:"));
    m_freeCaption->setText(tr("Free:"));
    m_pointsCaption->setText(tr("Configuration\nNo."));
    m_caption->setText(tr("Memory allocation"));
    // The values follow only once the form is complete.
    if (m_sizeLabels.back() != nullptr && m_values.size() == kPointCount)
        refresh();
}

int Vtl15CwgMemoryAllocation::value(const Vtl15CmgMeasurementPointNumber& point) const
{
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
        const QSignalBlocker blocker(m_sliders[size_t(i)]);
        m_sliders[size_t(i)]->setValue(m_values.at(i));
    }
    const int sum = std::accumulate(m_values.cbegin(), m_values.cend(), 0);
    const double allocated = sum / 10.0 * m_totalMemory / 100.0;
    const double free = (kWholeCard - sum) / 10.0 * m_totalMemory / 100.0;
    m_totalValue->setText(tr("%1 MB").arg(megabytes(m_totalMemory)));
    m_allocatedValue->setText(tr("%1 MB").arg(megabytes(allocated)));
    m_freeValue->setText(tr("%1 MB").arg(megabytes(free)));
    for (int i = 0; i < kPointCount; ++i) {
        const double percent = m_values.at(i) / 10.0;
        m_percentLabels[size_t(i)]->setText(megabytes(percent) + QStringLiteral("%"));
        m_sizeLabels[size_t(i)]->setText(tr("(%1 / %2 MB)")
                                             .arg(megabytes(percent * m_totalMemory / 100.0))
                                             .arg(megabytes(m_totalMemory)));
    }
    emit signalChanged();
}

void Vtl15CwgMemoryAllocation::processValueChange(int index)
{
    QVector<int> values(kPointCount);
    for (int i = 0; i < kPointCount; ++i)
        values[i] = m_sliders[size_t(i)]->value();
    const int sum = std::accumulate(values.cbegin(), values.cend(), 0);
    if (sum > kWholeCard) {
        // Stops at the free remainder; never below nothing, even when the others were given
        // more than the whole card.
        const int others = sum - values.at(index);
        values[index] = qMax(0, kWholeCard - others);
    }
    m_values = values;
    refresh();
}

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

void Vtl15CwgMemoryAllocation::signalConnectionChanged(bool)
{
    emit signalChanged();
}

} // namespace Vtl15
