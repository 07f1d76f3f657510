#include "Vtl15CwvStandardInterharmonics.h"

#include "FormFont.h"
#include "Norm.h"
#include "NormTracker.h"
#include "Vtl15CwdSpinBoxDelegate.h"
#include "Vtl15CwgCanvas.h"
#include "Vtl15CwhXyBarSettingsHarmonics.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTableWidget>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kValueAxis = 1;
constexpr int kHeaderSection = 40;

QLabel* captionLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(formFont());
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return label;
}

} // namespace

void Ui_Vtl15CwvStandardInterharmonics::setupUi(QWidget* host)
{
    if (host->objectName().isEmpty())
        host->setObjectName(QStringLiteral("Vtl15CwvStandardInterharmonics"));
    host->resize(1140, 644);
    host->setStyleSheet(QString());

    verticalLayout = new QVBoxLayout(host);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(5);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    groupHarmonics = new QGroupBox(host);
    groupHarmonics->setObjectName(QStringLiteral("groupHarmonics"));
    groupHarmonics->setFont(formFont(true));
    verticalLayout->addWidget(groupHarmonics);

    verticalLayout_2 = new QVBoxLayout(groupHarmonics);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(5);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label_30 = new QLabel(groupHarmonics);
    label_30->setObjectName(QStringLiteral("label_30"));
    label_30->setFont(formFont(true));
    horizontalLayout->addWidget(label_30);
    label_2 = captionLabel(groupHarmonics, "label_2");
    horizontalLayout->addWidget(label_2);
    label_T2_1 = captionLabel(groupHarmonics, "label_T2_1");
    horizontalLayout->addWidget(label_T2_1);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    verticalLayout_2->addLayout(horizontalLayout);

    label_6 = new QLabel(groupHarmonics);
    label_6->setObjectName(QStringLiteral("label_6"));
    verticalLayout_2->addWidget(label_6);

    canvas = new Vtl15CwgCanvas(groupHarmonics);
    canvas->setObjectName(QStringLiteral("canvas"));
    canvas->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    canvas->setFocusPolicy(Qt::StrongFocus);
    verticalLayout_2->addWidget(canvas);

    table = new QTableWidget(groupHarmonics);
    table->setObjectName(QStringLiteral("table"));
    table->setColumnCount(kColumns);
    for (int column = 0; column < kColumns; ++column)
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::number(column + 2)));
    table->setRowCount(1);
    table->setVerticalHeaderItem(0, new QTableWidgetItem);
    table->setEnabled(true);
    table->setFont(formFont());
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    table->setShowGrid(true);
    for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
        header->setMinimumSectionSize(kHeaderSection);
        header->setDefaultSectionSize(kHeaderSection);
    }
    verticalLayout_2->addWidget(table);

    verticalSpacer = new QSpacerItem(20, 100, QSizePolicy::Minimum, QSizePolicy::Preferred);
    verticalLayout_2->addItem(verticalSpacer);

    retranslateUi(host);
    QMetaObject::connectSlotsByName(host);
}

void Ui_Vtl15CwvStandardInterharmonics::retranslateUi(QWidget*)
{
    groupHarmonics->setTitle(QCoreApplication::translate("Vtl15CwvStandardInterharmonics",
                                                         "Voltage interharmonics amplitudes"));
    label_30->setText(
        QCoreApplication::translate("Vtl15CwvStandardInterharmonics", "Time interval"));
    label_2->setText(
        QCoreApplication::translate("Vtl15CwvStandardInterharmonics", "100% of measurements"));
    label_T2_1->setText(QCoreApplication::translate("Vtl15CwvStandardInterharmonics", "(T2)"));
    label_6->setText(QCoreApplication::translate("Vtl15CwvStandardInterharmonics",
                                                 "Interharmonics amplitudes limits"));
}

Vtl15CwvStandardInterharmonics::Vtl15CwvStandardInterharmonics(QWidget* parent)
    : Vtl15Iwv50160HarmonicsInterharmonics(parent)
{
    ui.setupUi(this);
    m_graph = new Vtl15CwhXyBarSettingsHarmonics(this);
    prepareBarGraph(m_graph, ui.canvas);
    m_delegate = new Vtl15CwdSpinBoxDelegate(this);
    setupBarGraph(m_graph, kLastOrder);
    initSingleRowTable(ui.table, m_delegate, Ui_Vtl15CwvStandardInterharmonics::kColumns);
    connect(this, &Vtl15Iwv50160::signalDataChanged, this,
            &Vtl15CwvStandardInterharmonics::slotChanged);
    connectTableAndGraph(ui.table, m_graph);
    setHelpPage(QStringLiteral(
        "qthelp://oqt/doc/html/analyzer_configuration_Chapter2.2.html#50160_interharmonics"));
}

Vtl15CwvStandardInterharmonics::~Vtl15CwvStandardInterharmonics()
{
    // The graph goes before the canvas it filters.
    ui.canvas->removeEventFilter(m_graph);
}

void Vtl15CwvStandardInterharmonics::retranslate()
{
    ui.retranslateUi(this);
}

void Vtl15CwvStandardInterharmonics::setEditable(bool editable)
{
    m_graph->setEditable(editable);
    ui.table->setEditTriggers(editable ? QAbstractItemView::DoubleClicked
                                       : QAbstractItemView::NoEditTriggers);
}

void Vtl15CwvStandardInterharmonics::load(const Norm& norm)
{
    m_graph->setScaleTitle(tr("U[%]"), kValueAxis);
    m_delegate->setRange(norm.tolerances().interharmonicRange());
    if (norm.isGost()) {
        QVector<float> values;
        values.reserve(Ui_Vtl15CwvStandardInterharmonics::kColumns);
        for (int order = kFirstOrder; order <= kLastOrder; ++order) {
            // A norm file without the order answers NaN: an empty cell and no bar.
            const double limit = norm.tolerances().interharmonicTolerance(order);
            const bool known = std::isfinite(limit);
            values.append(known ? float(limit) : 0.0f);
            if (QTableWidgetItem* item = ui.table->item(0, order - kFirstOrder))
                item->setText(known ? QString::number(limit, 'f', 2) : QString());
        }
        m_graph->setSeriesValues(values, Vtl15CwhXyBarSettingsHarmonics::kBars);
    }
    ui.canvas->update();
}

void Vtl15CwvStandardInterharmonics::store()
{
    Norm& norm = NormTracker::instance()->currentNormProperties();
    if (!norm.isGost())
        return;
    for (int column = 0; column < Ui_Vtl15CwvStandardInterharmonics::kColumns; ++column) {
        const QTableWidgetItem* item = ui.table->item(0, column);
        if (item == nullptr)
            continue;
        // An empty or unreadable cell (never loaded) keeps the stored limit rather than
        // overwriting it with 0.
        bool ok = false;
        const double value = item->text().toDouble(&ok);
        if (ok && std::isfinite(value))
            norm.tolerances().setInterharmonicTolerance(column + kFirstOrder, value);
    }
}

void Vtl15CwvStandardInterharmonics::showEvent(QShowEvent* event)
{
    Vtl15Iwv50160HarmonicsInterharmonics::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvStandardInterharmonics::slotChanged()
{
    store();
}

void Vtl15CwvStandardInterharmonics::slotTableSelect()
{
    if (ui.table == nullptr)
        return;
    selectColumn(ui.table, m_graph, ui.canvas, ui.table->currentColumn());
}

void Vtl15CwvStandardInterharmonics::slotGraphSelect(int column)
{
    selectColumn(ui.table, m_graph, ui.canvas, column);
}

void Vtl15CwvStandardInterharmonics::slotGraphChanged(int column, float value)
{
    writeGraphValue(ui.table, column, value);
}

} // namespace Vtl15
