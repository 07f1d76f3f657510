/*
 * Builds the widget tree of a settings form with a voltage tab and a current tab, covering total
 * distortion, per-order limits and limits by short-circuit ratio. Helpers in the unnamed namespace
 * create and configure single widgets; setupUi has the setup methods store them in the form's
 * members, then calls retranslateUi, which writes most of the visible text. Numeric column headers
 * are set while the tables are built. Since retranslateUi writes to labels and header items made
 * earlier, both tabs must exist before it runs, and slots are connected by name last. Controls for
 * several norms are created side by side; this code hides none of them and loads no limit values.
 */
#include "Vtl15CwvStandardHarmonicsForm.h"

#include "FormWidgets.h"

#include "FormFont.h"
#include "Vtl15CwgCanvas.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// Serves as the fallback object name of the host and as the translation context of the order
// numbers in retranslateUi. The other lookups there spell the same context out as a literal, so
// renaming it here alone would split the form across two contexts.
constexpr const char* kContext = "Vtl15CwvStandardHarmonics";
// The leading colon makes this a path in Qt's resource system, not a file on disk.
constexpr const char* kVoltageIcon =
    ":/pixmaps/modules/configuration/menu/tabs/tab_icon_harmonics_voltage.png";
constexpr const char* kCurrentIcon =
    ":/pixmaps/modules/configuration/menu/tabs/tab_icon_harmonics_currency.png";

// A starting size only: setupUi passes it to resize, and the host's layout shares out the space
// again whenever the host changes size.
constexpr int kHostWidth = 1645;
constexpr int kHostHeight = 1631;
constexpr int kGridHorizontalSpacing = 9;
constexpr int kGridVerticalSpacing = 5;
// Applied to both headers of an order table, as minimum and as default: columns start 40 pixels
// wide and the single row 40 pixels high.
constexpr int kOrderSectionPx = 40;
// Caps the order tables that don't ask for a fixed height. One 40-pixel row leaves 50 pixels for
// the column header, the frame and a scroll bar.
constexpr int kOrderTableMaximumHeightPx = 90;
constexpr int kVoltageCanvasHeightPx = 200;
constexpr int kCurrentCanvasHeightPx = 300;
constexpr int kUnitWidthPx = 20;
constexpr int kNarrowBoxWidthPx = 104;
constexpr int kTimeBoxWidthPx = 200;
constexpr int kToleranceBoxWidthPx = 400;
constexpr int kFactorColumnWidthPx = 290;

// The IEEE 519 groups place their children at fixed pixel positions.
constexpr int kRangeRowPitchPx = 36;
// These sizes must fit the x positions chosen in the three limit setups. In setupOddLimits a label
// at 41 ends at 57, the lower bound runs from 62 to 147, the middle label from 156 to 172 and the
// upper bound from 177 to 262, short of the table at 310.
constexpr int kRelationWidthPx = 16;
constexpr int kRelationHeightPx = 30;
constexpr int kBoundWidthPx = 85;
constexpr int kBoundHeightPx = 27;
constexpr double kBoundMaximum = 1000000;
constexpr int kHeadingSizePx = 30;
// Both the minimum and the default column width, so a column can't be dragged narrower than 90
// pixels. The six-column table derives its width from it: 6 * 90 + 2 = 542.
constexpr int kLimitSectionPx = 90;
constexpr int kLimitRowSectionPx = 30;
constexpr int kLimitTableHeightPx = 171;
constexpr int kSmallLimitTableHeightPx = 151;
// Equals seven columns of kLimitSectionPx, 7 * 90 = 630, but is not computed from them, so a
// change to the section width or the column count has to be carried over here by hand.
constexpr int kStackedLimitWidthPx = 630;
// The column count also tells the two kinds of table apart: limitTable and setHeaders compare it
// with seven to decide how to treat the column whose header is translated.
constexpr int kOddLimitColumns = 6;
constexpr int kOddAndEvenLimitColumns = 7;
// One table row per range row on the left of the group: five in setupOddLimits and
// setupOddAndEvenLimits, three in setupSmallOddLimits. Adding a range means changing both the
// count and the rows placed there.
constexpr int kLimitRows = 5;
constexpr int kSmallLimitRows = 3;
// Counted from zero, after "TDD" and "2 ≤ h < 7". It must match the position of the empty entry in
// the seven-column list of setHeaders; otherwise retranslateUi would overwrite a finished header
// and leave another one blank.
constexpr int kTranslatedLimitColumn = 2; // "7 ≤ h < 11" of the seven-column tables
constexpr int kChooserWidthPx = 191;
constexpr int kChooserHeightPx = 51;
constexpr int kChooserRadioWidthPx = 112;
constexpr int kChooserRadioHeightPx = 23;
// Current-harmonics tables translate their headers from this order on.
constexpr int kFirstTranslatedCurrentOrder = 26;

// Creates the layout without a parent. It gets an owner when the caller passes it to setLayout or
// addLayout, so a layout that is built and then not installed would leak and arrange nothing.
template <typename T>
T* makeLayout(const char* name, int spacing = -1)
{
    auto* layout = new T;
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(0, 0, 0, 0);
    // A negative spacing means "not given" and keeps the style's default. Zero is a real request
    // and is applied, as for verticalLayout_4, whose groups follow each other without a gap.
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return layout;
}

// Leaves the spacing argument of makeLayout out because the two directions differ here: 9 pixels
// between columns, 5 between rows.
QGridLayout* makeGrid(const char* name)
{
    auto* grid = makeLayout<QGridLayout>(name);
    grid->setHorizontalSpacing(kGridHorizontalSpacing);
    grid->setVerticalSpacing(kGridVerticalSpacing);
    return grid;
}

// The label stays without text until retranslateUi. Setting the font explicitly matters inside the
// group boxes: their bold font would otherwise be inherited, so a plain label needs
// formFont(false) as much as a heading needs the bold one.
QLabel* makeLabel(QWidget* parent, const char* name, bool bold = false,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* text = makeNamed<QLabel>(parent, name);
    text->setFont(formFont(bold));
    text->setAlignment(alignment);
    return text;
}

// The minimum width reserves room for the "%" that arrives later in retranslateUi.
QLabel* unitLabel(QWidget* parent, const char* name)
{
    QLabel* unit = makeLabel(parent, name, false, Qt::AlignCenter);
    unit->setMinimumWidth(kUnitWidthPx);
    return unit;
}

// Sets look and width but no numeric range, unlike bound and the "above threshold" box of
// setupOddLimits. The vertical policy is fixed, so spare height in a group goes elsewhere.
Vtl15CwgDoubleSpinBox* spinBox(QWidget* parent, const char* name, int minimumWidth,
                               QSizePolicy::Policy horizontal = QSizePolicy::Minimum)
{
    auto* box = makeNamed<Vtl15CwgDoubleSpinBox>(parent, name);
    box->setFont(formFont());
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setLayoutDirection(Qt::LeftToRight);
    box->setMinimumWidth(minimumWidth);
    box->setSizePolicy(horizontal, QSizePolicy::Fixed);
    return box;
}

// Serves two purposes through the shape: HLine and VLine give separators, while StyledPanel gives
// a bordered container that the caller then fills through a layout of its own.
QFrame* makeFrame(QWidget* parent, const char* name, QFrame::Shape shape, QFrame::Shadow shadow)
{
    auto* result = makeNamed<QFrame>(parent, name);
    result->setFrameShape(shape);
    result->setFrameShadow(shadow);
    return result;
}

// The bold font is meant for the title, but Qt passes it on to children that set no font of their
// own. The radio buttons and label_6 take it over that way; labels and tables made by the helpers
// override it.
QGroupBox* group(QWidget* parent, const char* name, QSizePolicy::Policy horizontal,
                 QSizePolicy::Policy vertical)
{
    auto* box = makeNamed<QGroupBox>(parent, name);
    box->setFont(formFont(true));
    box->setSizePolicy(horizontal, vertical);
    return box;
}

// A spacer item is not a widget and has no parent; the layout that receives it through addItem
// owns it. With the default policies it takes up spare width and pushes its neighbours aside.
QSpacerItem* spacer(int width, int height, QSizePolicy::Policy horizontal = QSizePolicy::Expanding,
                    QSizePolicy::Policy vertical = QSizePolicy::Minimum)
{
    return new QSpacerItem(width, height, horizontal, vertical);
}

// Qt makes radio buttons with the same parent exclusive by default, so the parent passed here
// decides which buttons form one choice.
QRadioButton* radio(QWidget* parent, const char* name)
{
    return makeNamed<QRadioButton>(parent, name);
}

// The vertical policy lets the graph take the spare height of its page, while the order table
// below stays at or under its size hint. Strong focus lets the canvas receive the keyboard by Tab
// and by click.
Vtl15CwgCanvas* canvas(QWidget* parent, const char* name, int minimumHeight)
{
    auto* area = makeNamed<Vtl15CwgCanvas>(parent, name);
    area->setMinimumHeight(minimumHeight);
    area->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    area->setFocusPolicy(Qt::StrongFocus);
    return area;
}

// A one-row table of the orders 2 to columns + 1; the cells stay empty for the page to fill.
QTableWidget* orderTable(QWidget* parent, const char* name, int columns, bool fixedHeight = false)
{
    auto* table = makeNamed<QTableWidget>(parent, name);
    table->setColumnCount(columns);
    // Column c stands for order c + 2, because the list starts at the second harmonic: column 0
    // reads "2" and column 24 reads "26". retranslateUi relies on the same offset when it goes
    // back from an order to its column.
    for (int column = 0; column < columns; ++column)
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::number(column + 2)));
    table->setRowCount(1);
    // The row header item must be created here: retranslateUi calls setText on
    // verticalHeaderItem(0) without a check, and Qt returns null for a header item that was not
    // set.
    table->setVerticalHeaderItem(0, new QTableWidgetItem);
    table->setFont(formFont());
    table->setShowGrid(true);
    for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
        header->setMinimumSectionSize(kOrderSectionPx);
        header->setDefaultSectionSize(kOrderSectionPx);
    }
    // Fixed holds the table at its size hint. Maximum lets it shrink below the hint but not grow
    // past it, and the pixel cap is added for that case alone. table_GostWeek is the one table
    // that asks for the fixed form.
    if (fixedHeight) {
        table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        table->setMaximumHeight(kOrderTableMaximumHeightPx);
    }
    return table;
}

// One page of a stacked widget holding a graph canvas above its order table.
QWidget* orderPage(QStackedWidget* stacked, const char* name, const char* gridName,
                   QGridLayout*& grid)
{
    // Having the stack as parent does not yet make the widget a page; the addWidget call below
    // does.
    auto* page = makeNamed<QWidget>(stacked, name);
    // Written through the reference, so the caller's layout member is set when this returns and
    // can take the canvas and the table at once.
    grid = makeGrid(gridName);
    page->setLayout(grid);
    // The order of these calls fixes the page indexes. Each stack filled through this helper adds
    // its partial page first, as 0, and its week page second, as 1, and setupUi selects pages by
    // those numbers.
    stacked->addWidget(page);
    return page;
}

// A relation label ("<", "≥") of a range row.
QLabel* relation(QWidget* parent, const char* name, int x, int y)
{
    // The sign itself is not known here: retranslateUi sorts the labels into a "<" list and a "≥"
    // list. A label added to a range row must also be added to one of them, or it stays blank.
    QLabel* text = makeLabel(parent, name, false, Qt::AlignCenter);
    text->setWordWrap(true);
    text->setGeometry(x, y, kRelationWidthPx, kRelationHeightPx);
    return text;
}

// A short-circuit-ratio bound of a range row, one pixel below its labels.
Vtl15CwgDoubleSpinBox* bound(QWidget* parent, const char* name, int x, int y)
{
    auto* box = makeNamed<Vtl15CwgDoubleSpinBox>(parent, name);
    box->setFont(formFont());
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setLayoutDirection(Qt::LeftToRight);
    // Ratios can run far beyond a percentage, so the upper end is raised explicitly. A Qt spin box
    // clamps a value to its range, hence the range has to be in place before a ratio is loaded.
    box->setMaximum(kBoundMaximum);
    // Labels and boxes of a row are given the same y. For y = 93 the 30-pixel labels cover 93 to
    // 123 and the 27-pixel box covers 94 to 121, which centres it to within a pixel.
    box->setGeometry(x, y + 1, kBoundWidthPx, kBoundHeightPx);
    return box;
}

// Heads the column of ratio bounds in the three limit groups; the square of 30 by 30 pixels is
// placed by hand, since those groups have no layout.
QLabel* ratioHeading(QWidget* parent, const char* name, int x, int y)
{
    QLabel* heading = makeLabel(parent, name, true, Qt::AlignCenter);
    // The text set later holds sub tags. Fixing the format makes the label render them as
    // subscripts without depending on Qt's guess whether a string is rich text.
    heading->setTextFormat(Qt::RichText);
    heading->setGeometry(x, y, kHeadingSizePx, kHeadingSizePx);
    return heading;
}

// The limits of one short-circuit-ratio range per row; the headers come from setHeaders and
// retranslateUi.
QTableWidget* limitTable(QWidget* parent, const char* name, int rows, int columns,
                         const QRect& geometry)
{
    auto* table = makeNamed<QTableWidget>(parent, name);
    table->setFont(formFont());
    table->setColumnCount(columns);
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        table->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
    // Creates an empty header item for each column, so that setHeaders and retranslateUi can call
    // setText on it directly. Without these items horizontalHeaderItem would return null there.
    for (int column = 0; column < columns; ++column)
        table->setHorizontalHeaderItem(column, new QTableWidgetItem);
    // Cell items are made for the first row, leaving out column 2 in the seven-column tables, and
    // below it just for the first cell of the second row. The other cells hold no item, and
    // QTableWidget::item returns null for them until one is set or the user edits the cell, so
    // code that reads the limits has to allow for that.
    for (int column = 0; column < columns; ++column) {
        if (columns != kOddAndEvenLimitColumns || column != kTranslatedLimitColumn)
            table->setItem(0, column, new QTableWidgetItem);
    }
    // Keeps setItem inside the table if it has a single row; the row counts used in this form, 5
    // and 3, both pass.
    if (rows > 1)
        table->setItem(1, 0, new QTableWidgetItem);
    table->horizontalHeader()->setMinimumSectionSize(kLimitSectionPx);
    table->horizontalHeader()->setDefaultSectionSize(kLimitSectionPx);
    // The last column takes the width that remains beside the others, so no blank strip appears at
    // the right edge when the table is wider than its columns.
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setMinimumSectionSize(kLimitRowSectionPx);
    // A cell opens for editing on a double click, on the platform's edit key or when the user
    // starts typing. A single click just selects it, which makes accidental changes to a limit
    // less likely.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setAutoScroll(true);
    // Tab moves from cell to cell inside the table instead of leaving it, which suits typing in a
    // whole row of limits.
    table->setTabKeyNavigation(true);
    table->setDropIndicatorShown(true);
    table->setDragDropOverwriteMode(true);
    table->setAlternatingRowColors(false);
    table->setShowGrid(true);
    table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // The geometry counts because the parents, a group box or a page from limitPage, have no
    // layout. If one were added there and given this table, it would override these numbers.
    table->setGeometry(geometry);
    return table;
}

// The untranslated column headers: two lines, the range and "[%]".
void setHeaders(QTableWidget* table)
{
    // Both lists are static, so they are built once, on the first call, and shared by all five
    // limit tables. They hold numbers and symbols that are not passed through translate, so a
    // change of language does not touch them.
    static const QStringList sixColumns = {QStringLiteral("TDD"),
                                           QStringLiteral("2 \u2264 h < 11"),
                                           QStringLiteral("11 \u2264 h < 17"),
                                           QStringLiteral("17 \u2264 h < 23"),
                                           QStringLiteral("23 \u2264 h < 35"),
                                           QStringLiteral("35 \u2264 h \u2264 50")};
    static const QStringList sevenColumns = {QStringLiteral("TDD"),
                                             QStringLiteral("2 \u2264 h < 7"),
                                             QString(),
                                             QStringLiteral("11 \u2264 h < 17"),
                                             QStringLiteral("17 \u2264 h < 23"),
                                             QStringLiteral("23 \u2264 h < 35"),
                                             QStringLiteral("35 \u2264 h \u2264 50")};
    // The list is chosen by column count alone: seven selects the longer one, and any other count
    // falls to the six-column list. The reference avoids copying it.
    const QStringList& headers =
        table->columnCount() == kOddAndEvenLimitColumns ? sevenColumns : sixColumns;
    // The double bound protects both sides: a table with more columns than the list keeps blank
    // headers at the end, and one with fewer leaves the last texts unused.
    for (int column = 0; column < table->columnCount() && column < headers.size(); ++column) {
        // The blank entry marks the column left to retranslateUi. Skipping it avoids a header that
        // shows just the unit. For the other columns "TDD", for example, becomes "TDD" over "[%]".
        if (!headers.at(column).isEmpty())
            table->horizontalHeaderItem(column)->setText(headers.at(column)
                                                         + QStringLiteral("\n[%]"));
    }
}

// The "Show harmonics" choice between the odd and the even table.
QGroupBox* chooser(QWidget* parent, const char* name, int x, int y, const char* oddName,
                   const char* evenName, QRadioButton*& odd, QRadioButton*& even)
{
    // The two buttons are children of this box, so they exclude each other without affecting the
    // second chooser or the time interval buttons, which have other parents.
    auto* box = makeNamed<QGroupBox>(parent, name);
    box->setFont(formFont(true));
    box->setGeometry(x, y, kChooserWidthPx, kChooserHeightPx);
    // Both buttons go back through the reference parameters into the form's members. The x and y
    // values are relative to the box, not to the group around it.
    odd = radio(box, oddName);
    odd->setGeometry(15, 17, kChooserRadioWidthPx, kChooserRadioHeightPx);
    // The odd choice starts checked, in step with the stack beside it: the odd page is added
    // first, and a QStackedWidget shows its first page until told otherwise. Nothing here connects
    // the buttons to the stack, so later switching needs a slot.
    odd->setChecked(true);
    even = radio(box, evenName);
    even->setGeometry(105, 17, kChooserRadioWidthPx, kChooserRadioHeightPx);
    return box;
}

// Uses the same height for both stacks, although the tables of the small group are 20 pixels
// lower: 151 against 171.
QStackedWidget* limitStack(QWidget* parent, const char* name, int x, int y)
{
    auto* stacked = makeNamed<QStackedWidget>(parent, name);
    stacked->setGeometry(x, y, kStackedLimitWidthPx, kLimitTableHeightPx);
    return stacked;
}

// Unlike orderPage, this gives the page no layout; the table sits at the page's origin with the
// geometry passed to limitTable. The first page added gets index 0, which is the odd one in both
// stacks.
QWidget* limitPage(QStackedWidget* stacked, const char* name)
{
    auto* page = makeNamed<QWidget>(stacked, name);
    stacked->addWidget(page);
    return page;
}

} // namespace

void Ui_Vtl15CwvStandardHarmonics::setupUi(QWidget* host)
{
    // A name already given by the caller is kept. The fallback gives the host a name of its own
    // for lookups by object name.
    if (host->objectName().isEmpty())
        host->setObjectName(QLatin1String(kContext));
    host->resize(kHostWidth, kHostHeight);
    host->setMinimumSize(0, 0);
    host->setStyleSheet(QString());

    verticalLayout = makeLayout<QVBoxLayout>("verticalLayout", 5);
    host->setLayout(verticalLayout);
    // Has to exist before the two setup calls below, because both tabs are created as its
    // children.
    tabWidget = makeNamed<QTabWidget>(host, "tabWidget");
    tabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tabWidget->setTabsClosable(false);
    // The pages inherit the form's Tahoma from here.
    tabWidget->setFont(formFont());

    // Each setup method assigns its tab member, tab_1 or tab_2, which the following addTab then
    // uses, so the two calls of a pair can't be swapped.
    setupVoltageTab(host);
    // The caption is left out here and set by retranslateUi, which finds the tab again through its
    // page widget.
    tabWidget->addTab(tab_1, QIcon(QLatin1String(kVoltageIcon)), QString());
    setupCurrentTab(host);
    tabWidget->addTab(tab_2, QIcon(QLatin1String(kCurrentIcon)), QString());
    verticalLayout->addWidget(tabWidget);

    // Runs after both tabs are complete, since it dereferences labels, radio buttons and header
    // items from all the setup methods without checking them.
    retranslateUi(host);

    // The starting pages can be chosen only now that the stacks are filled; setCurrentIndex
    // ignores an index that has no page.
    tabWidget->setCurrentIndex(0);
    // Index 1 is the second page added, page_harmonicsWeek. stackedCurrentHarmonics opens on its
    // week page in the same way, while stacked_Gost opens on page_GostPartial.
    stackedHarmonics->setCurrentIndex(1);
    stacked_Gost->setCurrentIndex(0);
    stackedCurrentHarmonics->setCurrentIndex(1);

    // Connects slots named on_<object name>_<signal> to the children found by name, so all widgets
    // must exist and be named by now. Coming last also keeps the signals raised during
    // construction, such as the page changes just above, away from those slots. Renaming a widget
    // silently breaks its slot.
    QMetaObject::connectSlotsByName(host);
}

// The host is not needed, as the tab hangs from tabWidget. Widgets in nested layouts are created
// with their group box as parent, because such a layout belongs to no widget until addLayout
// attaches it.
void Ui_Vtl15CwvStandardHarmonics::setupVoltageTab(QWidget*)
{
    tab_1 = makeNamed<QWidget>(tabWidget, "tab_1");
    verticalLayout_4 = makeLayout<QVBoxLayout>("verticalLayout_4", 0);
    tab_1->setLayout(verticalLayout_4);

    // THD of voltage: the time intervals on the left, the thresholds on the right.
    groupTHD_U = group(tab_1, "groupTHD_U", QSizePolicy::Minimum, QSizePolicy::Maximum);
    gridLayout_2 = makeGrid("gridLayout_2");
    groupTHD_U->setLayout(gridLayout_2);
    gridLayout_3 = makeLayout<QGridLayout>("gridLayout_3");
    gridLayout_3->setVerticalSpacing(kGridVerticalSpacing);
    label_26 = makeLabel(groupTHD_U, "label_26", true);
    // The heading spans the four columns shared by the box and the first label below it. Each of
    // those takes two, and the longer IEEE 519 caption has column 4 to itself.
    gridLayout_3->addWidget(label_26, 0, 0, 1, 4);
    THDTimeLimit = spinBox(groupTHD_U, "THDTimeLimit", kTimeBoxWidthPx);
    gridLayout_3->addWidget(THDTimeLimit, 1, 0, 1, 2);
    label_25 = makeLabel(groupTHD_U, "label_25");
    gridLayout_3->addWidget(label_25, 1, 2, 1, 2);
    // A second caption for the same box: label_25 reads "% of measurements" and this one adds "(3
    // s)". Both are placed in the row, and this method leaves both visible.
    label_25_IEEE519 = makeLabel(groupTHD_U, "label_25_IEEE519");
    gridLayout_3->addWidget(label_25_IEEE519, 1, 4);
    // The expanding spacer in the last column takes the spare width, which keeps the box and its
    // captions together at the left. The week row below does the same.
    horizontalSpacer_thd = spacer(40, 0);
    gridLayout_3->addItem(horizontalSpacer_thd, 1, 5);
    THDTimeLimitWeek = spinBox(groupTHD_U, "THDTimeLimitWeek", kTimeBoxWidthPx);
    gridLayout_3->addWidget(THDTimeLimitWeek, 2, 0, 1, 2);
    label_Thd_Week = makeLabel(groupTHD_U, "label_Thd_Week");
    gridLayout_3->addWidget(label_Thd_Week, 2, 2, 1, 2);
    label_Thd_Week_IEEE519 = makeLabel(groupTHD_U, "label_Thd_Week_IEEE519");
    gridLayout_3->addWidget(label_Thd_Week_IEEE519, 2, 4);
    horizontalSpacer_thdWeek = spacer(40, 0);
    gridLayout_3->addItem(horizontalSpacer_thdWeek, 2, 5);
    gridLayout_2->addLayout(gridLayout_3, 0, 0);
    line = makeFrame(groupTHD_U, "line", QFrame::VLine, QFrame::Sunken);
    gridLayout_2->addWidget(line, 0, 1);
    gridLayout_10 = makeLayout<QGridLayout>("gridLayout_10", 5);
    gridLayout_10->setSizeConstraint(QLayout::SetFixedSize);
    label_29 = makeLabel(groupTHD_U, "label_29", true);
    // The heading covers rows 0 and 1, so the two threshold boxes start in row 2. Each "%" label
    // stands in column 2, beside a box that spans columns 0 and 1.
    gridLayout_10->addWidget(label_29, 0, 0, 2, 3);
    THDTolerance = spinBox(groupTHD_U, "THDTolerance", kToleranceBoxWidthPx);
    gridLayout_10->addWidget(THDTolerance, 2, 0, 1, 2);
    label_28 = unitLabel(groupTHD_U, "label_28");
    gridLayout_10->addWidget(label_28, 2, 2);
    THDToleranceWeek = spinBox(groupTHD_U, "THDToleranceWeek", kToleranceBoxWidthPx);
    gridLayout_10->addWidget(THDToleranceWeek, 3, 0, 1, 2);
    label_285 = unitLabel(groupTHD_U, "label_285");
    gridLayout_10->addWidget(label_285, 3, 2);
    gridLayout_2->addLayout(gridLayout_10, 0, 3);
    verticalLayout_4->addWidget(groupTHD_U);

    // The harmonic factor of the GOST norms.
    groupHarmonicsFactorGost = group(tab_1, "groupHarmonicsFactorGost",
                                     QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // Column 0 holds the time interval and column 3 the threshold. Row 1 carries the headings, row
    // 4 the T1 limit and row 6 the T2 limit, with separators in row 5.
    gridLayout_4 = makeLayout<QGridLayout>("gridLayout_4", 2);
    groupHarmonicsFactorGost->setLayout(gridLayout_4);
    label_3 = makeLabel(groupHarmonicsFactorGost, "label_3", true, Qt::AlignCenter);
    gridLayout_4->addWidget(label_3, 1, 0);
    // Keeps a gap between the two columns; with the minimum policy it holds 20 pixels but does not
    // claim spare width.
    horizontalSpacer_factor = spacer(20, 49, QSizePolicy::Minimum, QSizePolicy::Minimum);
    gridLayout_4->addItem(horizontalSpacer_factor, 1, 2);
    frame_3 = makeFrame(groupHarmonicsFactorGost, "frame_3", QFrame::StyledPanel, QFrame::Raised);
    verticalLayout_2 = makeLayout<QVBoxLayout>("verticalLayout_2");
    frame_3->setLayout(verticalLayout_2);
    label_Threshold = makeLabel(frame_3, "label_Threshold", true, Qt::AlignCenter);
    verticalLayout_2->addWidget(label_Threshold);
    label_KU_ = makeLabel(frame_3, "label_KU_", true);
    label_KU_->setTextFormat(Qt::RichText);
    label_KU_->setMinimumWidth(kUnitWidthPx);
    verticalLayout_2->addWidget(label_KU_);
    gridLayout_4->addWidget(frame_3, 1, 3);
    verticalSpacer_factor = spacer(20, 5, QSizePolicy::Minimum, QSizePolicy::Maximum);
    gridLayout_4->addItem(verticalSpacer_factor, 2, 0);
    frame_6 = makeFrame(groupHarmonicsFactorGost, "frame_6", QFrame::StyledPanel, QFrame::Raised);
    horizontalLayout_6 = makeLayout<QHBoxLayout>("horizontalLayout_6", 0);
    frame_6->setLayout(horizontalLayout_6);
    HarmonicsFactorKUTimeLimit = spinBox(frame_6, "HarmonicsFactorKUTimeLimit", kNarrowBoxWidthPx);
    horizontalLayout_6->addWidget(HarmonicsFactorKUTimeLimit);
    frame_2 = makeFrame(frame_6, "frame_2", QFrame::StyledPanel, QFrame::Raised);
    horizontalLayout_3 = makeLayout<QHBoxLayout>("horizontalLayout_3", 4);
    frame_2->setLayout(horizontalLayout_3);
    label = makeLabel(frame_2, "label");
    label->setTextFormat(Qt::RichText);
    horizontalLayout_3->addWidget(label);
    horizontalLayout_6->addWidget(frame_2);
    gridLayout_4->addWidget(frame_6, 4, 0);
    HarmonicsFactorKUTolerancePlus =
        spinBox(groupHarmonicsFactorGost, "HarmonicsFactorKUTolerancePlus", kNarrowBoxWidthPx);
    gridLayout_4->addWidget(HarmonicsFactorKUTolerancePlus, 4, 3);
    line_7 = makeFrame(groupHarmonicsFactorGost, "line_7", QFrame::HLine, QFrame::Sunken);
    // The separator and the frame below it share this minimum of 290 pixels, so the left column
    // stays wide enough for the T2 caption and the rule above it has the same least length.
    line_7->setMinimumWidth(kFactorColumnWidthPx);
    gridLayout_4->addWidget(line_7, 5, 0, 1, 2);
    line_5 = makeFrame(groupHarmonicsFactorGost, "line_5", QFrame::HLine, QFrame::Sunken);
    gridLayout_4->addWidget(line_5, 5, 3, 1, 2);
    frame = makeFrame(groupHarmonicsFactorGost, "frame", QFrame::StyledPanel, QFrame::Raised);
    frame->setMinimumWidth(kFactorColumnWidthPx);
    verticalLayout_3 = makeLayout<QVBoxLayout>("verticalLayout_3");
    frame->setLayout(verticalLayout_3);
    // The T2 row has a caption where the T1 row has a spin box: its share is fixed at 100% of
    // measurements, so there is no time limit to enter, just the threshold beside it.
    label_2 = makeLabel(frame, "label_2", false, Qt::AlignCenter);
    verticalLayout_3->addWidget(label_2);
    gridLayout_4->addWidget(frame, 6, 0, 1, 2);
    HarmonicsFactorKU100TolerancePlus =
        spinBox(groupHarmonicsFactorGost, "HarmonicsFactorKU100TolerancePlus", kNarrowBoxWidthPx);
    gridLayout_4->addWidget(HarmonicsFactorKU100TolerancePlus, 6, 3);
    verticalLayout_4->addWidget(groupHarmonicsFactorGost);

    // The per-order voltage limits with their time interval.
    groupHarmonics = group(tab_1, "groupHarmonics", QSizePolicy::Preferred, QSizePolicy::Preferred);
    gridLayout = makeGrid("gridLayout");
    groupHarmonics->setLayout(gridLayout);
    // Holds the partial and the week interval in one line, each as a radio button, a spin box and
    // three captions for the different norms. The 40-pixel expanding spacers separate the two
    // halves; the fixed ones keep small gaps that don't grow.
    horizontalLayout = makeLayout<QHBoxLayout>("horizontalLayout");
    label_30 = makeLabel(groupHarmonics, "label_30", true);
    horizontalLayout->addWidget(label_30);
    horizontalLayout->addItem(spacer(10, 20, QSizePolicy::Fixed));
    // Shares its parent, groupHarmonics, with the week button created further down, and that alone
    // makes the two exclusive.
    radio_harmonicsTimeIntervalPartial =
        radio(groupHarmonics, "radio_harmonicsTimeIntervalPartial");
    horizontalLayout->addWidget(radio_harmonicsTimeIntervalPartial);
    HighOrderTimeLimit = spinBox(groupHarmonics, "HighOrderTimeLimit", kNarrowBoxWidthPx);
    horizontalLayout->addWidget(HighOrderTimeLimit);
    horizontalLayout->addItem(spacer(2, 20, QSizePolicy::Fixed));
    label_T1_11 = makeLabel(groupHarmonics, "label_T1_11");
    horizontalLayout->addWidget(label_T1_11);
    label_50160HarmonicTimePartial = makeLabel(groupHarmonics, "label_50160HarmonicTimePartial");
    horizontalLayout->addWidget(label_50160HarmonicTimePartial);
    label_IEEE519HarmonicTimePartial =
        makeLabel(groupHarmonics, "label_IEEE519HarmonicTimePartial");
    horizontalLayout->addWidget(label_IEEE519HarmonicTimePartial);
    horizontalLayout->addItem(spacer(40, 20));
    radio_harmonicsTimeIntervalWeek = radio(groupHarmonics, "radio_harmonicsTimeIntervalWeek");
    horizontalLayout->addWidget(radio_harmonicsTimeIntervalWeek);
    HighOrderTimeLimitWeek = spinBox(groupHarmonics, "HighOrderTimeLimitWeek", kNarrowBoxWidthPx);
    horizontalLayout->addWidget(HighOrderTimeLimitWeek);
    label_T2_22 = makeLabel(groupHarmonics, "label_T2_22");
    horizontalLayout->addWidget(label_T2_22);
    label_50160HarmonicTimeWeek = makeLabel(groupHarmonics, "label_50160HarmonicTimeWeek");
    horizontalLayout->addWidget(label_50160HarmonicTimeWeek);
    label_IEEE519HarmonicTimeWeek = makeLabel(groupHarmonics, "label_IEEE519HarmonicTimeWeek");
    horizontalLayout->addWidget(label_IEEE519HarmonicTimeWeek);
    horizontalLayout->addItem(spacer(40, 20));
    gridLayout->addLayout(horizontalLayout, 2, 0);
    // The heading inherits the group's bold font.
    label_6 = makeNamed<QLabel>(groupHarmonics, "label_6");
    label_6->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label_6, 3, 0, 1, 2);

    // Two stacks with the same page structure sit below each other in rows 4 and 6. They differ in
    // the number of orders: this one has kVoltageColumns columns, stacked_Gost has kShortColumns.
    stackedHarmonics = makeNamed<QStackedWidget>(groupHarmonics, "stackedHarmonics");
    page_harmonicsPartial =
        orderPage(stackedHarmonics, "page_harmonicsPartial", "gridLayout_8", gridLayout_8);
    canvas_harmonicsPartial =
        canvas(page_harmonicsPartial, "canvas_harmonicsPartial", kVoltageCanvasHeightPx);
    // This page starts in row 1 and the week page in row 0. The empty row takes no height of its
    // own, so the canvas still stands directly above its table.
    gridLayout_8->addWidget(canvas_harmonicsPartial, 1, 0);
    table_harmonicsPartial =
        orderTable(page_harmonicsPartial, "table_harmonicsPartial", kVoltageColumns);
    gridLayout_8->addWidget(table_harmonicsPartial, 2, 0);
    page_harmonicsWeek =
        orderPage(stackedHarmonics, "page_harmonicsWeek", "gridLayout_11", gridLayout_11);
    canvas_harmonicsWeek =
        canvas(page_harmonicsWeek, "canvas_harmonicsWeek", kVoltageCanvasHeightPx);
    gridLayout_11->addWidget(canvas_harmonicsWeek, 0, 0);
    table_harmonicsWeek = orderTable(page_harmonicsWeek, "table_harmonicsWeek", kVoltageColumns);
    gridLayout_11->addWidget(table_harmonicsWeek, 1, 0);
    gridLayout->addWidget(stackedHarmonics, 4, 0, 1, 2);

    stacked_Gost = makeNamed<QStackedWidget>(groupHarmonics, "stacked_Gost");
    page_GostPartial = orderPage(stacked_Gost, "page_GostPartial", "gridLayout_5", gridLayout_5);
    canvas_GostPartial = canvas(page_GostPartial, "canvas_GostPartial", kVoltageCanvasHeightPx);
    // The canvas spans two rows and two columns, so the table has to start in row 2 and span the
    // same two columns to line up with it.
    gridLayout_5->addWidget(canvas_GostPartial, 0, 0, 2, 2);
    table_GostPartial = orderTable(page_GostPartial, "table_GostPartial", kShortColumns);
    gridLayout_5->addWidget(table_GostPartial, 2, 0, 1, 2);
    page_GostWeek = orderPage(stacked_Gost, "page_GostWeek", "gridLayout_6", gridLayout_6);
    canvas_GostWeek = canvas(page_GostWeek, "canvas_GostWeek", kVoltageCanvasHeightPx);
    gridLayout_6->addWidget(canvas_GostWeek, 0, 0);
    // The last argument selects the fixed height, so this table keeps its size hint and is not
    // subject to the 90-pixel cap.
    table_GostWeek = orderTable(page_GostWeek, "table_GostWeek", kShortColumns, true);
    gridLayout_6->addWidget(table_GostWeek, 1, 0);
    gridLayout->addWidget(stacked_Gost, 6, 0, 1, 2);
    verticalLayout_4->addWidget(groupHarmonics);
}

// Follows the pattern of the voltage tab and then delegates the three groups of limits by
// short-circuit ratio to methods of their own. As there, tabWidget must already exist.
void Ui_Vtl15CwvStandardHarmonics::setupCurrentTab(QWidget*)
{
    tab_2 = makeNamed<QWidget>(tabWidget, "tab_2");
    verticalLayout_5 = makeLayout<QVBoxLayout>("verticalLayout_5", 0);
    tab_2->setLayout(verticalLayout_5);

    groupTHD_I = group(tab_2, "groupTHD_I", QSizePolicy::Minimum, QSizePolicy::Maximum);
    gridLayout_9 = makeGrid("gridLayout_9");
    groupTHD_I->setLayout(gridLayout_9);
    // A shorter version of the voltage block: one time limit and one threshold without a week row,
    // which is why the heading spans three columns and no spacer is needed.
    gridLayout_12 = makeLayout<QGridLayout>("gridLayout_12");
    gridLayout_12->setVerticalSpacing(kGridVerticalSpacing);
    label_36 = makeLabel(groupTHD_I, "label_36", true);
    gridLayout_12->addWidget(label_36, 0, 0, 1, 3);
    THD_I_TimeLimit = spinBox(groupTHD_I, "THD_I_TimeLimit", kNarrowBoxWidthPx);
    gridLayout_12->addWidget(THD_I_TimeLimit, 1, 0, 1, 2);
    label_35 = makeLabel(groupTHD_I, "label_35");
    gridLayout_12->addWidget(label_35, 1, 2);
    gridLayout_9->addLayout(gridLayout_12, 0, 0);
    line_3 = makeFrame(groupTHD_I, "line_3", QFrame::VLine, QFrame::Sunken);
    gridLayout_9->addWidget(line_3, 0, 1);
    gridLayout_13 = makeLayout<QGridLayout>("gridLayout_13", 5);
    gridLayout_13->setSizeConstraint(QLayout::SetFixedSize);
    label_37 = makeLabel(groupTHD_I, "label_37", true);
    gridLayout_13->addWidget(label_37, 0, 0, 2, 3);
    THD_I_Tolerance = spinBox(groupTHD_I, "THD_I_Tolerance", kNarrowBoxWidthPx);
    gridLayout_13->addWidget(THD_I_Tolerance, 2, 0, 1, 2);
    label_38 = unitLabel(groupTHD_I, "label_38");
    gridLayout_13->addWidget(label_38, 2, 2);
    gridLayout_9->addLayout(gridLayout_13, 0, 2);
    verticalLayout_5->addWidget(groupTHD_I);

    groupCurrentHarmonics =
        group(tab_2, "groupCurrentHarmonics", QSizePolicy::Preferred, QSizePolicy::Preferred);
    groupCurrentHarmonics->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Stacks the parts of the group in a single column: the interval line in row 0, graph and
    // table in row 1, the three limit groups in rows 2 to 4 and a spacer in row 5.
    gridLayout_7 = makeLayout<QGridLayout>("gridLayout_7");
    gridLayout_7->setHorizontalSpacing(0);
    gridLayout_7->setVerticalSpacing(kGridVerticalSpacing);
    groupCurrentHarmonics->setLayout(gridLayout_7);

    // A layout, not a group box, despite its name, and it carries the week controls as well as the
    // partial ones. As a layout it can't be hidden in one call; the widgets in it would have to be
    // hidden one by one.
    groupCurrentHarmonicsTimeIntervalPartial =
        makeLayout<QHBoxLayout>("groupCurrentHarmonicsTimeIntervalPartial");
    QHBoxLayout* row = groupCurrentHarmonicsTimeIntervalPartial;
    label_31 = makeLabel(groupCurrentHarmonics, "label_31", true);
    row->addWidget(label_31);
    row->addItem(spacer(10, 20, QSizePolicy::Fixed));
    radioButtonCurrentHarmonicsTimeIntervalPartial =
        radio(groupCurrentHarmonics, "radioButtonCurrentHarmonicsTimeIntervalPartial");
    // Checked here, before the week button exists; adding that one to the same parent leaves this
    // choice in place.
    radioButtonCurrentHarmonicsTimeIntervalPartial->setChecked(true);
    row->addWidget(radioButtonCurrentHarmonicsTimeIntervalPartial);
    CurrentHarmonicsHighOrderTimeLimit =
        spinBox(groupCurrentHarmonics, "CurrentHarmonicsHighOrderTimeLimit", kNarrowBoxWidthPx);
    row->addWidget(CurrentHarmonicsHighOrderTimeLimit);
    row->addItem(spacer(2, 20, QSizePolicy::Fixed));
    label_50160CurrentHarmonicTime =
        makeLabel(groupCurrentHarmonics, "label_50160CurrentHarmonicTime");
    row->addWidget(label_50160CurrentHarmonicTime);
    row->addItem(spacer(40, 20));
    radioButtonCurrentHarmonicsTimeIntervalWeek =
        radio(groupCurrentHarmonics, "radioButtonCurrentHarmonicsTimeIntervalWeek");
    row->addWidget(radioButtonCurrentHarmonicsTimeIntervalWeek);
    label_CurrentHarmonicTimeWeek =
        makeLabel(groupCurrentHarmonics, "label_CurrentHarmonicTimeWeek");
    row->addWidget(label_CurrentHarmonicTimeWeek);
    row->addItem(spacer(40, 20));
    // Attaches the finished line to the group's layout, which becomes its owner.
    gridLayout_7->addLayout(row, 0, 0);

    // A plain widget that bundles the caption with the stack, so both can be shown or hidden
    // together. The interval line above stays outside it.
    groupCurrentHarmonicsAmplitudesLimits =
        makeNamed<QWidget>(groupCurrentHarmonics, "groupCurrentHarmonicsAmplitudesLimits");
    groupCurrentHarmonicsAmplitudesLimits->setSizePolicy(QSizePolicy::Expanding,
                                                         QSizePolicy::Expanding);
    // Resets the font to the plain form font. Without it the canvases inside would inherit the
    // bold font of the group box around them.
    groupCurrentHarmonicsAmplitudesLimits->setFont(formFont());
    verticalLayout_6 = makeLayout<QVBoxLayout>("verticalLayout_6", 5);
    groupCurrentHarmonicsAmplitudesLimits->setLayout(verticalLayout_6);
    label_currentHarmonics = makeLabel(groupCurrentHarmonicsAmplitudesLimits,
                                       "label_currentHarmonics", false, Qt::AlignCenter);
    verticalLayout_6->addWidget(label_currentHarmonics);
    stackedCurrentHarmonics =
        makeNamed<QStackedWidget>(groupCurrentHarmonicsAmplitudesLimits, "stackedCurrentHarmonics");
    page_currentHarmonicsPartial = orderPage(
        stackedCurrentHarmonics, "page_currentHarmonicsPartial", "gridLayout_14", gridLayout_14);
    canvas_currentHarmonicsPartial = canvas(
        page_currentHarmonicsPartial, "canvas_currentHarmonicsPartial", kCurrentCanvasHeightPx);
    gridLayout_14->addWidget(canvas_currentHarmonicsPartial, 0, 0);
    table_currentHarmonicsPartial =
        orderTable(page_currentHarmonicsPartial, "table_currentHarmonicsPartial", kShortColumns);
    gridLayout_14->addWidget(table_currentHarmonicsPartial, 1, 0);
    page_currentHarmonicsWeek = orderPage(stackedCurrentHarmonics, "page_currentHarmonicsWeek",
                                          "gridLayout_15", gridLayout_15);
    canvas_currentHarmonicsWeek =
        canvas(page_currentHarmonicsWeek, "canvas_currentHarmonicsWeek", kCurrentCanvasHeightPx);
    gridLayout_15->addWidget(canvas_currentHarmonicsWeek, 0, 0);
    table_currentHarmonicsWeek =
        orderTable(page_currentHarmonicsWeek, "table_currentHarmonicsWeek", kShortColumns);
    gridLayout_15->addWidget(table_currentHarmonicsWeek, 1, 0);
    verticalLayout_6->addWidget(stackedCurrentHarmonics);
    gridLayout_7->addWidget(groupCurrentHarmonicsAmplitudesLimits, 1, 0);

    // Each of the three methods stores its outermost widget in a member that the next line places
    // in the grid, so the setup call has to come first. They also need groupCurrentHarmonics as
    // parent.
    setupOddLimits();
    gridLayout_7->addWidget(groupLimitsOddHarmonicsWidget, 2, 0);
    setupSmallOddLimits();
    gridLayout_7->addWidget(groupLimitsSmallOddHarmonics, 3, 0);
    setupOddAndEvenLimits();
    gridLayout_7->addWidget(groupLimitsOddAndEvenHarmonics, 4, 0);
    // Takes up spare height below the limit groups, so they are not pulled apart when the tab is
    // taller than its content.
    verticalSpacer_current = spacer(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_7->addItem(verticalSpacer_current, 5, 0);
    verticalLayout_5->addWidget(groupCurrentHarmonics);
}

void Ui_Vtl15CwvStandardHarmonics::setupOddLimits()
{
    // The outer widget goes into the grid and the group box fills it through a layout without
    // margins. The other two limit groups are placed in the grid directly, without such a wrapper.
    groupLimitsOddHarmonicsWidget =
        makeNamed<QWidget>(groupCurrentHarmonics, "groupLimitsOddHarmonicsWidget");
    verticalLayout_8 = makeLayout<QVBoxLayout>("verticalLayout_8", 0);
    groupLimitsOddHarmonicsWidget->setLayout(verticalLayout_8);
    QGroupBox* g = group(groupLimitsOddHarmonicsWidget, "groupLimitsOddHarmonics",
                         QSizePolicy::Preferred, QSizePolicy::Preferred);
    groupLimitsOddHarmonics = g;
    g->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The children are placed by coordinates, so no layout can report the height they need. The
    // lowest one, the spin box at 280 with a height of 24, ends at 304, inside these 320 pixels.
    g->setMinimumHeight(320);
    verticalLayout_8->addWidget(g);

    // The x positions of the four parts of a range row: first relation, lower bound, second
    // relation, upper bound. They are relative to the group box, as is y, the top of the first
    // row.
    const int left = 41;
    const int lower = 62;
    const int middle = 156;
    const int upper = 177;
    const int y = 93;
    label_12 = ratioHeading(g, "label_12", 143, 51);
    // The first range is open below, so it needs one relation and one bound: "<" and the value.
    // With a pitch of 36 pixels the five rows stand at 93, 129, 165, 201 and 237.
    LimitOddHarmonicsThreshold_label_0 = relation(g, "LimitOddHarmonicsThreshold_label_0", left, y);
    LimitOddHarmonicsThreshold_edit_0l = bound(g, "LimitOddHarmonicsThreshold_edit_0l", lower, y);
    const int y1 = y + kRangeRowPitchPx;
    // The middle rows read "≥ lower < upper". The number in a label's name does not follow its
    // row: label_9, label_8, label_7 and label_4 belong to the second to fifth rows, so take the
    // row from the y value.
    LimitOddHarmonicsThreshold_label_9 =
        relation(g, "LimitOddHarmonicsThreshold_label_9", left, y1);
    LimitOddHarmonicsThreshold_edit_1l = bound(g, "LimitOddHarmonicsThreshold_edit_1l", lower, y1);
    LimitOddHarmonicsThreshold_relation_1 =
        relation(g, "LimitOddHarmonicsThreshold_relation_1", middle, y1);
    LimitOddHarmonicsThreshold_edit_1u = bound(g, "LimitOddHarmonicsThreshold_edit_1u", upper, y1);
    const int y2 = y1 + kRangeRowPitchPx;
    LimitOddHarmonicsThreshold_label_8 =
        relation(g, "LimitOddHarmonicsThreshold_label_8", left, y2);
    LimitOddHarmonicsThreshold_edit_2l = bound(g, "LimitOddHarmonicsThreshold_edit_2l", lower, y2);
    LimitOddHarmonicsThreshold_relation_2 =
        relation(g, "LimitOddHarmonicsThreshold_relation_2", middle, y2);
    LimitOddHarmonicsThreshold_edit_2u = bound(g, "LimitOddHarmonicsThreshold_edit_2u", upper, y2);
    const int y3 = y2 + kRangeRowPitchPx;
    LimitOddHarmonicsThreshold_label_7 =
        relation(g, "LimitOddHarmonicsThreshold_label_7", left, y3);
    LimitOddHarmonicsThreshold_edit_3l = bound(g, "LimitOddHarmonicsThreshold_edit_3l", lower, y3);
    LimitOddHarmonicsThreshold_relation_3 =
        relation(g, "LimitOddHarmonicsThreshold_relation_3", middle, y3);
    LimitOddHarmonicsThreshold_edit_3u = bound(g, "LimitOddHarmonicsThreshold_edit_3u", upper, y3);
    const int y4 = y3 + kRangeRowPitchPx;
    // The last range is open above and therefore has a lower bound but no second relation and no
    // upper box.
    LimitOddHarmonicsThreshold_label_4 =
        relation(g, "LimitOddHarmonicsThreshold_label_4", left, y4);
    LimitOddHarmonicsThreshold_edit_4l = bound(g, "LimitOddHarmonicsThreshold_edit_4l", lower, y4);

    // Wide enough for all six columns and the frame.
    const int tableWidth = kOddLimitColumns * kLimitSectionPx + 2;
    tableLimitsOddHarmonics = limitTable(g, "tableLimitsOddHarmonics", kLimitRows, kOddLimitColumns,
                                         QRect(310, 35, tableWidth, kLimitTableHeightPx));
    // Set in addition to the geometry, so the table can't be made narrower than its six columns if
    // it is resized later.
    tableLimitsOddHarmonics->setMinimumWidth(tableWidth);
    setHeaders(tableLimitsOddHarmonics);

    label_5 = makeLabel(g, "label_5", false, Qt::AlignRight | Qt::AlignVCenter);
    // A copy, so the larger point size applies to this note alone. It replaces the font that
    // makeLabel has just set.
    QFont noteFont = formFont();
    noteFont.setPointSize(12);
    label_5->setFont(noteFont);
    // Right-aligned text ends at 50 + 481 = 531, close to the spin box at 550 that completes the
    // sentence of the note. Both start at y = 280, below the last range row, which ends at 267.
    label_5->setGeometry(50, 280, 481, 20);
    LimitOddHarmonicsAboveThreshold_edit =
        makeNamed<Vtl15CwgDoubleSpinBox>(g, "LimitOddHarmonicsAboveThreshold_edit");
    LimitOddHarmonicsAboveThreshold_edit->setFont(formFont());
    LimitOddHarmonicsAboveThreshold_edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LimitOddHarmonicsAboveThreshold_edit->setLayoutDirection(Qt::LeftToRight);
    // Zero can't be entered: the range starts at one step, 0.01, and ends at 100. A value outside
    // is clamped by the spin box, so whatever fills it gets back at least 0.01.
    LimitOddHarmonicsAboveThreshold_edit->setMinimum(0.01);
    LimitOddHarmonicsAboveThreshold_edit->setMaximum(100);
    LimitOddHarmonicsAboveThreshold_edit->setSingleStep(0.01);
    LimitOddHarmonicsAboveThreshold_edit->setGeometry(550, 280, 74, 24);
}

void Ui_Vtl15CwvStandardHarmonics::setupSmallOddLimits()
{
    QGroupBox* g = group(groupCurrentHarmonics, "groupLimitsSmallOddHarmonics",
                         QSizePolicy::Preferred, QSizePolicy::Preferred);
    groupLimitsSmallOddHarmonics = g;
    g->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Leaves room for the hand-placed children: the last range row ends at 225 + 30 = 255 and the
    // stack at 90 + 171 = 261.
    g->setMinimumHeight(350);

    // A tighter set of columns than in setupOddLimits: the upper bound ends at 137 + 85 = 222,
    // which leaves 10 pixels before the stack at 232.
    const int left = 2;
    const int lower = 23;
    const int middle = 116;
    const int upper = 137;
    const int y = 153;
    label_17 = ratioHeading(g, "label_17", 102, 110);
    // Three ranges stand at 153, 189 and 225. Their relation labels lack the "Small" of the spin
    // boxes and share the prefix used in setupOddLimits, so the number is what tells them apart:
    // 11, 6, 16 and 5 belong here.
    LimitOddHarmonicsThreshold_label_11 =
        relation(g, "LimitOddHarmonicsThreshold_label_11", left, y);
    LimitSmallOddHarmonicsThreshold_edit_0l =
        bound(g, "LimitSmallOddHarmonicsThreshold_edit_0l", lower, y);
    const int y1 = y + kRangeRowPitchPx;
    LimitOddHarmonicsThreshold_label_6 =
        relation(g, "LimitOddHarmonicsThreshold_label_6", left, y1);
    LimitSmallOddHarmonicsThreshold_edit_1l =
        bound(g, "LimitSmallOddHarmonicsThreshold_edit_1l", lower, y1);
    LimitOddHarmonicsThreshold_relation_16 =
        relation(g, "LimitOddHarmonicsThreshold_relation_16", middle, y1);
    LimitSmallOddHarmonicsThreshold_edit_1u =
        bound(g, "LimitSmallOddHarmonicsThreshold_edit_1u", upper, y1);
    const int y2 = y1 + kRangeRowPitchPx;
    // The third row is already the open-ended one, matching the three rows of kSmallLimitRows.
    LimitOddHarmonicsThreshold_label_5 =
        relation(g, "LimitOddHarmonicsThreshold_label_5", left, y2);
    LimitSmallOddHarmonicsThreshold_edit_2l =
        bound(g, "LimitSmallOddHarmonicsThreshold_edit_2l", lower, y2);

    // Fills both radio members through the reference parameters, and its odd button starts checked
    // to match the first page added to the stack below.
    groupBoxSmall = chooser(g, "groupBoxSmall", 497, 30, "radioButtonOddHarmonicsSmall",
                            "radioButtonEvenHarmonicsSmall", radioButtonOddHarmonicsSmall,
                            radioButtonEvenHarmonicsSmall);
    stackedOddAndEvenHarmonicsSmall = limitStack(g, "stackedOddAndEvenHarmonicsSmall", 232, 90);
    // Relative to the page, not to the group. Both tables share it, so switching between odd and
    // even does not make the grid jump.
    const QRect tableRect(0, 0, kStackedLimitWidthPx, kSmallLimitTableHeightPx);
    pageOddHarmonicsSmall = limitPage(stackedOddAndEvenHarmonicsSmall, "pageOddHarmonicsSmall");
    tableLimitsOddHarmonicsIEEESmall =
        limitTable(pageOddHarmonicsSmall, "tableLimitsOddHarmonicsIEEESmall", kSmallLimitRows,
                   kOddAndEvenLimitColumns, tableRect);
    // Leaves the third header blank, and retranslateUi has to list this table to fill it. The same
    // holds for each of the other three seven-column tables.
    setHeaders(tableLimitsOddHarmonicsIEEESmall);
    pageEvenHarmonicsSmall = limitPage(stackedOddAndEvenHarmonicsSmall, "pageEvenHarmonicsSmall");
    tableLimitsEvenHarmonicsIEEESmall =
        limitTable(pageEvenHarmonicsSmall, "tableLimitsEvenHarmonicsIEEESmall", kSmallLimitRows,
                   kOddAndEvenLimitColumns, tableRect);
    setHeaders(tableLimitsEvenHarmonicsIEEESmall);
}

void Ui_Vtl15CwvStandardHarmonics::setupOddAndEvenLimits()
{
    QGroupBox* g = group(groupCurrentHarmonics, "groupLimitsOddAndEvenHarmonics",
                         QSizePolicy::Preferred, QSizePolicy::Preferred);
    groupLimitsOddAndEvenHarmonics = g;
    g->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The fifth range row starts at 143 + 4 * 36 = 287 and ends at 317, so the group needs more
    // height than its stack, which ends at 85 + 171 = 256.
    g->setMinimumHeight(350);

    // Nearly the columns of setupSmallOddLimits, shifted by one or two pixels; the upper bound
    // ends at 139 + 85 = 224, before the stack at 232.
    const int left = 3;
    const int lower = 24;
    const int middle = 118;
    const int upper = 139;
    const int y = 143;
    label_13 = ratioHeading(g, "label_13", 105, 101);
    // The five rows have the same shape as in setupOddLimits: open below, three closed ranges,
    // open above. Their label numbers again run against the rows, with 9, 8, 7 and 6 for the
    // second to fifth.
    LimitOddAndEvenHarmonicsThreshold_label_1 =
        relation(g, "LimitOddAndEvenHarmonicsThreshold_label_1", left, y);
    LimitOddAndEvenHarmonicsThreshold_edit_0l =
        bound(g, "LimitOddAndEvenHarmonicsThreshold_edit_0l", lower, y);
    const int y1 = y + kRangeRowPitchPx;
    LimitOddAndEvenHarmonicsThreshold_label_9 =
        relation(g, "LimitOddAndEvenHarmonicsThreshold_label_9", left, y1);
    LimitOddAndEvenHarmonicsThreshold_edit_1l =
        bound(g, "LimitOddAndEvenHarmonicsThreshold_edit_1l", lower, y1);
    LimitOddAndEvenHarmonicsThreshold_relation_4 =
        relation(g, "LimitOddAndEvenHarmonicsThreshold_relation_4", middle, y1);
    LimitOddAndEvenHarmonicsThreshold_edit_1u =
        bound(g, "LimitOddAndEvenHarmonicsThreshold_edit_1u", upper, y1);
    const int y2 = y1 + kRangeRowPitchPx;
    LimitOddAndEvenHarmonicsThreshold_label_8 =
        relation(g, "LimitOddAndEvenHarmonicsThreshold_label_8", left, y2);
    LimitOddAndEvenHarmonicsThreshold_edit_2l =
        bound(g, "LimitOddAndEvenHarmonicsThreshold_edit_2l", lower, y2);
    LimitOddAndEvenHarmonicsThreshold_relation_5 =
        relation(g, "LimitOddAndEvenHarmonicsThreshold_relation_5", middle, y2);
    LimitOddAndEvenHarmonicsThreshold_edit_2u =
        bound(g, "LimitOddAndEvenHarmonicsThreshold_edit_2u", upper, y2);
    const int y3 = y2 + kRangeRowPitchPx;
    LimitOddAndEvenHarmonicsThreshold_label_7 =
        relation(g, "LimitOddAndEvenHarmonicsThreshold_label_7", left, y3);
    LimitOddAndEvenHarmonicsThreshold_edit_3l =
        bound(g, "LimitOddAndEvenHarmonicsThreshold_edit_3l", lower, y3);
    LimitOddAndEvenHarmonicsThreshold_relation_6 =
        relation(g, "LimitOddAndEvenHarmonicsThreshold_relation_6", middle, y3);
    LimitOddAndEvenHarmonicsThreshold_edit_3u =
        bound(g, "LimitOddAndEvenHarmonicsThreshold_edit_3u", upper, y3);
    const int y4 = y3 + kRangeRowPitchPx;
    LimitOddAndEvenHarmonicsThreshold_label_6 =
        relation(g, "LimitOddAndEvenHarmonicsThreshold_label_6", left, y4);
    LimitOddAndEvenHarmonicsThreshold_edit_4l =
        bound(g, "LimitOddAndEvenHarmonicsThreshold_edit_4l", lower, y4);

    // The group box and the stack have no "Small" in their names; those of setupSmallOddLimits do.
    // Otherwise the two choosers are built alike and work independently of each other.
    groupBox =
        chooser(g, "groupBox", 497, 25, "radioButtonOddHarmonics", "radioButtonEvenHarmonics",
                radioButtonOddHarmonics, radioButtonEvenHarmonics);
    stackedOddAndEvenHarmonics = limitStack(g, "stackedOddAndEvenHarmonics", 232, 85);
    const QRect tableRect(0, 0, kStackedLimitWidthPx, kLimitTableHeightPx);
    pageOddHarmonics = limitPage(stackedOddAndEvenHarmonics, "pageOddHarmonics");
    tableLimitsOddHarmonicsIEEE = limitTable(pageOddHarmonics, "tableLimitsOddHarmonicsIEEE",
                                             kLimitRows, kOddAndEvenLimitColumns, tableRect);
    setHeaders(tableLimitsOddHarmonicsIEEE);
    pageEvenHarmonics = limitPage(stackedOddAndEvenHarmonics, "pageEvenHarmonics");
    tableLimitsEvenHarmonicsIEEE = limitTable(pageEvenHarmonics, "tableLimitsEvenHarmonicsIEEE",
                                              kLimitRows, kOddAndEvenLimitColumns, tableRect);
    setHeaders(tableLimitsEvenHarmonicsIEEE);
}

// Writes texts to existing widgets and creates none, so it can run again after a change of
// language once setupUi has built the form. Phrases used in several places are looked up once at
// the top.
void Ui_Vtl15CwvStandardHarmonics::retranslateUi(QWidget*)
{
    const QString timeInterval =
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Time interval");
    const QString threshold = QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Threshold");
    const QString percent = QCoreApplication::translate("Vtl15CwvStandardHarmonics", "%");
    const QString ofMeasurements =
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "% of measurements");
    const QString allMeasurements =
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "100% of measurements");
    const QString ofMeasurements3s =
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "% of measurements (3 s)");
    const QString ofMeasurements10min =
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "% of measurements (10 min)");
    const QString amplitudesLimits =
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Harmonics amplitudes limits");

    groupTHD_U->setTitle(QCoreApplication::translate("Vtl15CwvStandardHarmonics", "THD U"));
    label_26->setText(timeInterval);
    // The captions of one row differ by norm and must stay apart: label_25 gets the plain phrase,
    // label_25_IEEE519 the one with the 3 s averaging time, and the week label for IEEE 519 the
    // one with 10 min.
    label_25->setText(ofMeasurements);
    label_25_IEEE519->setText(ofMeasurements3s);
    label_Thd_Week->setText(allMeasurements);
    label_Thd_Week_IEEE519->setText(ofMeasurements10min);
    label_29->setText(threshold);
    label_28->setText(percent);
    label_285->setText(percent);

    groupHarmonicsFactorGost->setTitle(
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Harmonic factor"));
    label_3->setText(timeInterval);
    label_Threshold->setText(threshold);
    label_KU_->setText(QCoreApplication::translate("Vtl15CwvStandardHarmonics", "+KU [%]"));
    label->setText(
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "% of measurements (T1)"));
    label_2->setText(
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "100% of measurements (T2)"));

    groupHarmonics->setTitle(
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Voltage harmonics amplitudes"));
    label_30->setText(timeInterval);
    radio_harmonicsTimeIntervalPartial->setText(QString());
    label_T1_11->setText(
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "% of measurements (T1)"));
    label_50160HarmonicTimePartial->setText(ofMeasurements);
    label_IEEE519HarmonicTimePartial->setText(ofMeasurements3s);
    radio_harmonicsTimeIntervalWeek->setText(QString());
    label_T2_22->setText(
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "100% of measurements (T2)"));
    label_50160HarmonicTimeWeek->setText(allMeasurements);
    label_IEEE519HarmonicTimeWeek->setText(ofMeasurements10min);
    label_6->setText(amplitudesLimits);
    const QString thresholdHeader =
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Threshold [%]");
    // These six are exactly the tables made by orderTable, which gives each a row header item. A
    // new order table has to be added here, or its row header stays empty.
    for (QTableWidget* table :
         {table_harmonicsPartial, table_harmonicsWeek, table_GostPartial, table_GostWeek,
          table_currentHarmonicsPartial, table_currentHarmonicsWeek})
        table->verticalHeaderItem(0)->setText(thresholdHeader);
    // The order numbers read the same in every language; the current tables still look the
    // higher ones up.
    for (QTableWidget* table : {table_currentHarmonicsPartial, table_currentHarmonicsWeek}) {
        // Subtracting 2 undoes the offset of orderTable: order 26 is column 24. The loop ends with
        // order kShortColumns + 1, the last column, and translate returns the number itself when
        // no translation exists.
        for (int order = kFirstTranslatedCurrentOrder; order < kShortColumns + 2; ++order)
            table->horizontalHeaderItem(order - 2)->setText(
                QCoreApplication::translate(kContext, QByteArray::number(order).constData()));
    }

    groupTHD_I->setTitle(QCoreApplication::translate("Vtl15CwvStandardHarmonics", "THD I"));
    label_36->setText(timeInterval);
    label_35->setText(ofMeasurements);
    label_37->setText(threshold);
    label_38->setText(percent);

    groupCurrentHarmonics->setTitle(
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Current harmonics amplitudes"));
    label_31->setText(timeInterval);
    radioButtonCurrentHarmonicsTimeIntervalPartial->setText(QString());
    label_50160CurrentHarmonicTime->setText(ofMeasurements);
    radioButtonCurrentHarmonicsTimeIntervalWeek->setText(QString());
    label_CurrentHarmonicTimeWeek->setText(allMeasurements);
    // Uses the same phrase as label_6 on the voltage tab, so a single translation serves both.
    label_currentHarmonics->setText(amplitudesLimits);

    // The sub tags rely on the rich text format that ratioHeading sets on the three headings
    // receiving this string.
    const QString ratio =
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "I<sub>SC</sub>/I<sub>L</sub>");
    const QString less = QCoreApplication::translate("Vtl15CwvStandardHarmonics", "<");
    const QString atLeast = QCoreApplication::translate("Vtl15CwvStandardHarmonics", "\u2265");
    const QString showHarmonics =
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Show harmonics");
    const QString odd = QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Odd");
    const QString even = QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Even");
    // Belongs to column kTranslatedLimitColumn of the seven-column tables. It brings its own line
    // break and unit, which setHeaders appends for the other columns.
    const QString middleHeader =
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "7 \u2264 h < 11\n[%]");

    groupLimitsOddHarmonics->setTitle(
        QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Limits of odd harmonics"));
    label_12->setText(ratio);
    // This list holds the open first row and the second relation of the three middle rows. The
    // next list holds the lower relation of rows two to five, so together they cover each relation
    // label of the group once.
    for (QLabel* text :
         {LimitOddHarmonicsThreshold_label_0, LimitOddHarmonicsThreshold_relation_1,
          LimitOddHarmonicsThreshold_relation_2, LimitOddHarmonicsThreshold_relation_3})
        text->setText(less);
    for (QLabel* text : {LimitOddHarmonicsThreshold_label_9, LimitOddHarmonicsThreshold_label_8,
                         LimitOddHarmonicsThreshold_label_7, LimitOddHarmonicsThreshold_label_4})
        text->setText(atLeast);
    // The text starts with an html tag, so the label's automatic format detection treats it as
    // rich text, although no format is set as for the headings. The asterisk refers to the spin
    // box to its right.
    label_5->setText(QCoreApplication::translate(
        "Vtl15CwvStandardHarmonics",
        "<html><head/><body><p><span style=\" vertical-align:sub;\">Even harmonics "
        "limits [%]: odd harmonics above *</span></p></body></html>"));

    groupLimitsSmallOddHarmonics->setTitle(QCoreApplication::translate(
        "Vtl15CwvStandardHarmonics", "Limits of odd and even harmonics"));
    label_17->setText(ratio);
    // Just two labels read "<" here, as there is a single closed range between the open first and
    // last ones.
    for (QLabel* text :
         {LimitOddHarmonicsThreshold_label_11, LimitOddHarmonicsThreshold_relation_16})
        text->setText(less);
    for (QLabel* text : {LimitOddHarmonicsThreshold_label_6, LimitOddHarmonicsThreshold_label_5})
        text->setText(atLeast);
    groupBoxSmall->setTitle(showHarmonics);
    radioButtonOddHarmonicsSmall->setText(odd);
    radioButtonEvenHarmonicsSmall->setText(even);

    groupLimitsOddAndEvenHarmonics->setTitle(QCoreApplication::translate(
        "Vtl15CwvStandardHarmonics", "Limits of odd and even harmonics"));
    label_13->setText(ratio);
    // The same split as in the odd group: the first row and the second relations read "<", the
    // lower relations of the other rows read "≥".
    for (QLabel* text :
         {LimitOddAndEvenHarmonicsThreshold_label_1, LimitOddAndEvenHarmonicsThreshold_relation_4,
          LimitOddAndEvenHarmonicsThreshold_relation_5,
          LimitOddAndEvenHarmonicsThreshold_relation_6})
        text->setText(less);
    for (QLabel* text :
         {LimitOddAndEvenHarmonicsThreshold_label_9, LimitOddAndEvenHarmonicsThreshold_label_8,
          LimitOddAndEvenHarmonicsThreshold_label_7, LimitOddAndEvenHarmonicsThreshold_label_6})
        text->setText(atLeast);
    groupBox->setTitle(showHarmonics);
    radioButtonOddHarmonics->setText(odd);
    radioButtonEvenHarmonics->setText(even);

    // tableLimitsOddHarmonics is left out on purpose of its layout: it has six columns, and its
    // third one is "11 ≤ h < 17", already written by setHeaders.
    for (QTableWidget* table : {tableLimitsOddHarmonicsIEEESmall, tableLimitsEvenHarmonicsIEEESmall,
                                tableLimitsOddHarmonicsIEEE, tableLimitsEvenHarmonicsIEEE})
        table->horizontalHeaderItem(kTranslatedLimitColumn)->setText(middleHeader);

    // Looks the tab up by its page instead of using a fixed index, so the captions stay with the
    // right pages if the order of the tabs changes. For a removed page indexOf gives -1, and
    // setTabText then does nothing.
    tabWidget->setTabText(tabWidget->indexOf(tab_1),
                          QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Voltage"));
    tabWidget->setTabText(tabWidget->indexOf(tab_2),
                          QCoreApplication::translate("Vtl15CwvStandardHarmonics", "Current"));
}

} // namespace Vtl15
