#include "CutTexts.h"

#include <QtCore/QSet>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeView>

#include <functional>

namespace {

// A text without its accelerator marks.
QString shownText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The room a label's text needs and has; false when the text is cut.
bool labelFits(const QLabel* label, QString* why)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return true;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    int width = 0;
    if (label->wordWrap()) {
        // As the label breaks its text into lines at its own width.
        const int needed = label->heightForWidth(label->width());
        if (needed <= label->height() + 2)
            return true;
        *why = QStringLiteral("needs %1 px high, has %2").arg(needed).arg(label->height());
        return false;
    }
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        width = int(document.idealWidth());
    } else {
        width = widestLine(label->fontMetrics(), shownText(text));
    }
    if (width <= room.width() + 1)
        return true;
    *why = QStringLiteral("needs %1 px, has %2").arg(width).arg(room.width());
    return false;
}

// A button's label: the button is as wide as its size hint, which holds its text, icon and mark.
bool buttonFits(const QAbstractButton* button, QString* why)
{
    if (button->text().trimmed().isEmpty())
        return true;
    if (auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return true;
    }
    // A button that breaks its label into lines at its width has room when it is as high as
    // those lines need.
    if (button->hasHeightForWidth()) {
        const int needed = button->heightForWidth(button->width());
        if (needed <= button->height() + 2)
            return true;
        *why = QStringLiteral("needs %1 px high, has %2").arg(needed).arg(button->height());
        return false;
    }
    // A check box or radio button sized by its layout keeps its text; one with a fixed size
    // has only the room it was given.
    const int needs = button->sizeHint().width();
    if (needs <= button->width() + 1)
        return true;
    *why = QStringLiteral("needs %1 px, has %2").arg(needs).arg(button->width());
    return false;
}

// A group's title has the room of its width, and stands clear of the group's own widgets: the
// style sheet places it by the group's alignment, so a vertically centred one is drawn across
// them.
bool groupFits(const QGroupBox* box, const QWidget* top, QString* why)
{
    if (box->title().trimmed().isEmpty())
        return true;
    int needs = box->fontMetrics().horizontalAdvance(shownText(box->title())) + 12;
    if (box->isCheckable())
        needs += 20;
    if (needs > box->width()) {
        *why = QStringLiteral("title needs %1 px, has %2").arg(needs).arg(box->width());
        return false;
    }
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    for (const QWidget* child :
         box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(top) || child->width() < 2 || child->height() < 2)
            continue;
        if (QRect(child->mapTo(box, QPoint(0, 0)), child->size()).intersects(title)) {
            *why = QStringLiteral("title drawn across \"%1\"").arg(child->objectName());
            return false;
        }
    }
    return true;
}

// The cut tabs of a tab bar: a tab narrower than its text, unless its tooltip gives it.
QStringList cutTabs(const QTabBar* bar)
{
    QStringList cut;
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = shownText(bar->tabText(i));
        if (text.isEmpty() || !bar->isTabVisible(i))
            continue;
        // A tab beyond the bar's end is reached with the bar's scroll buttons.
        const QRect tab = bar->tabRect(i);
        const int needs = bar->fontMetrics().horizontalAdvance(text) + 4;
        if (needs > tab.width() && bar->tabToolTip(i) != text)
            cut << QStringLiteral("tab \"%1\": needs %2 px, has %3")
                       .arg(text)
                       .arg(needs)
                       .arg(tab.width());
    }
    return cut;
}

// The cut column titles of a horizontal header: a section narrower than its title, unless the
// header's tooltip gives it.
QStringList cutColumns(const QHeaderView* header)
{
    QStringList cut;
    const QAbstractItemModel* model = header->model();
    if (!model || header->orientation() != Qt::Horizontal)
        return cut;
    for (int column = 0; column < model->columnCount(); ++column) {
        // A column beyond the header's right end is seen once scrolled to (a table that sizes
        // its columns to what is in view sizes it then).
        if (header->isSectionHidden(column)
            || header->sectionViewportPosition(column) >= header->width())
            continue;
        const QString text = model->headerData(column, Qt::Horizontal).toString();
        if (text.trimmed().isEmpty() || Qt::mightBeRichText(text))
            continue;
        const QString tip = model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        QFont font = header->font();
        const QVariant headerFont = model->headerData(column, Qt::Horizontal, Qt::FontRole);
        if (headerFont.canConvert<QFont>())
            font = headerFont.value<QFont>();
        // The toolkit's own size for the title holds it whole with the header's margins: a
        // section as wide keeps its title even where that is less than the advance and the 6 px
        // this check allows (two CJK characters advance 34 px in the 38 px the toolkit gives).
        const int hint = header->sectionSizeHint(column);
        const int advance = widestLine(QFontMetrics(font), text) + 6;
        const int needs = hint > 0 ? qMin(advance, hint) : advance;
        const int has = header->sectionSize(column);
        if (needs > has && tip != text)
            cut << QStringLiteral("column \"%1\": needs %2 px, has %3")
                       .arg(text)
                       .arg(needs)
                       .arg(has);
    }
    return cut;
}

// The cut choice of a combo box that is no edit field: its current choice wider than the box's
// text field.
QStringList cutChoices(const QComboBox* combo)
{
    QStringList cut;
    if (combo->isEditable() || combo->currentIndex() < 0)
        return cut;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    const int i = combo->currentIndex();
    const QString text = combo->itemText(i);
    if (text.trimmed().isEmpty() || Qt::mightBeRichText(text))
        return cut;
    const auto needsOf = [combo](int index) {
        int needs = widestLine(combo->fontMetrics(), combo->itemText(index));
        if (!combo->itemIcon(index).isNull())
            needs += combo->iconSize().width() + 4;
        return needs;
    };
    const int needs = needsOf(i);
    if (needs <= field.width() + 1)
        return cut;
    // A box that cannot have the room passes when its field gives the whole choice as its
    // tooltip and its list, opened, holds every choice whole (the list is at least as wide as
    // the box, and as its own least width).
    const QAbstractItemView* list = combo->view();
    int widest = 0;
    for (int index = 0; index < combo->count(); ++index)
        widest = qMax(widest, needsOf(index));
    const int listRoom = qMax(list->minimumWidth(), combo->width()) - 2 * list->frameWidth()
        - list->verticalScrollBar()->sizeHint().width();
    if (combo->toolTip() == text && widest <= listRoom)
        return cut;
    cut << QStringLiteral("choice \"%1\": needs %2 px, has %3")
               .arg(text)
               .arg(needs)
               .arg(field.width());
    return cut;
}

// How deep and how many items of a tree are looked at (the first of a long one say enough).
constexpr int kTreeDepth = 3;
constexpr int kTreeRows = 200;

void addCutItems(QStringList* cut, const QTreeView* tree, const QModelIndex& parent, int depth)
{
    const QAbstractItemModel* model = tree->model();
    const int rows = qMin(model->rowCount(parent), kTreeRows);
    const int right = tree->viewport()->width();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            if (tree->isColumnHidden(column))
                continue;
            const QModelIndex index = model->index(row, column, parent);
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect rect = tree->visualRect(index);
            if (text.trimmed().isEmpty() || rect.isEmpty() || tree->indexWidget(index))
                continue;
            QStyleOptionViewItem option;
            option.initFrom(tree);
            option.rect = rect;
            option.font = tree->font();
            option.fontMetrics = tree->fontMetrics();
            option.decorationSize = tree->iconSize().isValid()
                ? tree->iconSize()
                : QSize(tree->style()->pixelMetric(QStyle::PM_SmallIconSize),
                        tree->style()->pixelMetric(QStyle::PM_SmallIconSize));
            option.features = QStyleOptionViewItem::HasDisplay;
            // The delegate's size of the item holds its check box, icon and text as it draws
            // them.
            const int needs = tree->itemDelegate(index)->sizeHint(option, index).width();
            // The item's room ends with its column and with the tree's visible width; the toolkit
            // elides a longer one, which passes when its tooltip gives the whole text.
            const int has = qMin(rect.right() + 1, right) - rect.left();
            const bool elided = tree->textElideMode() != Qt::ElideNone && rect.right() < right;
            if (needs > has + 1 && !(elided && index.data(Qt::ToolTipRole).toString() == text))
                *cut << QStringLiteral("item \"%1\": needs %2 px, has %3")
                            .arg(text)
                            .arg(needs)
                            .arg(has);
        }
        const QModelIndex first = model->index(row, 0, parent);
        if (depth < kTreeDepth && model->hasChildren(first) && tree->isExpanded(first))
            addCutItems(cut, tree, first, depth + 1);
    }
}

// The cut items of a tree: an item, with its check box and icon, wider than the room its column
// gives it within the tree's visible width; the toolkit elides it, which cuts it as well.
QStringList cutItems(const QTreeView* tree)
{
    QStringList cut;
    if (tree->model())
        addCutItems(&cut, tree, tree->rootIndex(), 0);
    return cut;
}

// The tab and stacked widgets that switch the pages of page itself: shown, and not inside another
// one below page (a tab widget's own stack is the tab widget's).
QList<QWidget*> switchersOf(QWidget* page, QWidget* top)
{
    QList<QWidget*> switchers;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const bool tabs = qobject_cast<QTabWidget*>(widget) != nullptr;
        auto* stack = qobject_cast<QStackedWidget*>(widget);
        if ((!tabs && !stack) || !widget->isVisibleTo(top))
            continue;
        if (stack && qobject_cast<QTabWidget*>(stack->parentWidget()))
            continue;
        bool nested = false;
        for (QWidget* up = widget->parentWidget(); up && up != page; up = up->parentWidget()) {
            if (qobject_cast<QTabWidget*>(up) || qobject_cast<QStackedWidget*>(up))
                nested = true;
        }
        if (!nested)
            switchers << widget;
    }
    return switchers;
}

void addNew(QStringList* cut, const QStringList& found)
{
    for (const QString& line : found) {
        if (!cut->contains(line))
            *cut << line;
    }
}

// The screen as it stands, then each page of page's switchers in turn, and within it the pages
// of its own switchers; each switcher is put back on its page afterwards. What collect finds on
// each is added to found, every line once.
void visitPages(QWidget* screen, QWidget* page, QWidget* top, QStringList* cut,
                const std::function<QStringList()>& collect)
{
    addNew(cut, collect());
    for (QWidget* switcher : switchersOf(page, top)) {
        auto* tabs = qobject_cast<QTabWidget*>(switcher);
        auto* stack = qobject_cast<QStackedWidget*>(switcher);
        const int current = tabs ? tabs->currentIndex() : stack->currentIndex();
        const int count = tabs ? tabs->count() : stack->count();
        for (int i = 0; i < count; ++i) {
            if (tabs && !tabs->isTabEnabled(i))
                continue;
            if (tabs)
                tabs->setCurrentIndex(i);
            else
                stack->setCurrentIndex(i);
            VtlTest::settle(screen, top);
            visitPages(screen, tabs ? tabs->widget(i) : stack->widget(i), top, cut, collect);
        }
        if (tabs)
            tabs->setCurrentIndex(current);
        else
            stack->setCurrentIndex(current);
        VtlTest::settle(screen, top);
    }
}

// Where the widget is: its object name under up to two named parents.
QString placeOf(const QWidget* widget)
{
    QString path = widget->objectName();
    for (const QWidget* up = widget->parentWidget(); up && path.count(QLatin1Char('/')) < 2;
         up = up->parentWidget()) {
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_")))
            path = up->objectName() + QLatin1Char('/') + path;
    }
    return path;
}

} // namespace

namespace VtlTest {

QStringList cutTexts(QWidget* screen, QWidget* top)
{
    QStringList cut;
    QList<QWidget*> widgets = screen->findChildren<QWidget*>();
    widgets.prepend(screen);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(top) || widget->width() < 2 || widget->height() < 2)
            continue;
        QString why;
        QString text;
        bool fits = true;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            fits = labelFits(label, &why) || label->toolTip() == text;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            fits = buttonFits(button, &why) || button->toolTip() == shownText(text);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            text = box->title();
            fits = groupFits(box, top, &why);
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (const QString& tab : cutTabs(bar))
                cut << placeOf(widget) + QStringLiteral(": ") + tab;
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            for (const QString& column : cutColumns(header))
                cut << placeOf(widget) + QStringLiteral(": ") + column;
        }
        if (!fits)
            cut << QStringLiteral("%1 \"%2\": %3").arg(placeOf(widget), text, why);
    }
    return cut;
}

QStringList cutChoicesAndEntries(QWidget* screen, QWidget* top)
{
    QStringList cut;
    QList<QWidget*> widgets = screen->findChildren<QWidget*>();
    widgets.prepend(screen);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(top) || widget->width() < 2 || widget->height() < 2)
            continue;
        QStringList found;
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            found = cutChoices(combo);
        else if (auto* tree = qobject_cast<QTreeView*>(widget))
            found = cutItems(tree);
        for (const QString& line : found)
            cut << placeOf(widget) + QStringLiteral(": ") + line;
    }
    return cut;
}

QStringList coveredTexts(QWidget* screen, QWidget* top)
{
    QStringList covered;
    const auto textOf = [](const QWidget* widget) {
        if (auto* label = qobject_cast<const QLabel*>(widget))
            return label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            return shownText(button->text());
        if (auto* field = qobject_cast<const QLineEdit*>(widget))
            return field->text();
        if (auto* combo = qobject_cast<const QComboBox*>(widget))
            return combo->currentText();
        return QString();
    };
    const auto shown = [top](const QWidget* widget) {
        return widget->isVisibleTo(top) && widget->width() >= 2 && widget->height() >= 2;
    };
    QList<QWidget*> widgets = screen->findChildren<QWidget*>();
    widgets.prepend(screen);
    // Two texts that stand over each other are said once.
    QSet<QPair<const QWidget*, const QWidget*>> said;
    for (const QWidget* widget : widgets) {
        const QString text = textOf(widget).trimmed();
        if (text.isEmpty() || !shown(widget) || widget->isWindow() || !widget->parentWidget())
            continue;
        for (const QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            if (sibling == widget || sibling->isWindow() || !shown(sibling)
                || said.contains(qMakePair(sibling, widget)))
                continue;
            const QRect overlap = widget->geometry().intersected(sibling->geometry());
            // Frames that touch share a pixel or two.
            if (overlap.width() <= 2 || overlap.height() <= 2)
                continue;
            said.insert(qMakePair(widget, sibling));
            covered << QStringLiteral("%1 \"%2\": %3 stands over %4x%5 px of it")
                           .arg(placeOf(widget), text, placeOf(sibling))
                           .arg(overlap.width())
                           .arg(overlap.height());
        }
    }
    return covered;
}

bool settle(QWidget* screen, QWidget* top, int timeoutMs)
{
    QList<QRect> lastPlaces;
    return QTest::qWaitFor(
        [&] {
            QList<QRect> places;
            for (QWidget* widget : screen->findChildren<QWidget*>())
                places << QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
            const bool rest = !places.isEmpty() && places == lastPlaces;
            lastPlaces = places;
            return rest;
        },
        timeoutMs);
}

QStringList cutTextsOfEveryPage(QWidget* screen, QWidget* top)
{
    if (!settle(screen, top))
        return {QStringLiteral("the screen did not come to rest")};
    QStringList cut;
    visitPages(screen, screen, top, &cut, [&] { return cutTexts(screen, top); });
    return cut;
}

QStringList onEveryPage(QWidget* screen, QWidget* top, const std::function<QStringList()>& collect)
{
    if (!settle(screen, top))
        return {QStringLiteral("the screen did not come to rest")};
    QStringList found;
    visitPages(screen, screen, top, &found, collect);
    return found;
}

bool noneCut(const QStringList& cut)
{
    for (const QString& line : cut)
        qInfo("cut: %s", qPrintable(line));
    return cut.isEmpty();
}

} // namespace VtlTest
