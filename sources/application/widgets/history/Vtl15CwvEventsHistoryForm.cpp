/*
 * Builds the widget tree of the events band by hand and publishes the widgets as plain pointers. A
 * grid without spacing holds the flattened zoom scale above the description label, with the
 * drawing surface beside the label. Each widget is created under the view or one of its frames, so
 * Qt deletes them with the view and the pointers here own nothing. setupUi() has to run before
 * retranslateUi(), which uses the label without a check.
 */
#include "Vtl15CwvEventsHistoryForm.h"

#include "Vtl15CwgVScale.h"

#include <QtCore/QMetaObject>
#include <QtGui/QPalette>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// An alpha of 180 out of 255 is about 71 percent opaque.
constexpr int kTranslucent = 180;

QColor colour(const char* name, int alpha)
{
    QColor c{QLatin1String(name)};
    c.setAlpha(alpha);
    return c;
}

// The light grey, partly see-through palette of the band; the disabled group greys the texts and
// the base.
QPalette bandPalette()
{
    // One table row for each colour role; the enabled colour serves two of the three palette
    // groups.
    struct Entry
    {
        QPalette::ColorRole role;
        QColor enabled;
        QColor disabled;
    };
    const QColor black = colour("#000000", 255);
    const QColor greyText = colour("#6a6967", kTranslucent);
    const QColor button = colour("#d4d2ce", kTranslucent);
    const Entry entries[] = {
        {QPalette::WindowText, black, greyText},
        {QPalette::Text, black, greyText},
        {QPalette::ButtonText, black, greyText},
        {QPalette::Button, button, button},
        {QPalette::Window, button, button},
        {QPalette::Light, colour("#ffffff", kTranslucent), colour("#ffffff", kTranslucent)},
        {QPalette::Midlight, colour("#e9e8e6", kTranslucent), colour("#e9e8e6", kTranslucent)},
        {QPalette::Dark, colour("#6a6967", kTranslucent), colour("#6a6967", kTranslucent)},
        {QPalette::Mid, colour("#8d8c89", kTranslucent), colour("#8d8c89", kTranslucent)},
        {QPalette::BrightText, colour("#ffffff", 255), colour("#ffffff", 255)},
        {QPalette::Base, colour("#ffffff", 255), button},
        {QPalette::Shadow, black, black},
        {QPalette::AlternateBase, colour("#e9e8e6", 217), button},
        {QPalette::ToolTipBase, colour("#ffffdc", 255), colour("#ffffdc", 255)},
        {QPalette::ToolTipText, black, black},
    };
    // Roles that the table does not list keep the colours of the default palette.
    QPalette palette;
    for (const Entry& entry : entries) {
        palette.setColor(QPalette::Active, entry.role, entry.enabled);
        // The same colour as the active group, so the band does not change its look when its
        // window loses the focus.
        palette.setColor(QPalette::Inactive, entry.role, entry.enabled);
        palette.setColor(QPalette::Disabled, entry.role, entry.disabled);
    }
    return palette;
}

// Hands back two objects: the frame as the result and its layout through the reference. The layout
// is installed on the frame by its constructor, and without margins or spacing the one widget put
// into it fills the frame.
QFrame* newContainer(QWidget* view, const char* name, const char* layoutName, QVBoxLayout*& layout)
{
    auto* frame = new QFrame(view);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    layout = new QVBoxLayout(frame);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return frame;
}

} // namespace

void Vtl15CwvEventsHistoryForm::setupUi(QWidget* view)
{
    view->setObjectName(QStringLiteral("Vtl15CwvEventsHistory"));
    view->resize(kFormWidthPx, kFormHeightPx);
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // A new QSizePolicy starts with this flag off, so the view's own setting is carried over
    // before the policy is replaced.
    policy.setHeightForWidth(view->sizePolicy().hasHeightForWidth());
    view->setSizePolicy(policy);
    view->setMinimumSize(0, 0);
    // Limits the height only; the width stays free to follow the window.
    view->setMaximumHeight(kFormHeightPx);
    view->setPalette(bandPalette());
    // Needed for the palette to show: a plain child widget does not fill itself with its window
    // colour by default.
    view->setAutoFillBackground(true);

    gridLayout = new QGridLayout(view);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, kRightMarginPx, 0);

    TimeSlider = new Vtl15CwgVScale(view);
    TimeSlider->setObjectName(QStringLiteral("TimeSlider"));
    TimeSlider->setMinimumWidth(kScaleMinimumWidthPx);
    // Flattened and not hidden, so the scale stays in the layout. Its minimum width of 40 still
    // counts for column 0, but the 60 pixels of the label below are larger and decide.
    TimeSlider->setMaximumHeight(0);
    gridLayout->addWidget(TimeSlider, 0, 0, 1, 1);

    LineDescriptionContainer =
        newContainer(view, "LineDescriptionContainer", "verticalLayout_lineDescription",
                     verticalLayout_lineDescription);
    EventTypeDescription = new QLabel(LineDescriptionContainer);
    EventTypeDescription->setObjectName(QStringLiteral("EventTypeDescription"));
    // Fixed, so that a longer event name cannot widen the column and push the drawing surface to
    // the right.
    EventTypeDescription->setFixedWidth(kDescriptionWidthPx);
    QFont font = EventTypeDescription->font();
    font.setPointSize(kDescriptionPointSize);
    EventTypeDescription->setFont(font);
    // The band sets this text as HTML, with a centred block and a line break.
    EventTypeDescription->setTextFormat(Qt::RichText);
    verticalLayout_lineDescription->addWidget(EventTypeDescription);
    gridLayout->addWidget(LineDescriptionContainer, 1, 0, 1, 1);

    HistoryContainer = newContainer(view, "HistoryContainer", "verticalLayout_2", verticalLayout_2);
    History = new QWidget(HistoryContainer);
    History->setObjectName(QStringLiteral("History"));
    verticalLayout_2->addWidget(History);
    // Column 1 holds no widget and, with a spacing of 0, takes no room.
    gridLayout->addWidget(HistoryContainer, 1, 2, 1, 1);

    retranslateUi(view);
    // Finds its targets by object name, so it comes after all widgets have been created and named.
    QMetaObject::connectSlotsByName(view);
}

// Also wipes an event name already on show; it comes back when the description is next set.
void Vtl15CwvEventsHistoryForm::retranslateUi(QWidget* view)
{
    Q_UNUSED(view)
    EventTypeDescription->setText(QString());
}

} // namespace Vtl15
