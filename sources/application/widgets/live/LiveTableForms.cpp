/*
 * Builds the widget tree of a live harmonics tab in code: a horizontal splitter in the host, with
 * a factor table on the left and a freeze table on the right. A helper makes each splitter part
 * with its own grid layout, and the tables are then placed in these. The returned form only points
 * to the tables; Qt's parent chain up to the host owns them.
 */
#include "LiveTableForms.h"

#include "Vtl15CwtFreezeTableWidget.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kMinimumSectionPx = 22;
constexpr int kFactorSectionPx = 60;
constexpr int kHarmonicSectionPx = 70;
constexpr int kRowSectionPx = 30;
constexpr int kFactorStretch = 1;
constexpr int kHarmonicsStretch = 6;

QWidget* splitterPart(QSplitter* splitter, const char* name, const char* layoutName, int stretch)
{
    auto* part = new QWidget(splitter);
    part->setObjectName(QString::fromLatin1(name));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The stretch factors 1 and 6 let the harmonics part take most of the spare width.
    policy.setHorizontalStretch(stretch);
    part->setSizePolicy(policy);
    auto* layout = new QGridLayout(part);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Parts line up in the order of the calls, so the first one made is the splitter's widget 0,
    // on the left.
    splitter->addWidget(part);
    return part;
}

} // namespace

LiveHarmonicsForm buildLiveHarmonicsForm(QWidget* host, const char* freezeTableName,
                                         int maximumHeight)
{
    LiveHarmonicsForm form;
    // Installs itself on the host, which must not have a layout yet.
    auto* layout = new QVBoxLayout(host);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, host);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(splitter);

    QWidget* left = splitterPart(splitter, "widget_2", "gridLayout", kFactorStretch);
    form.factorTable = new QTableView(left);
    form.factorTable->setObjectName(QStringLiteral("table_factor"));
    form.factorTable->horizontalHeader()->setMinimumSectionSize(kMinimumSectionPx);
    form.factorTable->horizontalHeader()->setDefaultSectionSize(kFactorSectionPx);
    form.factorTable->verticalHeader()->setMinimumSectionSize(kMinimumSectionPx);
    // The cast holds because splitterPart gives each part a QGridLayout; changing the layout there
    // means changing both casts here.
    static_cast<QGridLayout*>(left->layout())->addWidget(form.factorTable, 0, 0);

    QWidget* right = splitterPart(splitter, "widget_1", "gridLayout_2", kHarmonicsStretch);
    form.freezeTable = new Vtl15CwtFreezeTableWidget(right);
    form.freezeTable->setObjectName(QString::fromLatin1(freezeTableName));
    form.freezeTable->horizontalHeader()->setMinimumSectionSize(kMinimumSectionPx);
    form.freezeTable->horizontalHeader()->setDefaultSectionSize(kHarmonicSectionPx);
    form.freezeTable->verticalHeader()->setMinimumSectionSize(kMinimumSectionPx);
    // Only this table gets a default row height; the factor table keeps the style's.
    form.freezeTable->verticalHeader()->setDefaultSectionSize(kRowSectionPx);
    static_cast<QGridLayout*>(right->layout())->addWidget(form.freezeTable, 0, 0);

    // A positive height caps the host and both tables alike, so 200 limits all three to 200
    // pixels. Zero or a negative value means no cap: no maximum is set, and the explicit minimum
    // sizes of the host and the freeze table are cleared.
    if (maximumHeight > 0) {
        host->setMaximumHeight(maximumHeight);
        form.factorTable->setMaximumHeight(maximumHeight);
        form.freezeTable->setMaximumHeight(maximumHeight);
    } else {
        host->setMinimumSize(0, 0);
        form.freezeTable->setMinimumSize(0, 0);
    }
    return form;
}

} // namespace Vtl15
