/*
 * Measures the choices of a combo box in its own font and adds the room its style takes around the
 * text field. The two functions that keep a box up to date each attach a watcher object as its
 * child, which recalculates on model signals and on events of the box. One kind of watcher raises
 * the minimum width of the box, the other widens the popup list and sets the tooltip. The object
 * name marks which kinds a box already has, so repeated calls attach nothing new.
 */
#include "ComboChoiceWidth.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

namespace Vtl15 {

namespace {

// A width for laying the field out; the style's margins around it do not depend on it.
constexpr int kProbeWidthPx = 1000;
// Room between an item's icon and its text.
constexpr int kIconSpacingPx = 4;
const char* const kWidestWatcherName = "widestChoiceWatcher";
const char* const kLongWatcherName = "longChoicesWatcher";

// The combo box's width less its text field's.
int fieldMargins(const QComboBox* combo)
{
    // The style is asked where it would put the text field in a box of the probe width. If it
    // gives the field 970 of the 1000 pixels, the margins are 30.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    option.rect = QRect(0, 0, kProbeWidthPx, qMax(combo->height(), combo->fontMetrics().height()));
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    return kProbeWidthPx - field.width();
}

// A text of several lines counts with its widest line, and an icon adds its width and the gap: a
// text of 80 with an icon of 16 needs 80 + 16 + 4 = 100.
int choiceTextWidth(const QComboBox* combo, int index)
{
    int width = 0;
    const QFontMetrics metrics = combo->fontMetrics();
    for (const QString& line : combo->itemText(index).split(QLatin1Char('\n')))
        width = qMax(width, metrics.horizontalAdvance(line));
    if (!combo->itemIcon(index).isNull())
        width += combo->iconSize().width() + kIconSpacingPx;
    return width;
}

int widestChoiceText(const QComboBox* combo)
{
    int widest = 0;
    for (int index = 0; index < combo->count(); ++index)
        widest = qMax(widest, choiceTextWidth(combo, index));
    return widest;
}

// Follows a combo box's choices, current choice, size, font and style and applies what it is
// made for.
class ChoiceWatcher : public QObject
{
public:
    enum Kind {
        Kind_Widest,
        Kind_Long
    };

    // The combo box is the parent, so the watcher goes with it. The minimum width is remembered
    // before apply first changes it, which lets the box shrink back to it when its choices get
    // shorter.
    ChoiceWatcher(QComboBox* combo, Kind kind)
        : QObject(combo)
        , m_combo(combo)
        , m_kind(kind)
        , m_formWidth(combo->minimumWidth())
    {
        setObjectName(QLatin1String(kind == Kind_Widest ? kWidestWatcherName : kLongWatcherName));
        // The signals are taken from the model the box has at this moment, so a model of its own
        // has to be set before the watcher is made.
        QAbstractItemModel* model = combo->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &ChoiceWatcher::apply);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ChoiceWatcher::apply);
        connect(model, &QAbstractItemModel::dataChanged, this, &ChoiceWatcher::apply);
        connect(model, &QAbstractItemModel::modelReset, this, &ChoiceWatcher::apply);
        // The widest choice does not depend on which one is current, so the other kind has no use
        // for this signal.
        if (kind == Kind_Long)
            connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                    &ChoiceWatcher::apply);
        combo->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_combo) {
            switch (event->type()) {
            case QEvent::FontChange:
            case QEvent::StyleChange:
            case QEvent::Show: apply(); break;
            case QEvent::Resize:
                // Whether the current choice is cut depends on the width of the box; its widest
                // choice does not.
                if (m_kind == Kind_Long)
                    apply();
                break;
            default: break;
            }
        }
        // The base class returns false, so the combo box still receives the events seen here.
        return QObject::eventFilter(watched, event);
    }

private:
    // Works everything out anew, so it can run any number of times. With a form width of 120 and
    // choices needing 150 the minimum becomes 150; once they need only 90 it returns to 120.
    void apply()
    {
        if (m_kind == Kind_Widest) {
            // An empty box keeps the toolkit's least width; none is narrower than its form makes
            // it.
            const int width =
                qMax(m_formWidth, m_combo->count() > 0 ? widestChoiceWidth(m_combo) : 0);
            if (m_combo->minimumWidth() != width)
                m_combo->setMinimumWidth(width);
            return;
        }
        // The popup list holds every choice whole, beside its frame and scroll bar.
        QAbstractItemView* list = m_combo->view();
        // With a widest choice of 200, a frame of 1 and a scroll bar of 17 the list gets 200 + 2 +
        // 17 + 8 = 227.
        const int listWidth = widestChoiceText(m_combo) + 2 * list->frameWidth()
            + list->verticalScrollBar()->sizeHint().width() + 2 * kIconSpacingPx;
        if (list->minimumWidth() != listWidth)
            list->setMinimumWidth(listWidth);
        const int current = m_combo->currentIndex();
        // One pixel over is tolerated: a box of 150 with margins of 30 shows a text of 121 without
        // a tooltip, while 122 counts as cut.
        const bool cut = current >= 0
            && choiceTextWidth(m_combo, current) > m_combo->width() - fieldMargins(m_combo) + 1;
        // A choice that fits clears the tooltip, so a tooltip set on the box elsewhere does not
        // outlast the next run.
        const QString tip = cut ? m_combo->itemText(current) : QString();
        if (m_combo->toolTip() != tip)
            m_combo->setToolTip(tip);
    }

    QComboBox* m_combo;
    const Kind m_kind;
    const int m_formWidth;
};

bool isWatched(const QComboBox* combo, const char* name)
{
    return combo->findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

} // namespace

int widestChoiceWidth(const QComboBox* combo)
{
    return combo ? widestChoiceText(combo) + fieldMargins(combo) : 0;
}

// A second call keeps the first watcher along with the form width it remembered.
void fitToWidestChoice(QComboBox* combo)
{
    if (combo && !isWatched(combo, kWidestWatcherName))
        new ChoiceWatcher(combo, ChoiceWatcher::Kind_Widest);
}

// The two kinds have different names, so one box can carry both watchers.
void showLongChoices(QComboBox* combo)
{
    if (combo && !isWatched(combo, kLongWatcherName))
        new ChoiceWatcher(combo, ChoiceWatcher::Kind_Long);
}

} // namespace Vtl15
