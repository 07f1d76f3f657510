/*
 * Builds the widget tree of a norm settings page and stores the widgets the page needs later in
 * the fields of Ui_Vtl15CwvStandardBase. setupUi creates one builder and adds the groups from top
 * to bottom to a column inside a scroll area. The builder names, styles and places each widget,
 * and files every translatable text with its widget in m_titles or m_texts instead of showing it
 * at once. retranslateUi then walks those two lists, first as the last but one step of setupUi and
 * again whenever the language changes. The fields hold usable pointers only after setupUi has run,
 * and the form fills in no limit values.
 */
#include "Vtl15CwvStandardBaseForm.h"

#include "FormFont.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>

namespace Vtl15 {

namespace {

// The context under which retranslateUi looks up every text. It has to equal the literal context
// written in each QT_TRANSLATE_NOOP below, because those macros only mark the text for extraction.
// With a differing name the lookup finds nothing and the source text is shown in every language.
constexpr const char* kContext = "Vtl15CwvStandardBase";

// Default minimum width of a limit box, in pixels. Only the frequency interval rows ask for the
// narrower width that follows.
constexpr int kLimitBoxWidth = 104;
constexpr int kIntervalBoxWidth = 63;
constexpr int kUnitWidth = 20;
// Shared by the left separator and the 100 % caption of the grid groups. Since both claim this
// width, the left column is at least 290 pixels wide in each of those groups, whatever the length
// of the translated captions.
constexpr int kCaptionColumnWidth = 290;
// Caption width of the single-row groups, the same for unbalance, Pst and Plt, so that a short
// translation does not narrow the caption column in one of them.
constexpr int kRowCaptionWidth = 200;
constexpr int kFlickerCaptionWidth = 111;
constexpr int kSingleRowGroupHeight = 50;
constexpr int kUnbalanceGroupHeight = 275;
constexpr int kIntervalCaptionHeight = 30;
// Upper limits for the averaging group and its row, unlike the group heights above, which are
// minimums.
constexpr int kAveragingGroupHeight = 51;
constexpr int kAveragingRowHeight = 21;
constexpr int kAveragingLineWidth = 5;

// Application sets no font, so the widget keeps what it inherits from its parent. Normal and Bold
// set the form font explicitly. For a group box Normal has the same effect as Application, since
// group() acts on Bold alone.
enum class Font {
    Application,
    Normal,
    Bold
};

// Takes up spare width between two columns. Each call returns a new item without an owner; the
// layout that receives it deletes it, so one item must not be added twice.
QSpacerItem* horizontalSpacer()
{
    return new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// A gap of 10 by 10 pixels that never stretches. It gets a grid row of its own between the
// captions and the first row of boxes.
QSpacerItem* fixedSpacer()
{
    return new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Layouts are named after the widget they lay out.
QString layoutName(const QWidget* owner)
{
    return owner->objectName() + QStringLiteral("Layout");
}

// Creates a grid and installs it on the parent through the constructor. The parent must have its
// object name already, because the layout name is derived from it (groupFrequency gives
// groupFrequencyLayout), and it must not have a layout yet, because Qt refuses a second one.
QGridLayout* grid(QWidget* parent, int spacing, int margin)
{
    auto* layout = new QGridLayout(parent);
    layout->setObjectName(layoutName(parent));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margin, margin, margin, margin);
    return layout;
}

} // namespace

// Creates the widgets of the form with their object names, fonts and fixed properties and
// records every translated text with its widget, so that the retranslation is one loop.
class Vtl15CwvStandardBaseFormBuilder
{
public:
    // Keeps a reference to the form, to which it adds titles and texts while building. The builder
    // is needed only during setupUi; the widgets belong to their Qt parents and outlive it.
    explicit Vtl15CwvStandardBaseFormBuilder(Ui_Vtl15CwvStandardBase& ui)
        : m_ui(ui)
    {
    }

    // Creates a group box and files its title for retranslateUi. The box shows no title until that
    // runs, so a group created any other way would need its title set and retranslated by hand.
    QGroupBox* group(QWidget* parent, const char* name, const char* title, Font font = Font::Bold)
    {
        auto* box = new QGroupBox(parent);
        box->setObjectName(QLatin1String(name));
        // A group box passes its font down to children that set none of their own. This is why
        // labels and boxes inside a bold group get the form font explicitly.
        if (font == Font::Bold)
            box->setFont(formFont(true));
        m_ui.m_titles.emplace_back(box, title);
        return box;
    }

    // Creates a label whose text comes from the translation list. The source text is stored, not
    // its translation, so the same entry serves every later language change.
    QLabel* text(QWidget* parent, const char* name, const char* source, Font font = Font::Normal)
    {
        QLabel* label = make(parent, name, font);
        m_ui.m_texts.emplace_back(label, source);
        return label;
    }

    QLabel* bold(QWidget* parent, const char* name, const char* source)
    {
        return text(parent, name, source, Font::Bold);
    }

    // A bold unit caption; rich text where it carries markup of its own.
    QLabel* unit(QWidget* parent, const char* name, const char* source, bool rich = false)
    {
        QLabel* label = bold(parent, name, source);
        // Keeps very short units such as the percent sign from shrinking the caption to a few
        // pixels.
        label->setMinimumWidth(kUnitWidth);
        // The automatic format goes by tags. The Delta units hold a character entity but no tag,
        // so without this setting the entity would appear as typed. Units without markup leave the
        // flag off.
        if (rich)
            label->setTextFormat(Qt::RichText);
        return label;
    }

    // A label whose text the page sets; the form writes it once and never translates it.
    QLabel* placeholder(QWidget* parent, const char* name, const QString& initial)
    {
        // Goes through make and not text, so nothing is added to m_texts and a language change
        // leaves the content the page has set. No font is set either, so the label looks like its
        // surroundings.
        QLabel* label = make(parent, name, Font::Application);
        label->setText(initial);
        return label;
    }

    // Creates an empty limit box. Neither range nor value is set here; the object names passed in
    // equal the field names of the form, which keeps a box easy to find by name.
    Vtl15CwgDoubleSpinBox* box(QWidget* parent, const char* name, int minimumWidth = kLimitBoxWidth)
    {
        auto* spin = new Vtl15CwgDoubleSpinBox(parent);
        spin->setObjectName(QLatin1String(name));
        spin->setFont(formFont());
        spin->setMinimumWidth(minimumWidth);
        // Qt mirrors left alignment in right-to-left layouts. Fixing the direction of the box
        // keeps the number at its left edge in such languages too.
        spin->setLayoutDirection(Qt::LeftToRight);
        spin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return spin;
    }

    // A raised panel whose children are laid out in the given box direction (or a grid).
    static QFrame* frame(QWidget* parent, const char* name, Qt::Orientation orientation,
                         int minimumWidth = 0)
    {
        QFrame* panel = styledFrame(parent, name, minimumWidth);
        // The cast gives both branches of the conditional the common type QBoxLayout. The layout
        // is created without a parent and installed by setLayout below, after which the panel owns
        // it.
        QBoxLayout* layout = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                                         : new QHBoxLayout;
        layout->setObjectName(layoutName(panel));
        layout->setSpacing(2);
        layout->setContentsMargins(0, 0, 0, 0);
        panel->setLayout(layout);
        return panel;
    }

    static QFrame* gridFrame(QWidget* parent, const char* name, int minimumWidth = 0)
    {
        // The panel always ends up with a QGridLayout, and callers rely on that when they cast its
        // layout back with static_cast to place widgets in chosen cells.
        QFrame* panel = styledFrame(parent, name, minimumWidth);
        grid(panel, 2, 0);
        return panel;
    }

    // A column caption: its labels stacked and centred.
    static QFrame* captionFrame(QWidget* parent, const char* name)
    {
        return frame(parent, name, Qt::Vertical);
    }

    static QFrame* line(QWidget* parent, const char* name, Qt::Orientation orientation,
                        int minimumWidth = 0)
    {
        auto* separator = new QFrame(parent);
        separator->setObjectName(QLatin1String(name));
        // The orientation names the direction of the line itself: Horizontal separates rows,
        // Vertical separates columns.
        separator->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
        separator->setFrameShadow(QFrame::Sunken);
        // The width matters for the left separators, which pass 290 and so hold their column open.
        // The default of 0 sets no lower bound of its own.
        separator->setMinimumWidth(minimumWidth);
        return separator;
    }

    // Adds the widget to the frame's layout (a caption frame centres its labels).
    template <typename W>
    static W* into(QFrame* panel, W* widget)
    {
        // Labels are centred just in vertical panels, that is in the column captions and in the
        // text part of a time cell. In grid and horizontal panels they keep their default
        // alignment, so the 100 % captions stay at the left.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (qobject_cast<QVBoxLayout*>(panel->layout()) != nullptr)
                label->setAlignment(Qt::AlignCenter);
        }
        // A grid panel is filled along row 0, with the number of items so far as the next column:
        // the first widget goes to column 0, the second to column 1. This holds as long as the
        // panel is filled through this method alone. The panel must already have a layout.
        if (auto* cells = qobject_cast<QGridLayout*>(panel->layout()))
            cells->addWidget(widget, 0, cells->count());
        else
            panel->layout()->addWidget(widget);
        // Returning the widget with its own type lets a call create, place and store it in one
        // expression, as setupUi does for the labels it keeps as fields.
        return widget;
    }

    // The time-interval cell: the box, then a panel with its captions.
    template <typename... Labels>
    QFrame* timeCell(QWidget* parent, const char* name, Vtl15CwgDoubleSpinBox*& created,
                     const char* boxName, const char* textFrame, Labels... labels)
    {
        // The cell is created under the given parent but not placed; the caller puts the returned
        // frame into its own grid.
        QFrame* cell = frame(parent, name, Qt::Horizontal);
        // The reference is bound to a field of the form, so the new box is stored there directly.
        // Before this call the field must not be read.
        created = into(cell, box(cell, boxName));
        // Each pair in the argument pack holds an object name and a source text. The fold over the
        // comma operator runs from left to right, so the labels are stacked in argument order. The
        // labels themselves are not returned, which is why a caller that needs one has to look it
        // up by name.
        QFrame* texts = into(cell, frame(cell, textFrame, Qt::Vertical));
        (into(texts, text(texts, labels.first, labels.second)), ...);
        return cell;
    }

    // The object names of a limit block with one threshold column.
    struct SingleColumnNames
    {
        // The entries are filled by position from a braced list of 15 strings. All have the same
        // type, so two swapped entries compile and merely give widgets the wrong names; a new
        // member needs its value at the same place in every list below.
        const char* timeCaption;
        const char* captionFrame;
        const char* captionTitle;
        const char* captionUnit;
        // The one entry that is shown to the user. It is a source text and must be marked with
        // QT_TRANSLATE_NOOP at the call; the others are object names.
        const char* unitText;
        const char* timeFrame;
        const char* timeBox;
        const char* timeTextFrame;
        const char* timeText;
        const char* partialBox;
        const char* leftLine;
        const char* rightLine;
        const char* weekFrame;
        const char* weekText;
        const char* weekBox;
    };

    // The grid of a limit group with one threshold column: captions in row 1, the time-interval
    // row 4, separators in row 5 and the 100 % row 6.
    void singleColumnGrid(QGroupBox* group, const SingleColumnNames& names,
                          Vtl15CwgDoubleSpinBox*& timeBox, Vtl15CwgDoubleSpinBox*& partialBox,
                          Vtl15CwgDoubleSpinBox*& weekBox)
    {
        // Column 0 holds the time cell and the 100 % caption, column 2 the stretch and column 3
        // the thresholds. Placing both threshold boxes in column 3 keeps them under their common
        // caption. The three box references are fields of the form and are all filled when the
        // method returns.
        QGridLayout* cells = grid(group, 2, 0);
        cells->addWidget(bold(group, names.timeCaption,
                              QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Time interval")),
                         1, 0);
        QFrame* caption = captionFrame(group, names.captionFrame);
        into(caption,
             bold(caption, names.captionTitle,
                  QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Threshold")));
        into(caption, unit(caption, names.captionUnit, names.unitText));
        cells->addWidget(caption, 1, 3);
        cells->addItem(fixedSpacer(), 2, 0);
        cells->addWidget(
            timeCell(
                group, names.timeFrame, timeBox, names.timeBox, names.timeTextFrame,
                std::make_pair(names.timeText,
                               QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "% of measurements"))),
            4, 0);
        // The stretch in column 2 pushes the threshold column to the right edge and keeps the time
        // cell at the left when the group is wider than its content.
        cells->addItem(horizontalSpacer(), 4, 2);
        partialBox = box(group, names.partialBox);
        cells->addWidget(partialBox, 4, 3);
        // Spans columns 0 and 1 like the 100 % panel in row 6, so the line and the caption beneath
        // it cover the same width. The gap in column 2 visually separates it from the line under
        // the thresholds.
        cells->addWidget(line(group, names.leftLine, Qt::Horizontal, kCaptionColumnWidth), 5, 0, 1,
                         2);
        cells->addWidget(line(group, names.rightLine, Qt::Horizontal), 5, 3, 1, 2);
        QFrame* week = gridFrame(group, names.weekFrame, kCaptionColumnWidth);
        into(week,
             text(week, names.weekText,
                  QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "100% of measurements")));
        cells->addWidget(week, 6, 0, 1, 2);
        // This box belongs to the 100 % row. It has no time box beside it, because the share is
        // fixed by the caption.
        weekBox = box(group, names.weekBox);
        cells->addWidget(weekBox, 6, 3);
    }

    // One block of the GOST unbalance container from its first row: captions, the T1 row,
    // separators and the T2 row, threshold in column 2.
    void unbalanceBlock(QFrame* container, int first, const SingleColumnNames& names,
                        Vtl15CwgDoubleSpinBox*& timeBox, Vtl15CwgDoubleSpinBox*& partialBox,
                        Vtl15CwgDoubleSpinBox*& weekBox)
    {
        // Valid because the container comes from gridFrame. A panel made by frame has a box
        // layout, and the cast would then give a wrong pointer without any error.
        auto* cells = static_cast<QGridLayout*>(container->layout());
        // Every row is counted from first, so one block takes five rows. With first = 5 the
        // captions are in row 5, the gap in 6, the T1 row in 7, the separators in 8 and the T2 row
        // in 9.
        cells->addWidget(bold(container, names.timeCaption,
                              QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Time interval")),
                         first, 0);
        QFrame* caption = captionFrame(container, names.captionFrame);
        into(caption,
             bold(caption, names.captionTitle,
                  QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Threshold")));
        // Passes true for rich text because the units of this group carry subscript tags.
        into(caption, unit(caption, names.captionUnit, names.unitText, true));
        cells->addWidget(caption, first, 2);
        cells->addItem(fixedSpacer(), first + 1, 0);
        QFrame* time = timeCell(
            container, names.timeFrame, timeBox, names.timeBox, names.timeTextFrame,
            std::make_pair(names.timeText,
                           QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "% of measurements (T1)")));
        // timeCell returns the cell alone, so its label is fetched by the name just given to it.
        // The two names must stay the same, since the result is used without a null check. Setting
        // the format explicitly renders markup in a translation without relying on detection.
        time->findChild<QLabel*>(QLatin1String(names.timeText))->setTextFormat(Qt::RichText);
        cells->addWidget(time, first + 2, 0);
        // The stretch is in column 1 here and the thresholds in column 2, one column further left
        // than in singleColumnGrid, because the separators and the 100 % panel do not span a
        // second column.
        cells->addItem(horizontalSpacer(), first + 2, 1);
        partialBox = box(container, names.partialBox);
        cells->addWidget(partialBox, first + 2, 2);
        cells->addWidget(line(container, names.leftLine, Qt::Horizontal, kCaptionColumnWidth),
                         first + 3, 0);
        cells->addWidget(line(container, names.rightLine, Qt::Horizontal), first + 3, 2, 1, 2);
        QFrame* week = gridFrame(container, names.weekFrame, kCaptionColumnWidth);
        into(week,
             text(week, names.weekText,
                  QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "100% of measurements (T2)")));
        cells->addWidget(week, first + 4, 0);
        weekBox = box(container, names.weekBox);
        cells->addWidget(weekBox, first + 4, 2);
    }

private:
    // The common part of frame and gridFrame. It installs no layout, so each caller must do so
    // before into can use the panel.
    static QFrame* styledFrame(QWidget* parent, const char* name, int minimumWidth)
    {
        auto* panel = new QFrame(parent);
        panel->setObjectName(QLatin1String(name));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setMinimumWidth(minimumWidth);
        return panel;
    }

    // Creates a label without text or list entry; text and placeholder decide whether it is
    // translated or left to the page.
    static QLabel* make(QWidget* parent, const char* name, Font font)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(QLatin1String(name));
        if (font != Font::Application)
            label->setFont(formFont(font == Font::Bold));
        return label;
    }

    Ui_Vtl15CwvStandardBase& m_ui;
};

void Ui_Vtl15CwvStandardBase::setupUi(QWidget* host)
{
    using Builder = Vtl15CwvStandardBaseFormBuilder;
    Builder b(*this);
    // The lists must describe exactly the widgets created below. Entries left from an earlier
    // setup would make retranslateUi work on widgets that are no longer part of this form.
    m_titles.clear();
    m_texts.clear();

    // A name the owner has already given is kept, since style rules and lookups may depend on it.
    if (host->objectName().isEmpty())
        host->setObjectName(QStringLiteral("Vtl15CwvStandardBase"));
    // A starting size only; a layout around the host can give it another one.
    host->resize(797, 1360);
    // With Maximum the size hint is the upper bound: the page can be made smaller, where the
    // scroll area takes over, but a surrounding layout does not stretch it beyond the hint.
    host->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    host->setStyleSheet(QString());

    verticalLayout = new QVBoxLayout(host);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    scrollArea = new QScrollArea(host);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // Lets the content follow the size of the viewport. Otherwise it would keep its own size, and
    // the groups would not use a wider window.
    scrollArea->setWidgetResizable(true);
    // Has no parent yet. It becomes a descendant of the host when setWidget hands it to the scroll
    // area near the end.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 799, 2163);
    // The order in which groups are added to this layout is their order on screen. A hidden group
    // takes no space in it, so groups can be shown and hidden without rearranging the rest.
    verticalLayout_13 = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout_13->setObjectName(QStringLiteral("verticalLayout_13"));
    QWidget* contents = scrollAreaWidgetContents;

    // Norm title and averaging period, side by side.
    groupNormNameWithAverange = new QHBoxLayout();
    groupNormNameWithAverange->setObjectName(QStringLiteral("groupNormNameWithAverange"));
    groupNormNameWithAverange->setSizeConstraint(QLayout::SetMinAndMaxSize);
    groupNormName =
        b.group(contents, "groupNormName",
                QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Name of standard"), Font::Application);
    {
        auto* row = new QHBoxLayout(groupNormName);
        row->setObjectName(layoutName(groupNormName));
        row->setSpacing(2);
        row->setContentsMargins(0, 0, 0, 0);
        // The marker texts are visible until the page replaces them, so the flag and the name have
        // to be set before the form is shown to the user.
        normFlag = b.placeholder(groupNormName, "normFlag", QStringLiteral("##FLAG##"));
        normName = b.placeholder(groupNormName, "normName", QStringLiteral("##NORM_NAME##"));
        row->addWidget(normFlag);
        row->addWidget(normName);
    }
    groupNormNameWithAverange->addWidget(groupNormName);
    groupNormAverange =
        b.group(contents, "groupNormAverange",
                QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Averaging period"), Font::Application);
    // The group shares a row with the norm title. The cap keeps it from growing when the title
    // needs more height.
    groupNormAverange->setMaximumHeight(kAveragingGroupHeight);
    {
        auto* row = new QHBoxLayout(groupNormAverange);
        row->setObjectName(layoutName(groupNormAverange));
        row->setSpacing(2);
        row->setContentsMargins(0, 0, 0, 0);
        QLabel* basic =
            b.text(groupNormAverange, "label_base",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Basic:"), Font::Application);
        basic->setMaximumHeight(kAveragingRowHeight);
        row->addWidget(basic);
        label_base_value = b.placeholder(groupNormAverange, "label_base_value", QString());
        label_base_value->setMaximumHeight(kAveragingRowHeight);
        row->addWidget(label_base_value);
        QFrame* separator = Builder::line(groupNormAverange, "line_averange", Qt::Vertical);
        // Limits the separator to 5 by 21 pixels, so it is no taller than the captions on either
        // side.
        separator->setMaximumSize(kAveragingLineWidth, kAveragingRowHeight);
        row->addWidget(separator);
        QLabel* additional =
            b.text(groupNormAverange, "label_additional",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Additional:"), Font::Application);
        additional->setMaximumHeight(kAveragingRowHeight);
        row->addWidget(additional);
        label_additional_value =
            b.placeholder(groupNormAverange, "label_additional_value", QString());
        row->addWidget(label_additional_value);
    }
    groupNormNameWithAverange->addWidget(groupNormAverange);
    verticalLayout_13->addLayout(groupNormNameWithAverange);

    // Mains frequency: time interval, plus and minus tolerance, and the 100 % row.
    groupFrequency = b.group(contents, "groupFrequency",
                             QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Mains frequency"));
    {
        // Column 0 holds the time cell, column 3 the plus side and column 5 the minus side, with
        // stretches in columns 2 and 4. The tolerance boxes of rows 4 and 6 therefore line up
        // under their captions.
        QGroupBox* g = groupFrequency;
        QGridLayout* cells = grid(g, 2, 0);
        cells->addWidget(
            b.bold(g, "label_3", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Time interval")), 1, 0);
        QFrame* plus = Builder::captionFrame(g, "frame_3");
        Builder::into(
            plus, b.bold(plus, "label_14", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Tolerance")));
        // This unit and the Delta unit below are stacked in the same caption, and both are created
        // visible. The form does not choose between them; they are kept as fields so that the page
        // can show the one that suits the norm. The minus caption works in the same way.
        label_9 = Builder::into(
            plus, b.unit(plus, "label_9", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "+ [% fn]")));
        label_Delta_1 = Builder::into(
            plus,
            b.unit(plus, "label_Delta_1",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "+&Delta;f [Hz]"), true));
        cells->addWidget(plus, 1, 3);
        QFrame* minus = Builder::captionFrame(g, "frame_4");
        Builder::into(
            minus,
            b.bold(minus, "label_19", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Tolerance")));
        label_12 = Builder::into(
            minus,
            b.unit(minus, "label_12", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "- [% fn]")));
        label_Delta_2 = Builder::into(
            minus,
            b.unit(minus, "label_Delta_2",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "-&Delta;f [Hz]"), true));
        cells->addWidget(minus, 1, 5);
        cells->addItem(fixedSpacer(), 2, 0);

        // Assembled by hand, although it looks like a timeCell, because both labels are kept as
        // fields and timeCell does not hand its labels back.
        QFrame* time = Builder::frame(g, "frame_6", Qt::Horizontal);
        MainsFrequencyTimeLimit = Builder::into(time, b.box(time, "MainsFrequencyTimeLimit"));
        QFrame* texts = Builder::into(time, Builder::frame(time, "frame_2", Qt::Vertical));
        label = Builder::into(
            texts,
            b.text(texts, "label", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "% of measurements")));
        // The alternative wording of the label above it, with the T1 mark. As with the units, the
        // form leaves both visible.
        label_T1_4 = Builder::into(
            texts,
            b.text(texts, "label_T1_4",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "% of measurements (T1)")));
        cells->addWidget(time, 4, 0);
        cells->addItem(horizontalSpacer(), 4, 2);
        MainsFrequencyTolerancePlus = b.box(g, "MainsFrequencyTolerancePlus");
        cells->addWidget(MainsFrequencyTolerancePlus, 4, 3);
        cells->addItem(horizontalSpacer(), 4, 4);
        MainsFrequencyToleranceMinus = b.box(g, "MainsFrequencyToleranceMinus");
        cells->addWidget(MainsFrequencyToleranceMinus, 4, 5);
        cells->addWidget(Builder::line(g, "line_7", Qt::Horizontal, kCaptionColumnWidth), 5, 0, 1,
                         2);
        // One line from column 3 to 5, running under both tolerance columns and the stretch
        // between them.
        cells->addWidget(Builder::line(g, "line_5", Qt::Horizontal), 5, 3, 1, 3);
        // In this grid panel the plain caption goes to column 0 and the T2 caption to column 1.
        // With one of them hidden, the other stands alone in the row.
        QFrame* week = Builder::gridFrame(g, "frame", kCaptionColumnWidth);
        label_2 = Builder::into(
            week,
            b.text(week, "label_2",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "100% of measurements")));
        label_T2_4 = Builder::into(
            week,
            b.text(week, "label_T2_4",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "100% of measurements (T2)")));
        cells->addWidget(week, 6, 0, 1, 2);
        MainsFrequency100TolerancePlus = b.box(g, "MainsFrequency100TolerancePlus");
        cells->addWidget(MainsFrequency100TolerancePlus, 6, 3);
        MainsFrequency100ToleranceMinus = b.box(g, "MainsFrequency100ToleranceMinus");
        cells->addWidget(MainsFrequency100ToleranceMinus, 6, 5);
    }
    verticalLayout_13->addWidget(groupFrequency);

    // Mains frequency without synchronous connection: the same grid without the GOST captions.
    groupFrequencyNoSync = b.group(
        contents, "groupFrequencyNoSync",
        QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Mains frequency (no synchronous connection)"));
    {
        // Uses the same rows and columns as the group above, so the two look alike when both are
        // visible. Here each caption exists in one wording, so the labels are not kept as fields.
        QGroupBox* g = groupFrequencyNoSync;
        QGridLayout* cells = grid(g, 2, 0);
        cells->addWidget(
            b.bold(g, "label_fns_0", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Time interval")), 1,
            0);
        QFrame* plus = Builder::captionFrame(g, "frame_fns_0");
        Builder::into(
            plus,
            b.bold(plus, "label_fns_1", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Tolerance")));
        Builder::into(
            plus,
            b.unit(plus, "label_fns_2", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "+ [% fn]")));
        cells->addWidget(plus, 1, 3);
        QFrame* minus = Builder::captionFrame(g, "frame_fns_1");
        Builder::into(
            minus,
            b.bold(minus, "label_fns_3", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Tolerance")));
        Builder::into(
            minus,
            b.unit(minus, "label_fns_4", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "- [% fn]")));
        cells->addWidget(minus, 1, 5);
        cells->addItem(fixedSpacer(), 2, 0);
        // One fixed caption is enough in this group, so timeCell can build the whole cell and
        // store the box in the field.
        cells->addWidget(b.timeCell(g, "frame_fns_2", MainsFrequencyNoSyncTimeLimit,
                                    "MainsFrequencyNoSyncTimeLimit", "frame_fns_3",
                                    std::make_pair("label_fns_5",
                                                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase",
                                                                     "% of measurements"))),
                         4, 0);
        cells->addItem(horizontalSpacer(), 4, 2);
        MainsFrequencyNoSyncTolerancePlus = b.box(g, "MainsFrequencyNoSyncTolerancePlus");
        cells->addWidget(MainsFrequencyNoSyncTolerancePlus, 4, 3);
        cells->addItem(horizontalSpacer(), 4, 4);
        MainsFrequencyNoSyncToleranceMinus = b.box(g, "MainsFrequencyNoSyncToleranceMinus");
        cells->addWidget(MainsFrequencyNoSyncToleranceMinus, 4, 5);
        cells->addWidget(Builder::line(g, "line_fns_0", Qt::Horizontal, kCaptionColumnWidth), 5, 0,
                         1, 2);
        cells->addWidget(Builder::line(g, "line_fns_1", Qt::Horizontal), 5, 3, 1, 3);
        QFrame* week = Builder::gridFrame(g, "frame_fns_4", kCaptionColumnWidth);
        Builder::into(week,
                      b.text(week, "label_fns_6",
                             QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "100% of measurements")));
        cells->addWidget(week, 6, 0, 1, 2);
        MainsFrequencyNoSync100TolerancePlus = b.box(g, "MainsFrequencyNoSync100TolerancePlus");
        cells->addWidget(MainsFrequencyNoSync100TolerancePlus, 6, 3);
        MainsFrequencyNoSync100ToleranceMinus = b.box(g, "MainsFrequencyNoSync100ToleranceMinus");
        cells->addWidget(MainsFrequencyNoSync100ToleranceMinus, 6, 5);
    }
    verticalLayout_13->addWidget(groupFrequencyNoSync);

    // Slow voltage changes: the EN 50160 block and the 1 % / 99 % percentile block.
    groupVoltage = b.group(contents, "groupVoltage",
                           QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Slow voltage changes"));
    {
        QGroupBox* g = groupVoltage;
        // The group stacks two independent panels, in rows 0 and 2, with a gap in row 1. Each
        // panel is a field, so hiding it removes a whole block with its captions and boxes in one
        // step.
        QGridLayout* outer = grid(g, 2, 0);
        en50160_settins_container = Builder::gridFrame(g, "en50160_settins_container");
        auto* cells = static_cast<QGridLayout*>(en50160_settins_container->layout());
        QFrame* c = en50160_settins_container;
        cells->addWidget(
            b.bold(c, "label_15", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Time interval")), 0,
            0);
        QFrame* plus = Builder::captionFrame(c, "frame_8");
        Builder::into(
            plus, b.bold(plus, "label_23", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Tolerance")));
        // As in the frequency group, the percent unit and the delta unit share the caption and
        // wait for the page to choose.
        label_18 = Builder::into(
            plus, b.unit(plus, "label_18", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "+ [% Un]")));
        label_Delta_Voltage_1 =
            Builder::into(plus,
                          b.unit(plus, "label_Delta_Voltage_1",
                                 QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "+&delta;U [%]"), true));
        cells->addWidget(plus, 0, 2);
        QFrame* minus = Builder::captionFrame(c, "frame_9");
        Builder::into(
            minus,
            b.bold(minus, "label_27", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Tolerance")));
        label_11 = Builder::into(
            minus,
            b.unit(minus, "label_11", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "- [% Un]")));
        label_Delta_Voltage_2 =
            Builder::into(minus,
                          b.unit(minus, "label_Delta_Voltage_2",
                                 QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "-&delta;U [%]"), true));
        cells->addWidget(minus, 0, 4);
        cells->addItem(fixedSpacer(), 1, 0);
        // The cell is kept as a field as well as the box, so that the time interval can be hidden
        // together with its caption.
        frame_container = b.timeCell(
            c, "frame_container", SlowVoltageChangesTimeLimit, "SlowVoltageChangesTimeLimit",
            "SlowVoltageChanges_frame",
            std::make_pair("SlowVoltageChanges_label",
                           QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "% of measurements")));
        // The caption panel was created inside timeCell and is found again by name. The name must
        // match the one passed above; otherwise the field would stay null without any message
        // here.
        SlowVoltageChanges_frame =
            frame_container->findChild<QFrame*>(QStringLiteral("SlowVoltageChanges_frame"));
        cells->addWidget(frame_container, 2, 0);
        cells->addItem(horizontalSpacer(), 2, 1);
        SlowVoltageChangesTolerancePlus = b.box(c, "SlowVoltageChangesTolerancePlus");
        cells->addWidget(SlowVoltageChangesTolerancePlus, 2, 2);
        cells->addItem(horizontalSpacer(), 2, 3);
        SlowVoltageChangesToleranceMinus = b.box(c, "SlowVoltageChangesToleranceMinus");
        cells->addWidget(SlowVoltageChangesToleranceMinus, 2, 4);
        // Unlike the separators of the other groups, these two are kept as fields. Together with
        // the 100 % panel they can be hidden when that row is not wanted, which would otherwise
        // leave bare lines behind.
        line_2 = Builder::line(c, "line_2", Qt::Horizontal, kCaptionColumnWidth);
        cells->addWidget(line_2, 3, 0);
        line_8 = Builder::line(c, "line_8", Qt::Horizontal);
        cells->addWidget(line_8, 3, 2, 1, 3);
        SlowVoltageChanges100_frame =
            Builder::gridFrame(c, "SlowVoltageChanges100_frame", kCaptionColumnWidth);
        SlowVoltageChanges100_label = Builder::into(
            SlowVoltageChanges100_frame,
            b.text(SlowVoltageChanges100_frame, "SlowVoltageChanges100_label",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "100% of measurements")));
        // The caption claims the full column width itself, not just through its panel. While it is
        // visible, the T2 caption starts to the right of those 290 pixels.
        SlowVoltageChanges100_label->setMinimumWidth(kCaptionColumnWidth);
        label_T2_5 = Builder::into(
            SlowVoltageChanges100_frame,
            b.text(SlowVoltageChanges100_frame, "label_T2_5",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "100% of measurements (T2)")));
        cells->addWidget(SlowVoltageChanges100_frame, 4, 0);
        SlowVoltageChanges100TolerancePlus = b.box(c, "SlowVoltageChanges100TolerancePlus");
        // The one box whose lower limit is set by the form. The spin box accepts no value below
        // zero, so a negative limit cannot be shown in it as it is.
        SlowVoltageChanges100TolerancePlus->setMinimum(0.0);
        cells->addWidget(SlowVoltageChanges100TolerancePlus, 4, 2);
        SlowVoltageChanges100ToleranceMinus = b.box(c, "SlowVoltageChanges100ToleranceMinus");
        cells->addWidget(SlowVoltageChanges100ToleranceMinus, 4, 4);
        outer->addWidget(en50160_settins_container, 0, 0, 1, 6);
        outer->addItem(fixedSpacer(), 1, 0);

        // The percentile block has no time interval: its two boxes sit in row 2, each under its
        // own caption in columns 0 and 2.
        australian_settings_container = Builder::gridFrame(g, "australian_settings_container");
        australian_settings_container->setMinimumHeight(kSingleRowGroupHeight);
        QFrame* a = australian_settings_container;
        auto* percentiles = static_cast<QGridLayout*>(a->layout());
        // The order differs from the blocks above: the minus side comes first. The 1 % percentile
        // marks the low end of the voltage range and is limited downwards, the 99 % percentile
        // marks the high end and is limited upwards.
        QFrame* low = Builder::captionFrame(a, "frame_tolerance_1");
        Builder::into(
            low,
            b.bold(low, "label_24",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Tolerance U<sub>1%</sub>")));
        Builder::into(
            low, b.unit(low, "label_20", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "- [% Un]")));
        percentiles->addWidget(low, 0, 0);
        percentiles->addItem(horizontalSpacer(), 0, 1);
        QFrame* high = Builder::captionFrame(a, "frame_tolerance_99");
        Builder::into(
            high,
            b.bold(high, "label_30",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Tolerance U<sub>99%</sub>")));
        Builder::into(
            high, b.unit(high, "label_21", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "+ [% Un]")));
        percentiles->addWidget(high, 0, 2);
        percentiles->addItem(fixedSpacer(), 1, 0);
        // Shares column 0 with the U 1 % caption. Caption and box must move together, since
        // nothing but the column connects them for the reader.
        SlowVoltageChangesPercentile1 = b.box(a, "SlowVoltageChangesPercentile1");
        percentiles->addWidget(SlowVoltageChangesPercentile1, 2, 0);
        SlowVoltageChangesPercentile99 = b.box(a, "SlowVoltageChangesPercentile99");
        percentiles->addWidget(SlowVoltageChangesPercentile99, 2, 2);
        outer->addWidget(australian_settings_container, 2, 0, 1, 6);
    }
    verticalLayout_13->addWidget(groupVoltage);

    // The micro-installation groups: extended flicker and the U2/U1 and U0/U1 ratios.
    groupShortTermFlickerExtended =
        b.group(contents, "groupShortTermFlickerExtended",
                QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Short term flicker severity Pst"));
    // Reading the list by position: label_fns_36 names the time interval caption, frame_fns_27 the
    // caption panel, and the fifth entry is the visible unit. The fields at the end must match the
    // box names in the list, in the order time, partial, week.
    b.singleColumnGrid(groupShortTermFlickerExtended,
                       {"label_fns_36", "frame_fns_27", "label_fns_33", "label_fns_34",
                        QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "[---]"), "frame_fns_25",
                        "ShortTermFlickerExtendedTimeLimit", "frame_fns_26", "label_fns_32",
                        "ShortTermFlickerExtendedThresholdPartial", "line_fns_13", "line_fns_12",
                        "frame_fns_28", "label_fns_35", "ShortTermFlickerExtendedThresholdWeek"},
                       ShortTermFlickerExtendedTimeLimit, ShortTermFlickerExtendedThresholdPartial,
                       ShortTermFlickerExtendedThresholdWeek);
    verticalLayout_13->addWidget(groupShortTermFlickerExtended);

    // Has the same title as groupPlt further down, just as the group above shares its title with
    // groupPst. The object name tells the two apart, the title does not.
    groupLongTermFlickerExtended =
        b.group(contents, "groupLongTermFlickerExtended",
                QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Long term flicker severity Plt"));
    b.singleColumnGrid(groupLongTermFlickerExtended,
                       {"label_fns_46", "frame_fns_33", "label_fns_42", "label_fns_43",
                        QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "[---]"), "frame_fns_34",
                        "LongTermFlickerExtendedTimeLimit", "frame_fns_35", "label_fns_44",
                        "LongTermFlickerExtendedThresholdPartial", "line_fns_17", "line_fns_16",
                        "frame_fns_36", "label_fns_45", "LongTermFlickerExtendedThresholdWeek"},
                       LongTermFlickerExtendedTimeLimit, LongTermFlickerExtendedThresholdPartial,
                       LongTermFlickerExtendedThresholdWeek);
    verticalLayout_13->addWidget(groupLongTermFlickerExtended);

    // From here the grids show a percent unit; apart from the titles, that is the one visible
    // difference from the two flicker grids above.
    groupAsymmetryU2U1 =
        b.group(contents, "groupAsymmetryU2U1",
                QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Voltage unbalance U2/U1"));
    b.singleColumnGrid(
        groupAsymmetryU2U1,
        {"label_fns_9", "frame_fns_5", "label_fns_7", "label_fns_8",
         QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "[%]"), "frame_fns_7", "AsymmetryU2U1TimeLimit",
         "frame_fns_8", "label_fns_12", "AsymmetryU2U1ThresholdPartial", "line_fns_2", "line_fns_3",
         "frame_fns_9", "label_fns_13", "AsymmetryU2U1ThresholdWeek"},
        AsymmetryU2U1TimeLimit, AsymmetryU2U1ThresholdPartial, AsymmetryU2U1ThresholdWeek);
    verticalLayout_13->addWidget(groupAsymmetryU2U1);

    groupAsymmetryU0U1 =
        b.group(contents, "groupAsymmetryU0U1",
                QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Voltage unbalance U0/U1"));
    b.singleColumnGrid(
        groupAsymmetryU0U1,
        {"label_fns_31", "frame_fns_23", "label_fns_28", "label_fns_29",
         QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "[%]"), "frame_fns_21", "AsymmetryU0U1TimeLimit",
         "frame_fns_22", "label_fns_27", "AsymmetryU0U1ThresholdPartial", "line_fns_11",
         "line_fns_10", "frame_fns_24", "label_fns_30", "AsymmetryU0U1ThresholdWeek"},
        AsymmetryU0U1TimeLimit, AsymmetryU0U1ThresholdPartial, AsymmetryU0U1ThresholdWeek);
    verticalLayout_13->addWidget(groupAsymmetryU0U1);

    // GOST unbalance: the K2U block in rows 0 to 4, the K0U block in rows 5 to 9.
    groupAsymmetryGost = b.group(contents, "groupAsymmetryGost",
                                 QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Voltage unbalance"));
    // A minimum for the two stacked blocks, so that the column cannot squeeze their ten rows
    // together.
    groupAsymmetryGost->setMinimumHeight(kUnbalanceGroupHeight);
    {
        QGroupBox* g = groupAsymmetryGost;
        QGridLayout* outer = grid(g, 2, 0);
        // Both unbalance blocks share this one grid, so their columns have equal widths and the
        // thresholds of the two blocks stand exactly below each other.
        QFrame* c = Builder::gridFrame(g, "gost_settings_asymmetry_container");
        b.unbalanceBlock(
            c, 0,
            {"label_6", "frame_12", "label_16", "label_K2U_1",
             QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "+K<sub>2U</sub> [%]"), "frame_7",
             "VoltageAsymetryFactorNegativeTimeLimit", "frame_5_T1", "label_5_T1",
             "VoltageAsymetryFactorNegativeTolerancePlus", "line_11", "line_6", "frame_11",
             "label_7", "VoltageAsymetryFactorNegative100TolerancePlus"},
            VoltageAsymetryFactorNegativeTimeLimit, VoltageAsymetryFactorNegativeTolerancePlus,
            VoltageAsymetryFactorNegative100TolerancePlus);
        // Starts at row 5 because the first block fills rows 0 to 4. A smaller number would put
        // these captions into cells already in use; a block with more rows would require a larger
        // one.
        b.unbalanceBlock(c, 5,
                         {"label_38", "frame_18", "label_39", "label_K0U_1",
                          QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "+K<sub>0U</sub> [%]"),
                          "frame_13", "VoltageAsymetryFactorZeroTimeLimit", "frame_T15", "label_36",
                          "VoltageAsymetryFactorZeroTolerancePlus", "line_10", "line_9", "frame_17",
                          "label_35", "VoltageAsymetryFactorZero100TolerancePlus"},
                         VoltageAsymetryFactorZeroTimeLimit, VoltageAsymetryFactorZeroTolerancePlus,
                         VoltageAsymetryFactorZero100TolerancePlus);
        outer->addWidget(c, 0, 0, 1, 2);
    }
    verticalLayout_13->addWidget(groupAsymmetryGost);

    // The single-row groups: unbalance factor, Pst and Plt.
    groupAsymmetry = b.group(contents, "groupAsymmetry",
                             QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Voltage unbalance"));
    groupAsymmetry->setMinimumHeight(kSingleRowGroupHeight);
    {
        QGroupBox* g = groupAsymmetry;
        // The single-row groups have no panels inside, so they use a margin of 2 where the grid
        // groups above use 0.
        QGridLayout* cells = grid(g, 2, 2);
        QLabel* caption =
            b.text(g, "label_26", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Time interval"));
        caption->setMinimumWidth(kRowCaptionWidth);
        cells->addWidget(caption, 0, 0);
        cells->addItem(horizontalSpacer(), 0, 1);
        VoltageAsymetryFactorTimeLimit = b.box(g, "VoltageAsymetryFactorTimeLimit");
        cells->addWidget(VoltageAsymetryFactorTimeLimit, 0, 2);
        cells->addWidget(
            b.text(g, "label_25", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "% of measurements")),
            0, 3);
        cells->addItem(horizontalSpacer(), 0, 4);
        // The vertical line stands between two stretches, so it stays between the time interval on
        // the left and the threshold on the right when the group is widened.
        cells->addWidget(Builder::line(g, "line_3", Qt::Vertical), 0, 5);
        cells->addItem(horizontalSpacer(), 0, 6);
        cells->addWidget(
            b.bold(g, "label_29", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Threshold")), 0, 7);
        VoltageAsymetryFactorTolerancePlus = b.box(g, "VoltageAsymetryFactorTolerancePlus");
        cells->addWidget(VoltageAsymetryFactorTolerancePlus, 0, 8);
        QLabel* percent = b.text(g, "label_28", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "%"));
        percent->setMinimumWidth(kUnitWidth);
        cells->addWidget(percent, 0, 9);
    }
    verticalLayout_13->addWidget(groupAsymmetry);

    // Builds the common row of groupPst and groupPlt. The name parameters, including caption,
    // share and threshold, are object names; the visible texts are fixed inside. time and limit
    // are references to the fields of the form and are filled here. The group must come without a
    // layout.
    const auto flickerRow = [&](QGroupBox* g, const char* caption, Vtl15CwgDoubleSpinBox*& time,
                                const char* timeName, const char* share, const char* separator,
                                const char* threshold, Vtl15CwgDoubleSpinBox*& limit,
                                const char* limitName) {
        g->setMinimumHeight(kSingleRowGroupHeight);
        QGridLayout* cells = grid(g, 2, 2);
        QLabel* interval =
            b.text(g, caption, QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Time interval"));
        interval->setMinimumWidth(kRowCaptionWidth);
        cells->addWidget(interval, 0, 0);
        time = b.box(g, timeName);
        cells->addWidget(time, 0, 1);
        cells->addWidget(
            b.text(g, share, QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "% of measurements")), 0, 2);
        cells->addItem(horizontalSpacer(), 0, 3);
        cells->addWidget(Builder::line(g, separator, Qt::Vertical), 0, 4, 2, 1);
        cells->addItem(horizontalSpacer(), 0, 5);
        cells->addWidget(
            b.bold(g, threshold, QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Threshold")), 0, 6);
        limit = b.box(g, limitName);
        cells->addWidget(limit, 0, 7);
    };
    groupPst =
        b.group(contents, "groupPst",
                QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Short term flicker severity Pst"));
    // With these arguments label_34 is the interval caption, label_37 the share caption, line_14
    // the separator and label_42 the threshold caption. The texts are the same as in the Plt row,
    // the names have to differ.
    flickerRow(groupPst, "label_34", ShortTermFlickerTimeLimit, "ShortTermFlickerTimeLimit",
               "label_37", "line_14", "label_42", ShortTermFlickerTolerancePlus,
               "ShortTermFlickerTolerancePlus");
    verticalLayout_13->addWidget(groupPst);
    groupPlt = b.group(contents, "groupPlt",
                       QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Long term flicker severity Plt"));
    flickerRow(groupPlt, "label_32", LongTermFlickerTimeLimit, "LongTermFlickerTimeLimit",
               "label_31", "line_4", "label_33", LongTermFlickerTolerancePlus,
               "LongTermFlickerTolerancePlus");
    verticalLayout_13->addWidget(groupPlt);

    // Flicker over the whole week: Pst and Plt thresholds on one row.
    groupPstPlt = b.group(contents, "groupPstPlt",
                          QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Flicker severity"));
    {
        QGroupBox* g = groupPstPlt;
        // All widgets stand in one line, so a box layout is enough. The stretches around the
        // separators share the spare width and keep the interval, Pst and Plt parts apart.
        auto* row = new QHBoxLayout(g);
        row->setObjectName(layoutName(g));
        row->setSpacing(4);
        row->setContentsMargins(0, 0, 0, 0);
        QLabel* interval =
            b.text(g, "label_40", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Time interval"));
        interval->setMinimumWidth(kFlickerCaptionWidth);
        row->addWidget(interval);
        // The share is part of the caption, and the row therefore has no time box, unlike groupPst
        // and groupPlt.
        row->addWidget(b.text(
            g, "label_41", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "100% of measurements (T2)")));
        row->addItem(horizontalSpacer());
        row->addWidget(Builder::line(g, "line_12", Qt::Vertical));
        row->addItem(horizontalSpacer());
        // The symbol and the title after it are both fields, so the page can choose how the
        // threshold is labelled. The subscript tag in the text is enough for the label to render
        // it as rich text.
        label_Pst =
            b.bold(g, "label_Pst", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "P<sub>ST</sub>"));
        row->addWidget(label_Pst);
        ShortTermFlickerTolerancePlus_Title =
            b.bold(g, "ShortTermFlickerTolerancePlus_Title",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Threshold"));
        row->addWidget(ShortTermFlickerTolerancePlus_Title);
        ShortTermFlickerWeekTolerancePlus = b.box(g, "ShortTermFlickerWeekTolerancePlus");
        row->addWidget(ShortTermFlickerWeekTolerancePlus);
        row->addItem(horizontalSpacer());
        row->addWidget(Builder::line(g, "line_13", Qt::Vertical));
        row->addItem(horizontalSpacer());
        // Repeats the arrangement of the Pst part. The symbol, title and box stand directly next
        // to each other, without a stretch between them, so they read as one unit.
        label_Plt =
            b.bold(g, "label_Plt", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "P<sub>LT</sub>"));
        row->addWidget(label_Plt);
        LongTermFlickerTolerancePlus_2_Title =
            b.bold(g, "LongTermFlickerTolerancePlus_2_Title",
                   QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Threshold"));
        row->addWidget(LongTermFlickerTolerancePlus_2_Title);
        LongTermFlickerWeekTolerancePlus = b.box(g, "LongTermFlickerWeekTolerancePlus");
        row->addWidget(LongTermFlickerWeekTolerancePlus);
        row->addItem(horizontalSpacer());
    }
    verticalLayout_13->addWidget(groupPstPlt);

    // Frequency intervals: one row per interval type 0 to 4, lower box, relation, upper box.
    groupFrequencyInterval = b.group(contents, "groupFrequencyInterval",
                                     QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Frequency"));
    // Keeps the group at the width of its content, whereas the other groups fill the column.
    // Otherwise the narrow boxes and their captions would be pulled apart.
    groupFrequencyInterval->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    {
        QGroupBox* g = groupFrequencyInterval;
        QGridLayout* outer = grid(g, 2, 0);
        // Named by hand because the derived name already belongs to the outer grid of the group.
        // It gets its owner through addLayout.
        auto* rows = new QGridLayout();
        rows->setObjectName(QStringLiteral("FrequencyThresholdLayout"));
        rows->setContentsMargins(5, 2, 2, 2);
        outer->addLayout(rows, 0, 0);
        struct Row
        {
            // The entries caption, lower, relation, upper and unit hold object names; captionText
            // and relationText hold the source texts shown.
            const char* caption;
            const char* captionText;
            const char* lower;
            // The address of the field and not its value, since the box is created later, in the
            // loop, and has to be stored in the form from there.
            Vtl15CwgDoubleSpinBox** lowerBox;
            const char* relation;
            const char* relationText;
            const char* upper;
            Vtl15CwgDoubleSpinBox** upperBox;
            const char* unit;
        };
        // The position in the table is the interval type, so the order of the rows must not
        // change. Each interval includes its lower limit and excludes its upper one: if 49.5 is
        // both the upper limit of Under and the lower limit of Normal, a frequency of 49.5 is
        // Normal. The first row has no lower limit and the last no upper one; both name and field
        // address are null there.
        const Row table[] = {
            {"FrequencyThreshold_label_0",
             QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Under extreme"), nullptr, nullptr,
             "FrequencyThreshold_relation_0", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "f <"),
             "FrequencyThreshold_edit_0u", &FrequencyThreshold_edit_0u,
             "FrequencyThreshold_unit_0"},
            {"FrequencyThreshold_label_1", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Under"),
             "FrequencyThreshold_edit_1l", &FrequencyThreshold_edit_1l,
             "FrequencyThreshold_relation_1", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "≤ f <"),
             "FrequencyThreshold_edit_1u", &FrequencyThreshold_edit_1u,
             "FrequencyThreshold_unit_1"},
            {"FrequencyThreshold_label_2", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Normal"),
             "FrequencyThreshold_edit_2l", &FrequencyThreshold_edit_2l,
             "FrequencyThreshold_relation_2", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "≤ f <"),
             "FrequencyThreshold_edit_2u", &FrequencyThreshold_edit_2u,
             "FrequencyThreshold_unit_2"},
            {"FrequencyThreshold_label_3", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Over"),
             "FrequencyThreshold_edit_3l", &FrequencyThreshold_edit_3l,
             "FrequencyThreshold_relation_3", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "≤ f <"),
             "FrequencyThreshold_edit_3u", &FrequencyThreshold_edit_3u,
             "FrequencyThreshold_unit_3"},
            {"FrequencyThreshold_label_4",
             QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "Over extreme"),
             "FrequencyThreshold_edit_4l", &FrequencyThreshold_edit_4l,
             "FrequencyThreshold_relation_4", QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "≤ f"),
             nullptr, nullptr, "FrequencyThreshold_unit_4"},
        };
        int index = 0;
        // The index is both the interval type and the grid row. Every widget of a row goes to a
        // fixed column: caption 0 and 1, lower box 2, relation 3, upper box 4, unit 5.
        for (const Row& row : table) {
            QLabel* caption = b.text(g, row.caption, row.captionText);
            // A long translation wraps within the column instead of widening the whole group, and
            // the minimum height leaves room for it.
            caption->setWordWrap(true);
            caption->setMinimumHeight(kIntervalCaptionHeight);
            rows->addWidget(caption, index, 0, 1, 2);
            // For type 0 the cell in column 2 stays empty. The relation is still placed in column
            // 3, so the relation signs of all five rows remain aligned. The name is tested before
            // the field address is used, so both must be null or both set.
            if (row.lower != nullptr) {
                *row.lowerBox = b.box(g, row.lower, kIntervalBoxWidth);
                rows->addWidget(*row.lowerBox, index, 2);
            }
            rows->addWidget(b.text(g, row.relation, row.relationText), index, 3);
            // For type 4 column 4 stays empty in the same way, and its unit keeps its place in
            // column 5.
            if (row.upper != nullptr) {
                *row.upperBox = b.box(g, row.upper, kIntervalBoxWidth);
                rows->addWidget(*row.upperBox, index, 4);
            }
            rows->addWidget(b.text(g, row.unit, QT_TRANSLATE_NOOP("Vtl15CwvStandardBase", "[Hz]")),
                            index, 5);
            ++index;
        }
    }
    verticalLayout_13->addWidget(groupFrequencyInterval);

    // Absorbs the spare height at the end of the column. Without it the height left over when few
    // groups are visible would be spread over those groups. It has to remain the last item, so new
    // groups belong above it.
    verticalLayout_13->addItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Passes ownership of the content to the scroll area. The content must have its layout by now:
    // Qt does not show a widget correctly here if its layout is added after this call.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);

    // Writes all titles and label texts for the first time. It has to follow the creation of the
    // last group, since texts filed later would stay blank until the next language change.
    retranslateUi(host);
    // Looks among the descendants of the host for the objects named in its automatically connected
    // slots. All widgets therefore need their names first, and the content must already be in the
    // scroll area, because until then it is not a descendant of the host.
    QMetaObject::connectSlotsByName(host);
}

// May be called as often as needed after setupUi. It touches only the filed titles and texts, so
// box values and the labels set by the page survive a language change.
void Ui_Vtl15CwvStandardBase::retranslateUi(QWidget* host)
{
    host->setAccessibleName(QString());
    // An entry whose widget pointer is null is skipped. Where no translation is found, translate
    // returns the source text, so a title is never left empty for that reason.
    for (const auto& title : m_titles) {
        if (title.first)
            title.first->setTitle(QCoreApplication::translate(kContext, title.second));
    }
    // Setting the text does not reset the text format, so the labels made rich during setup still
    // render the entities and tags of the newly translated text.
    for (const auto& text : m_texts) {
        if (text.first)
            text.first->setText(QCoreApplication::translate(kContext, text.second));
    }
}

} // namespace Vtl15
