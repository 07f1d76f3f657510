/*
 * Builds the range editor's widgets in code, placing them in one framed row in the order begin,
 * length, choice and end. Both date-time editors come from newEditor and are then switched to UTC.
 * Object names are given along the way because the closing connectSlotsByName finds the widgets by
 * them.
 */
#include "Vtl15CwgHistoryRangeForm.h"

#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDateTimeEdit.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>

namespace Vtl15 {

namespace {

constexpr int kFormWidthPx = 813;
constexpr int kFormHeightPx = 35;
constexpr int kFrameColumns = 7;
constexpr int kFrameMarginPx = 1;
constexpr int kSpacerWidthPx = 40;
constexpr int kSpacerHeightPx = 20;

// Taken as local time. Even at UTC-12 this is 23:00 UTC, still before the Unix epoch, so the epoch
// itself can be entered in any time zone.
const QDateTime kEarliestShown(QDate(1969, 12, 31), QTime(11, 0, 0));
const QDateTime kInitialTo(QDate(1999, 11, 30), QTime(13, 0, 0));

Vtl15CwgDateTimeEdit* newEditor(QFrame* frame, const char* name)
{
    auto* editor = new Vtl15CwgDateTimeEdit(frame);
    editor->setObjectName(QLatin1String(name));
    // Changes only the vertical policy, so the editor keeps its own horizontal behaviour.
    QSizePolicy policy = editor->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Fixed);
    editor->setSizePolicy(policy);
    editor->setMinimumDateTime(kEarliestShown);
    editor->setDisplayFormat(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    return editor;
}

QSpacerItem* newSpacer()
{
    // Expanding lets the two gaps take up spare width. The layout that receives the spacer owns
    // it.
    return new QSpacerItem(kSpacerWidthPx, kSpacerHeightPx, QSizePolicy::Expanding,
                           QSizePolicy::Minimum);
}

} // namespace

void Vtl15CwgHistoryRangeForm::setupUi(QWidget* editor)
{
    editor->setObjectName(QStringLiteral("Vtl15CwgHistoryRange"));
    editor->resize(kFormWidthPx, kFormHeightPx);
    QSizePolicy policy = editor->sizePolicy();
    // Keeps the bar from growing taller than its size hint when the surrounding layout has height
    // to spare.
    policy.setVerticalPolicy(QSizePolicy::Maximum);
    editor->setSizePolicy(policy);
    editor->setStyleSheet(QString());

    gridLayout = new QGridLayout(editor);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    frame = new QFrame(editor);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout = new QHBoxLayout(frame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(kFrameMarginPx, kFrameMarginPx, kFrameMarginPx,
                                         kFrameMarginPx);

    dateTimeEdit_From = newEditor(frame, "dateTimeEdit_From");
    dateTimeEdit_From->setTimeSpec(Qt::UTC);
    dateTimeEdit_From->setCurrentSection(QDateTimeEdit::YearSection);
    horizontalLayout->addWidget(dateTimeEdit_From);
    horizontalLayout->addItem(newSpacer());

    lineEdit_TimeSpan = new QLineEdit(frame);
    lineEdit_TimeSpan->setObjectName(QStringLiteral("lineEdit_TimeSpan"));
    lineEdit_TimeSpan->setMinimumWidth(kLengthMinimumWidthPx);
    lineEdit_TimeSpan->setReadOnly(true);
    lineEdit_TimeSpan->setDragEnabled(false);
    horizontalLayout->addWidget(lineEdit_TimeSpan);

    comboBox = new Vtl15CwgComboBox(frame);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    // The width is fitted to the entries present at the first show; longer ones added later do not
    // widen the box.
    comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    horizontalLayout->addWidget(comboBox);
    horizontalLayout->addItem(newSpacer());

    dateTimeEdit_To = newEditor(frame, "dateTimeEdit_To");
    // The initial value is taken as local time, before the editor turns to UTC.
    dateTimeEdit_To->setDateTime(kInitialTo);
    dateTimeEdit_To->setTimeSpec(Qt::UTC);
    dateTimeEdit_To->setCurrentSection(QDateTimeEdit::YearSection);
    horizontalLayout->addWidget(dateTimeEdit_To);

    gridLayout->addWidget(frame, 0, 0, 1, kFrameColumns);

    // Must stay last: it matches slots against the object names of children that already exist, so
    // a widget created after it would be missed.
    QMetaObject::connectSlotsByName(editor);
}

} // namespace Vtl15
