/*
 * Turns a built widget tree into text in two ways: a plain indented listing and a Designer .ui
 * document. Both walks find the nearest Qt class a widget derives from, compare its properties
 * with a cached fresh widget of that class and put down what differs. Both go through containers
 * and layouts first and then take the named children they have not met yet. For the .ui document
 * the form has to be built while the marking translator is installed, since the marks in its texts
 * tell which were translated and in what context.
 */
#include "FormTree.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QMetaProperty>
#include <QtCore/QSet>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamWriter>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace FormTree {

namespace {

// Two control characters frame a translated text: the mark starts it, and the separator parts
// context, disambiguation and source text. The marking translator writes this form, unmark() takes
// it apart and quoted() makes both characters visible.
const QChar kMark(0x01);
const QChar kSeparator(0x02);

// Properties that follow from the layout, the style or the platform rather than from the form.
const QSet<QString>& ignoredProperties()
{
    // Font, palette and visibility are left out because the callers write them by hand, guided by
    // the widget's attributes; read as plain properties they would also show what a child merely
    // takes over from its parent. The object name stands in the heading of each widget already. A
    // name added here disappears from the listing and from the Designer form alike.
    static const QSet<QString> names{QStringLiteral("objectName"),
                                     QStringLiteral("geometry"),
                                     QStringLiteral("pos"),
                                     QStringLiteral("size"),
                                     QStringLiteral("rect"),
                                     QStringLiteral("frameGeometry"),
                                     QStringLiteral("normalGeometry"),
                                     QStringLiteral("childrenRect"),
                                     QStringLiteral("palette"),
                                     QStringLiteral("locale"),
                                     QStringLiteral("font"),
                                     QStringLiteral("cursor"),
                                     QStringLiteral("visible"),
                                     QStringLiteral("frameRect"),
                                     QStringLiteral("baseSize"),
                                     QStringLiteral("sizeIncrement")};
    return names;
}

using Factory = std::function<QWidget*()>;

// Wraps the default constructor of T, so that the table can hold ways to build widgets without
// building one. Whoever calls the factory owns the result.
template <typename T>
Factory make()
{
    return [] { return new T; };
}

// A fresh widget of each Qt class a form uses, against which a form's widget is compared.
// The margins the style gives a window's top layout.
QMargins styleWindowMargins(QWidget* window)
{
    // Asked of the window's own style, because default margins differ from style to style. The
    // layout writer compares a window's margins with these and writes none where they agree.
    QStyle* style = window->style();
    return {style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, window),
            style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, window),
            style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, window),
            style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, window)};
}

// Keyed by the class name as the meta-object gives it. A Qt class that is not listed is compared
// as the nearest listed class above it, so adding one makes qtBase() stop earlier and changes
// which properties count as changed. The QWidget entry has to stay, as qtBase() falls back to that
// class and defaultOf() then looks it up.
const std::map<QString, Factory>& factories()
{
    static const std::map<QString, Factory> table{
        {QStringLiteral("QWidget"), make<QWidget>()},
        {QStringLiteral("QDialog"), make<QDialog>()},
        {QStringLiteral("QFrame"), make<QFrame>()},
        {QStringLiteral("QLabel"), make<QLabel>()},
        {QStringLiteral("QGroupBox"), make<QGroupBox>()},
        {QStringLiteral("QLineEdit"), make<QLineEdit>()},
        {QStringLiteral("QToolButton"), make<QToolButton>()},
        {QStringLiteral("QPushButton"), make<QPushButton>()},
        {QStringLiteral("QCheckBox"), make<QCheckBox>()},
        {QStringLiteral("QRadioButton"), make<QRadioButton>()},
        {QStringLiteral("QComboBox"), make<QComboBox>()},
        {QStringLiteral("QSpinBox"), make<QSpinBox>()},
        {QStringLiteral("QDoubleSpinBox"), make<QDoubleSpinBox>()},
        {QStringLiteral("QDateTimeEdit"), make<QDateTimeEdit>()},
        {QStringLiteral("QDateEdit"), make<QDateEdit>()},
        {QStringLiteral("QTimeEdit"), make<QTimeEdit>()},
        {QStringLiteral("QTableWidget"), make<QTableWidget>()},
        {QStringLiteral("QTableView"), make<QTableView>()},
        {QStringLiteral("QTreeWidget"), make<QTreeWidget>()},
        {QStringLiteral("QTreeView"), make<QTreeView>()},
        {QStringLiteral("QListWidget"), make<QListWidget>()},
        {QStringLiteral("QListView"), make<QListView>()},
        {QStringLiteral("QScrollArea"), make<QScrollArea>()},
        {QStringLiteral("QScrollBar"), make<QScrollBar>()},
        {QStringLiteral("QSlider"), make<QSlider>()},
        {QStringLiteral("QSplitter"), make<QSplitter>()},
        {QStringLiteral("QStackedWidget"), make<QStackedWidget>()},
        {QStringLiteral("QTabWidget"), make<QTabWidget>()},
        {QStringLiteral("QTextEdit"), make<QTextEdit>()},
        {QStringLiteral("QPlainTextEdit"), make<QPlainTextEdit>()},
        {QStringLiteral("QProgressBar"), make<QProgressBar>()},
        {QStringLiteral("QMainWindow"), make<QMainWindow>()},
        {QStringLiteral("QMenuBar"), make<QMenuBar>()},
        {QStringLiteral("QMenu"), make<QMenu>()},
        {QStringLiteral("QToolBar"), make<QToolBar>()},
        {QStringLiteral("QStatusBar"), make<QStatusBar>()},
        {QStringLiteral("QMdiArea"), make<QMdiArea>()},
    };
    return table;
}

// The nearest Qt class of a widget's class that the table above can build.
const QMetaObject* qtBase(const QObject* object)
{
    // Goes from the most derived class upwards, so the first hit is the closest one: a custom
    // class derived from QSpinBox gives QSpinBox and not QWidget. For a widget the walk ends at
    // QWidget at the latest, so the return after the loop serves only objects that are no widgets.
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (factories().count(QString::fromLatin1(meta->className())))
            return meta;
    }
    return &QWidget::staticMetaObject;
}

// Builds the fresh widget of a class on first use and keeps it for later comparisons. The class
// name must be in the table, as at() throws otherwise; qtBase() returns just such classes. The
// cache owns the widget, so callers only read from it: a changed default would falsify the
// comparisons that follow.
QWidget* defaultOf(const QMetaObject* meta)
{
    static std::map<QString, std::unique_ptr<QWidget>> cache;
    const QString name = QString::fromLatin1(meta->className());
    auto& slot = cache[name];
    if (!slot)
        slot.reset(factories().at(name)());
    return slot.get();
}

// Tells the form's own objects from those Qt makes inside its widgets, which have no name or one
// that starts with qt_, such as a tab widget's qt_tabwidget_tabbar. A widget without a name is
// still written when a layout or a container leads to it, but it is not found as a free child.
bool isFormObject(const QObject* object)
{
    return !object->objectName().isEmpty()
        && !object->objectName().startsWith(QLatin1String("qt_"));
}

// Sums up an image as its size and the first 12 hex digits of an MD5 over its pixels, so that a
// listing can show whether two images differ without holding them. A null image, such as that of
// an unset pixmap, gives none.
QString imageDigest(const QImage& image)
{
    if (image.isNull())
        return QStringLiteral("none");
    // The same picture may be stored in different pixel formats, which would give different bytes
    // and thus different digests; one format for all prevents that.
    const QImage normal = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Read row by row at the 4 bytes per pixel of ARGB32: an image 16 pixels wide adds 64 bytes
    // for each row.
    for (int y = 0; y < normal.height(); ++y)
        hash.addData(reinterpret_cast<const char*>(normal.constScanLine(y)), normal.width() * 4);
    return QStringLiteral("%1x%2 %3")
        .arg(normal.width())
        .arg(normal.height())
        .arg(QString::fromLatin1(hash.result().toHex().left(12)));
}

// Keeps a text on one line between quotes, so that line breaks and quotes inside it cannot blur
// the structure of the listing.
QString quoted(const QString& text)
{
    QString out = text;
    // Backslashes go first. Done last, this step would double those the following lines put in,
    // and a line break would come out as two backslashes and an n.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    // The text Open, translated in the context Form without a disambiguation, is thus listed as
    // "\1Form\2\2Open".
    out.replace(kMark, QLatin1String("\\1"));
    out.replace(kSeparator, QLatin1String("\\2"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Writes an enum value as Scope::Key, the spelling that Designer's enum and set elements use, or
// as a plain number where no key fits. A flag value gives each matching key with the scope in
// front of it, so AlignTop together with AlignHCenter becomes two Qt:: keys joined by a bar.
QString enumText(const QMetaEnum& meta, int value)
{
    const QString scope = QString::fromLatin1(meta.scope()) + QLatin1String("::");
    if (meta.isFlag()) {
        const QString keys = QString::fromLatin1(meta.valueToKeys(value));
        // Met by a flag value without a matching key, for instance 0 where the enum has no key for
        // zero.
        if (keys.isEmpty())
            return QString::number(value);
        QStringList scoped;
        for (const QString& key : keys.split(QLatin1Char('|')))
            scoped << scope + key;
        return scoped.join(QLatin1Char('|'));
    }
    const char* key = meta.valueToKey(value);
    return key ? scope + QString::fromLatin1(key) : QString::number(value);
}

// Gives the bare key, such as Expanding, as the sizepolicy element takes it; a caller that needs
// the class in front adds it.
QString policyName(QSizePolicy::Policy policy)
{
    const QMetaEnum meta = QMetaEnum::fromType<QSizePolicy::Policy>();
    return QString::fromLatin1(meta.valueToKey(policy));
}

// Turns a property value into the text by which it is both listed and compared: a property that
// the fresh widget shares counts as changed when the two texts differ. Types without a case of
// their own fall back to QVariant's string conversion, which covers the integers.
QString valueText(const QMetaProperty& property, const QVariant& value)
{
    // Tested before the type, because an enum may arrive as an int and would then be listed as a
    // bare number.
    if (property.isEnumType())
        return enumText(property.enumerator(), value.toInt());
    switch (value.userType()) {
    case QMetaType::QString: return quoted(value.toString());
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // 17 significant digits tell any two different doubles apart; the price is that 0.1 is written
    // as 0.10000000000000001.
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }
    case QMetaType::QSizePolicy: {
        // Horizontal stands before vertical in both pairs: Preferred/Fixed 1/0 has a horizontal
        // stretch of 1 and a vertical one of 0.
        const auto policy = value.value<QSizePolicy>();
        return QStringLiteral("%1/%2 %3/%4")
            .arg(policyName(policy.horizontalPolicy()), policyName(policy.verticalPolicy()))
            .arg(policy.horizontalStretch())
            .arg(policy.verticalStretch());
    }
    case QMetaType::QIcon: {
        // QIcon has no comparison of its own, so icons are compared by what they paint at 16 by 16
        // pixels.
        const auto icon = value.value<QIcon>();
        return icon.isNull() ? QStringLiteral("none")
                             : imageDigest(icon.pixmap(QSize(16, 16)).toImage());
    }
    case QMetaType::QPixmap: return imageDigest(value.value<QPixmap>().toImage());
    case QMetaType::QBrush: {
        const auto brush = value.value<QBrush>();
        return QStringLiteral("%1 style=%2")
            .arg(brush.color().name(QColor::HexArgb))
            .arg(int(brush.style()));
    }
    // The portable form is the same on each platform and in each language, which the native form
    // is not.
    case QMetaType::QKeySequence:
        return quoted(value.value<QKeySequence>().toString(QKeySequence::PortableText));
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: return value.toTime().toString(Qt::ISODateWithMs);
    default: break;
    }
    if (value.canConvert<QString>())
        return value.toString();
    // Here just the name of the type is left, so two values of such a type give the same text and
    // do not count as changed.
    return QStringLiteral("<%1>").arg(QString::fromLatin1(value.typeName()));
}

// The colour roles a palette sets, with their names.
QList<QPair<QPalette::ColorRole, QString>> paletteRoles(const QPalette& palette)
{
    QList<QPair<QPalette::ColorRole, QString>> roles;
    const QMetaEnum meta = QMetaEnum::fromType<QPalette::ColorRole>();
    // The palette's mask has one bit for each role that was set explicitly. Roles with a clear bit
    // come from the parent or the application; listing them would make the output depend on the
    // style.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (palette.resolve() & (1u << role))
            roles.append({QPalette::ColorRole(role), QString::fromLatin1(meta.valueToKey(role))});
    }
    return roles;
}

// The properties of a widget that differ from a fresh widget of its Qt class, in the order of
// its meta-object, with the font where the form set one and "hidden" where it hid the widget.
QList<QPair<QString, QString>> changedProperties(QWidget* widget)
{
    QList<QPair<QString, QString>> changed;
    const QMetaObject* meta = widget->metaObject();
    const QMetaObject* base = qtBase(widget);
    // The fresh widget is of the Qt class and not of the widget's own, so what a custom class
    // changes in its constructor shows up as a change too.
    QWidget* fresh = defaultOf(base);
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        // isDesignable() and isStored() are asked for this very object, since Qt ties some answers
        // to its state: windowTitle, for example, is designable for windows alone. The window icon
        // is likewise listed for windows only.
        if (!property.isWritable() || !property.isDesignable(widget) || !property.isStored(widget)
            || ignoredProperties().contains(name)
            || (name == QLatin1String("windowIcon") && !widget->isWindow()))
            continue;
        const QString value = valueText(property, property.read(widget));
        // Property indexes run from the root class down, so an index below the base's count means
        // the same property in both widgets. From that count on they belong to derived classes:
        // with 70 properties in the base, index 70 is the first one the custom class adds. The
        // fresh widget has no counterpart to read, so such a property is listed whatever its
        // value.
        const bool ownProperty = i >= base->propertyCount();
        if (ownProperty || value != valueText(property, property.read(fresh)))
            changed.append({name, value});
    }
    // The attribute is set on a widget that was given a font of its own; a font taken over from
    // the parent does not set it.
    if (widget->testAttribute(Qt::WA_SetFont))
        changed.append({QStringLiteral("font"), widget->font().toString()});
    if (widget->testAttribute(Qt::WA_SetPalette)) {
        const QPalette palette = widget->palette();
        for (const auto& role : paletteRoles(palette)) {
            // One line per role, with the active, inactive and disabled colour in this order, each
            // as #AARRGGBB.
            QStringList groups;
            for (QPalette::ColorGroup group :
                 {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                groups << palette.color(group, role.first).name(QColor::HexArgb);
            changed.append(
                {QStringLiteral("palette.") + role.second, groups.join(QLatin1Char(' '))});
        }
    }
    // A window that has not been shown is hidden as well, so isHidden() alone would not do; the
    // attribute tells that showing or hiding was asked for explicitly.
    if (widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden())
        changed.append({QStringLiteral("hidden"), QStringLiteral("true")});
    return changed;
}

// The form's widgets that are children of parent without being its own internals: named
// children, found through the unnamed and "qt_" widgets Qt builds inside its containers.
QList<QWidget*> formChildren(QWidget* parent, bool withTabBars = true)
{
    QList<QWidget*> found;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        // The test is on the parent and so holds for all its children alike: without tab bars,
        // nothing inside a QTabBar is returned, while a named tab bar itself can still be.
        if (!withTabBars && qobject_cast<QTabBar*>(parent))
            break; // its scroll buttons are Qt's
        // A named widget ends the descent, as its own children come up when it is walked itself.
        // An unnamed or qt_ widget is passed through, so a named widget inside a scroll area's
        // viewport is found as though it were a direct child.
        if (isFormObject(widget))
            found << widget;
        else
            found << formChildren(widget, withTabBars);
    }
    return found;
}

// isHidden() is asked rather than isVisible(), which is false for everything in a form that is not
// on screen. The settings from stretchLast on are bools that arg() writes as 0 or 1.
QString headerSettings(const QHeaderView* header)
{
    return QStringLiteral("visible=%1 minimumSection=%2 defaultSection=%3 stretchLast=%4 "
                          "highlight=%5 sortIndicator=%6 cascading=%7")
        .arg(header->isHidden() ? QStringLiteral("false") : QStringLiteral("true"))
        .arg(header->minimumSectionSize())
        .arg(header->defaultSectionSize())
        .arg(header->stretchLastSection())
        .arg(header->highlightSections())
        .arg(header->isSortIndicatorShown())
        .arg(header->cascadingSectionResizes());
}

// Gives the number of each section's resize mode, or an empty text when all are Interactive or
// there are no sections. Three columns of which the middle one stretches give 0,1,0.
QString resizeModes(const QHeaderView* header)
{
    QStringList modes;
    bool allInteractive = true;
    for (int i = 0; i < header->count(); ++i) {
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(i);
        allInteractive = allInteractive && mode == QHeaderView::Interactive;
        modes << QString::number(mode);
    }
    return allInteractive ? QString() : modes.join(QLatin1Char(','));
}

// The actions of a menu, a menu bar, a tool bar or a window in order: a separator is "|", a
// submenu its menu's name.
QString actionList(const QList<QAction*>& actions)
{
    // For example, a submenu named menuFile, a separator and an action named actionQuit give
    // "menuFile, |, actionQuit".
    QStringList names;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            names << QStringLiteral("|");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names.join(QLatin1String(", "));
}

// A form's action that differs from a fresh one, property by property, with its data.
QList<QPair<QString, QString>> changedActionProperties(QAction* action)
{
    // Built once and shared by later calls; it is const, so its values stay those of a new action.
    static const QAction fresh(nullptr);
    QList<QPair<QString, QString>> changed;
    // The meta-object of QAction itself and not the action's own, so properties that a derived
    // action class adds are not looked at.
    const QMetaObject* meta = &QAction::staticMetaObject;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        if (!property.isWritable() || name == QLatin1String("objectName"))
            continue;
        const QString value = valueText(property, property.read(action));
        if (value != valueText(property, property.read(&fresh)))
            changed.append({name, value});
    }
    // An action's data is not among its Qt properties, so the loop cannot meet it.
    if (action->data().isValid())
        changed.append({QStringLiteral("data"), action->data().toString()});
    return changed;
}

// A tool bar has no layout item to take a place from, so its area and whether a line break stands
// before it say where it is. A bar at the top without a break is headed "tool bar TopToolBarArea
// break=false: ".
QString toolBarPlace(const QMainWindow* window, QToolBar* bar)
{
    const QMetaEnum areas = QMetaEnum::fromType<Qt::ToolBarArea>();
    return QStringLiteral("tool bar %1 break=%2: ")
        .arg(QString::fromLatin1(areas.valueToKey(window->toolBarArea(bar))))
        .arg(window->toolBarBreak(bar) ? QStringLiteral("true") : QStringLiteral("false"));
}

// Writes the listing of one form. Lines collect in m_out with two spaces of indent per level, and
// m_seen holds the widgets already listed, so that the walk over free children can leave out those
// a container or a layout has placed. Neither is ever cleared, so one object serves for one run.
class Dumper
{
public:
    QString run(QWidget* host)
    {
        // The host gets its heading here and not from widget(), because it has a size to show
        // instead of a place. It does not enter m_seen either.
        line(0,
             QStringLiteral("form %1 %2 size=%3x%4")
                 .arg(QString::fromLatin1(host->metaObject()->className()),
                      quoted(host->objectName()))
                 .arg(host->width())
                 .arg(host->height()));
        widgetBody(host, 1);
        for (QWidget* widget : formChildren(host))
            freeWidget(widget, 1);
        actions(host);
        // The tab order has to come after the walk, because it names only widgets that the walk
        // has put into m_seen.
        QStringList tabOrder;
        // The focus chain runs through the whole window and may pass widgets outside the host;
        // this set keeps them out.
        const QSet<QWidget*> inForm = [&] {
            const QList<QWidget*> all = host->findChildren<QWidget*>();
            return QSet<QWidget*>(all.begin(), all.end());
        }();
        // The chain is a ring, so it is followed from the host until it comes back to the host.
        for (QWidget* widget = host->nextInFocusChain(); widget && widget != host;
             widget = widget->nextInFocusChain()) {
            // A promoted widget's children are its own and move with it.
            if (inForm.contains(widget) && m_seen.contains(widget) && isFormObject(widget)
                && (widget->focusPolicy() & Qt::TabFocus))
                tabOrder << widget->objectName();
        }
        line(0, QStringLiteral("tab order: ") + tabOrder.join(QLatin1String(", ")));
        return m_out.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

private:
    void line(int depth, const QString& text)
    {
        m_out << QString(depth * 2, QLatin1Char(' ')) + text;
    }

    // Heads a widget with its place, class and name and goes on to its insides one level deeper.
    // Nothing separates place from the class name, so a caller's place has to end in a space.
    void widget(QWidget* widget, int depth, const QString& place)
    {
        m_seen.insert(widget);
        line(depth,
             QStringLiteral("%1%2 %3").arg(place,
                                           QString::fromLatin1(widget->metaObject()->className()),
                                           quoted(widget->objectName())));
        widgetBody(widget, depth + 1);
    }

    // The order matters: contents, main window parts and layouts know the exact place of the
    // widgets they hold, so they go first and enter them into m_seen. What is still unseen
    // afterwards is listed as a plain child.
    void widgetBody(QWidget* widget, int depth)
    {
        for (const auto& property : changedProperties(widget))
            line(depth, QStringLiteral(".%1 = %2").arg(property.first, property.second));
        contents(widget, depth);
        // The layouts of a main window, a tool bar and a status bar are Qt's: their parts are
        // listed by their places instead.
        if (auto* window = qobject_cast<QMainWindow*>(widget))
            mainWindowParts(window, depth);
        else if (QLayout* layout = widget->layout();
                 layout && !qobject_cast<QToolBar*>(widget) && !qobject_cast<QStatusBar*>(widget))
            this->layout(layout, depth, QString());
        for (QWidget* child : formChildren(widget))
            freeWidget(child, depth);
    }

    // Lists the parts of a main window by their role. The menu bar and the status bar are looked
    // up through menuWidget() and findChild(), because QMainWindow's menuBar() and statusBar()
    // would create one in a window that has none and so change the form while it is being listed.
    void mainWindowParts(QMainWindow* window, int depth)
    {
        if (QWidget* central = window->centralWidget())
            this->widget(central, depth, QStringLiteral("central widget: "));
        if (QWidget* bar = window->menuWidget())
            this->widget(bar, depth, QStringLiteral("menu bar: "));
        for (QToolBar* bar : window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
            this->widget(bar, depth, toolBarPlace(window, bar));
        if (auto* status = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            this->widget(status, depth, QStringLiteral("status bar: "));
        if (!window->actions().isEmpty())
            line(depth, QStringLiteral("actions: ") + actionList(window->actions()));
    }

    // Every named action of the form, by name (what holds it does not matter; the menus and tool
    // bars give their order), and the action groups with their members.
    void actions(QWidget* host)
    {
        // Collects first and writes afterwards, so that the actions can be sorted. Unnamed
        // actions, among them plain separators, are left out here; a separator still shows in the
        // lists of the menus and tool bars that hold it.
        QList<QAction*> named;
        for (QAction* action : host->findChildren<QAction*>()) {
            if (isFormObject(action))
                named << action;
        }
        // findChildren() follows the ownership of the actions, which may differ between two forms
        // that look the same; sorting by name takes that out of the listing.
        std::sort(named.begin(), named.end(), [](const QAction* a, const QAction* b) {
            return a->objectName() < b->objectName();
        });
        for (QAction* action : named) {
            line(1, QStringLiteral("action %1").arg(quoted(action->objectName())));
            for (const auto& property : changedActionProperties(action))
                line(2, QStringLiteral(".%1 = %2").arg(property.first, property.second));
        }
        // Groups are listed with or without a name, and their members keep the order of the group.
        for (QActionGroup* group : host->findChildren<QActionGroup*>()) {
            line(1,
                 QStringLiteral("action group %1 exclusive=%2 enabled=%3 visible=%4: %5")
                     .arg(quoted(group->objectName()))
                     .arg(group->isExclusive() ? QStringLiteral("true") : QStringLiteral("false"))
                     .arg(group->isEnabled() ? QStringLiteral("true") : QStringLiteral("false"))
                     .arg(group->isVisible() ? QStringLiteral("true") : QStringLiteral("false"))
                     .arg(actionList(group->actions())));
        }
    }

    // The walks over children also offer widgets that were listed before with a more exact place;
    // those are passed over here.
    void freeWidget(QWidget* child, int depth)
    {
        if (m_seen.contains(child))
            return;
        widget(child, depth, QStringLiteral("child "));
    }

    // Lists what a widget holds beyond its properties. The tests are not exclusive: a QTableWidget
    // is a QTableView too, so it gets its cells from the first block and its header settings from
    // the second.
    void contents(QWidget* widget, int depth)
    {
        if (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)
            || qobject_cast<QToolBar*>(widget))
            line(depth, QStringLiteral("actions: ") + actionList(widget->actions()));
        if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            line(depth,
                 QStringLiteral("rows=%1 columns=%2")
                     .arg(table->rowCount())
                     .arg(table->columnCount()));
            // A dash stands for a section without a header item. An item with an empty text is
            // something else and shows as an empty pair of quotes.
            QStringList columns;
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem* item = table->horizontalHeaderItem(c);
                columns << (item ? quoted(item->text()) : QStringLiteral("-"));
            }
            line(depth, QStringLiteral("column headers: ") + columns.join(QLatin1Char(' ')));
            QStringList rows;
            for (int r = 0; r < table->rowCount(); ++r) {
                const QTableWidgetItem* item = table->verticalHeaderItem(r);
                rows << (item ? quoted(item->text()) : QStringLiteral("-"));
            }
            line(depth, QStringLiteral("row headers: ") + rows.join(QLatin1Char(' ')));
            // Cells without an item are left out. Rows and columns count from 0, and the flags are
            // given as the number behind Qt::ItemFlags.
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    if (const QTableWidgetItem* item = table->item(r, c))
                        line(depth,
                             QStringLiteral("cell %1,%2 = %3 flags=%4")
                                 .arg(r)
                                 .arg(c)
                                 .arg(quoted(item->text()))
                                 .arg(int(item->flags())));
                }
            }
        }
        if (auto* view = qobject_cast<QTableView*>(widget)) {
            line(depth,
                 QStringLiteral("horizontal header: ") + headerSettings(view->horizontalHeader()));
            line(depth,
                 QStringLiteral("vertical header: ") + headerSettings(view->verticalHeader()));
            const QString horizontal = resizeModes(view->horizontalHeader());
            if (!horizontal.isEmpty())
                line(depth, QStringLiteral("horizontal resize modes: ") + horizontal);
            const QString vertical = resizeModes(view->verticalHeader());
            if (!vertical.isEmpty())
                line(depth, QStringLiteral("vertical resize modes: ") + vertical);
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                line(depth, QStringLiteral("item %1 = %2").arg(i).arg(quoted(combo->itemText(i))));
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                QWidget* page = tabs->widget(i);
                const QIcon icon = tabs->tabIcon(i);
                const QString iconText = icon.isNull()
                    ? QStringLiteral("none")
                    : imageDigest(icon.pixmap(QSize(16, 16)).toImage());
                // Title, tool tip and icon belong to the tab widget and not to the page, so they
                // go into the place in front of the page. The three texts are put in by one arg()
                // call, which does not take a percent sign inside one of them for another place
                // marker.
                this->widget(
                    page, depth,
                    QStringLiteral("tab %1 %2 tooltip=%3 icon=%4: ")
                        .arg(i)
                        .arg(quoted(tabs->tabText(i)), quoted(tabs->tabToolTip(i)), iconText));
            }
        }
        if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
            for (int i = 0; i < stack->count(); ++i)
                this->widget(stack->widget(i), depth, QStringLiteral("page %1: ").arg(i));
        }
        if (auto* splitter = qobject_cast<QSplitter*>(widget)) {
            for (int i = 0; i < splitter->count(); ++i)
                this->widget(splitter->widget(i), depth, QStringLiteral("part %1: ").arg(i));
        }
        if (auto* area = qobject_cast<QScrollArea*>(widget)) {
            // The viewport between the area and this widget is Qt's own and is not listed. An area
            // without a widget set gives no line.
            if (area->widget())
                this->widget(area->widget(), depth, QStringLiteral("contents: "));
        }
    }

    // Puts the settings of a layout on one line: class, name, margins in the order left, top,
    // right, bottom, then the spacing. Grids and form layouts have two spacings, the horizontal
    // one first; other layouts have one.
    QString layoutHeader(QLayout* layout)
    {
        QString text = QStringLiteral("%1 %2").arg(
            QString::fromLatin1(layout->metaObject()->className()), quoted(layout->objectName()));
        const QMargins m = layout->contentsMargins();
        text += QStringLiteral(" margins=%1,%2,%3,%4")
                    .arg(m.left())
                    .arg(m.top())
                    .arg(m.right())
                    .arg(m.bottom());
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            text += QStringLiteral(" spacing=%1,%2")
                        .arg(grid->horizontalSpacing())
                        .arg(grid->verticalSpacing());
            QStringList rows;
            QStringList columns;
            // One number for each row and column, zeros included: a grid of two rows whose second
            // one stretches shows rowStretch=0,1.
            for (int r = 0; r < grid->rowCount(); ++r)
                rows << QString::number(grid->rowStretch(r));
            for (int c = 0; c < grid->columnCount(); ++c)
                columns << QString::number(grid->columnStretch(c));
            text += QStringLiteral(" rowStretch=%1 columnStretch=%2")
                        .arg(rows.join(QLatin1Char(',')), columns.join(QLatin1Char(',')));
            QStringList minimumWidths;
            QStringList minimumHeights;
            // Rows have a minimum height and columns a minimum width, so rowMinimum is filled from
            // the heights and columnMinimum from the widths.
            for (int r = 0; r < grid->rowCount(); ++r)
                minimumHeights << QString::number(grid->rowMinimumHeight(r));
            for (int c = 0; c < grid->columnCount(); ++c)
                minimumWidths << QString::number(grid->columnMinimumWidth(c));
            text += QStringLiteral(" rowMinimum=%1 columnMinimum=%2")
                        .arg(minimumHeights.join(QLatin1Char(',')),
                             minimumWidths.join(QLatin1Char(',')));
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            text += QStringLiteral(" spacing=%1,%2")
                        .arg(form->horizontalSpacing())
                        .arg(form->verticalSpacing());
        } else {
            text += QStringLiteral(" spacing=%1").arg(layout->spacing());
        }
        if (layout->sizeConstraint() != QLayout::SetDefaultConstraint)
            text += QStringLiteral(" constraint=%1").arg(layout->sizeConstraint());
        return text;
    }

    // Lists a layout and then each of its items one level deeper, with the item's place in front.
    // Nested layouts come back here directly, and widgets come back through widget(), which lists
    // their own layout in turn.
    void layout(QLayout* layout, int depth, const QString& place)
    {
        line(depth, place + layoutHeader(layout));
        auto* box = qobject_cast<QBoxLayout*>(layout);
        auto* grid = qobject_cast<QGridLayout*>(layout);
        auto* form = qobject_cast<QFormLayout*>(layout);
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            QString where;
            if (grid) {
                int row = 0;
                int column = 0;
                int rowSpan = 0;
                int columnSpan = 0;
                // Row and column come first, then the spans: an item at row 2, column 0 that
                // covers one row and three columns is written as [2,0 1x3].
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                where = QStringLiteral("[%1,%2 %3x%4] ")
                            .arg(row)
                            .arg(column)
                            .arg(rowSpan)
                            .arg(columnSpan);
            } else if (form) {
                int row = 0;
                QFormLayout::ItemRole role = QFormLayout::LabelRole;
                // The role tells the items of one row apart: 0 is the label, 1 the field and 2 an
                // item that spans both.
                form->getItemPosition(i, &row, &role);
                where = QStringLiteral("[%1 role %2] ").arg(row).arg(role);
            } else {
                where = QStringLiteral("[%1] ").arg(i);
                // Only box layouts give a stretch to the single item; grids have theirs per row
                // and column in the heading.
                if (box && box->stretch(i) != 0)
                    where += QStringLiteral("stretch=%1 ").arg(box->stretch(i));
            }
            if (item->alignment() != 0)
                where += QStringLiteral("align=%1 ")
                             .arg(enumText(QMetaEnum::fromType<Qt::Alignment>(),
                                           int(item->alignment())));
            if (QWidget* w = item->widget()) {
                widget(w, depth + 1, where);
            } else if (QLayout* inner = item->layout()) {
                this->layout(inner, depth + 1, where);
            } else if (QSpacerItem* spacer = item->spacerItem()) {
                // A spacer item has no name and no Qt properties, so its size hint and its two
                // policies are what is listed of it. An expanding one in third place of a row
                // reads like [2] spacer 40x20 Expanding/Minimum.
                const QSizePolicy policy = spacer->sizePolicy();
                line(depth + 1,
                     QStringLiteral("%1spacer %2x%3 %4/%5")
                         .arg(where)
                         .arg(spacer->sizeHint().width())
                         .arg(spacer->sizeHint().height())
                         .arg(policyName(policy.horizontalPolicy()),
                              policyName(policy.verticalPolicy())));
            }
        }
    }

    QStringList m_out;
    QSet<QWidget*> m_seen;
};

} // namespace

QString dump(QWidget* host)
{
    // A new Dumper for each call, so no widget counts as seen from an earlier form; only the fresh
    // widgets are shared between calls.
    return Dumper().run(host);
}

// ---- The Designer form ----------------------------------------------------------------------

namespace {

// A text taken apart by unmark(). For a text without a mark, translated stays false and only text
// is filled.
struct Marked
{
    bool translated = false;
    QString context;
    QString disambiguation;
    QString text;
};

Marked unmark(const QString& value)
{
    Marked marked;
    // The mark has to stand in front. A translated text that had something put before it is
    // therefore taken as it stands, as an untranslated one.
    if (!value.startsWith(kMark)) {
        marked.text = value;
        return marked;
    }
    // The mark is cut off before the split. The context Form, no disambiguation and the text Open
    // arrive as three parts, the second of them empty.
    const QStringList parts = value.mid(1).split(kSeparator);
    marked.translated = parts.size() >= 3;
    marked.context = parts.value(0);
    marked.disambiguation = parts.value(1);
    // A source text that holds a separator itself was split as well and is joined again here. With
    // fewer than three parts, value() and mid() give empty results instead of reading past the
    // end.
    marked.text = parts.mid(2).join(kSeparator);
    return marked;
}

// Writes one form as a Designer .ui document. widget() recurses over the tree and notes on the way
// what later parts of the document need: the custom classes, the widgets in the order written and
// the titles of tab pages. Values it can only hold a place for, such as icons, are reported
// through the warnings so that they can be completed by hand.
class UiWriter
{
public:
    // The list of warnings belongs to the caller, must not be null and is only appended to.
    UiWriter(QString formClass, QStringList* warnings)
        : m_formClass(std::move(formClass))
        , m_warnings(warnings)
    {
    }

    QString run(QWidget* host)
    {
        QString out;
        QXmlStreamWriter xml(&out);
        // The helpers write through this pointer. It is good only while run() is active, since the
        // writer it points to lives on the stack here.
        m_xml = &xml;
        xml.setAutoFormatting(true);
        xml.setAutoFormattingIndent(1);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("ui"));
        xml.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
        xml.writeTextElement(QStringLiteral("class"), m_formClass);
        widget(host, true);
        // Custom widgets can be declared only after the tree, because writing the tree is what
        // collects them. The tab stops below depend on it in the same way, through m_seen and
        // m_order.
        if (!m_customWidgets.isEmpty()) {
            xml.writeStartElement(QStringLiteral("customwidgets"));
            for (auto it = m_customWidgets.cbegin(); it != m_customWidgets.cend(); ++it) {
                xml.writeStartElement(QStringLiteral("customwidget"));
                xml.writeTextElement(QStringLiteral("class"), it.key());
                xml.writeTextElement(QStringLiteral("extends"), it.value());
                // The header is named after the class without its namespace: Ns::Gauge gives
                // Gauge.h. Without a namespace lastIndexOf() returns -1, and mid(0) keeps the
                // whole name.
                QString header = it.key().mid(it.key().lastIndexOf(QLatin1Char(':')) + 1);
                xml.writeTextElement(QStringLiteral("header"), header + QLatin1String(".h"));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        tabStops(host);
        // Both elements stay empty, as the writer collects neither resource files nor signal
        // connections.
        xml.writeStartElement(QStringLiteral("resources"));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("connections"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        return out;
    }

private:
    void warn(const QString& text) { m_warnings->append(text); }

    // Writes a text together with its translation state. An unmarked one gets notr, so that uic
    // puts it in as it stands; a marked one is written as its bare source text, with the
    // disambiguation as the comment.
    void string(const QString& element, const QString& value)
    {
        const Marked marked = unmark(value);
        m_xml->writeStartElement(element);
        if (!marked.translated) {
            m_xml->writeAttribute(QStringLiteral("notr"), QStringLiteral("true"));
        } else {
            // uic looks up the texts of a form in the context of the form's class, so a text that
            // came from another context would no longer find its translation.
            if (marked.context != m_formClass)
                warn(QStringLiteral("text %1 translated in context %2")
                         .arg(quoted(marked.text), marked.context));
            if (!marked.disambiguation.isEmpty())
                m_xml->writeAttribute(QStringLiteral("comment"), marked.disambiguation);
        }
        m_xml->writeCharacters(marked.text);
        m_xml->writeEndElement();
    }

    void number(const QString& element, int value)
    {
        m_xml->writeTextElement(element, QString::number(value));
    }

    // The callback writes the value element between the two tags and has to close whatever it
    // opens. With stdset false, uic sets the property by its name through setProperty() instead of
    // calling a setter.
    void property(const QString& name, const std::function<void()>& value, bool stdset = true)
    {
        m_xml->writeStartElement(QStringLiteral("property"));
        m_xml->writeAttribute(QStringLiteral("name"), name);
        if (!stdset)
            m_xml->writeAttribute(QStringLiteral("stdset"), QStringLiteral("0"));
        value();
        m_xml->writeEndElement();
    }

    // Attributes hold what Designer keeps with a widget although it is no property of that widget,
    // such as the title of a tab page or the settings of a table's header.
    void attribute(const QString& name, const std::function<void()>& value)
    {
        m_xml->writeStartElement(QStringLiteral("attribute"));
        m_xml->writeAttribute(QStringLiteral("name"), name);
        value();
        m_xml->writeEndElement();
    }

    void size(const QString& element, const QSize& size)
    {
        m_xml->writeStartElement(element);
        number(QStringLiteral("width"), size.width());
        number(QStringLiteral("height"), size.height());
        m_xml->writeEndElement();
    }

    // Writes the element for one value in the form uic reads, as valueText() does for the listing.
    // The name, okButton.icon for instance, is used only in the warnings.
    void value(const QMetaProperty& meta, const QVariant& value, const QString& name)
    {
        if (meta.isEnumType()) {
            // Flags go into a set element and plain enums into an enum element, both with scoped
            // keys. As in valueText(), this is settled before the type is looked at.
            const QString text = enumText(meta.enumerator(), value.toInt());
            m_xml->writeTextElement(
                meta.enumerator().isFlag() ? QStringLiteral("set") : QStringLiteral("enum"), text);
            return;
        }
        switch (value.userType()) {
        case QMetaType::QString: string(QStringLiteral("string"), value.toString()); return;
        case QMetaType::Bool:
            m_xml->writeTextElement(QStringLiteral("bool"),
                                    value.toBool() ? QStringLiteral("true")
                                                   : QStringLiteral("false"));
            return;
        case QMetaType::Int:
        case QMetaType::UInt: number(QStringLiteral("number"), value.toInt()); return;
        case QMetaType::Double:
            m_xml->writeTextElement(QStringLiteral("double"),
                                    QString::number(value.toDouble(), 'g', 17));
            return;
        case QMetaType::QSize: size(QStringLiteral("size"), value.toSize()); return;
        case QMetaType::QSizePolicy: {
            const auto policy = value.value<QSizePolicy>();
            m_xml->writeStartElement(QStringLiteral("sizepolicy"));
            m_xml->writeAttribute(QStringLiteral("hsizetype"),
                                  policyName(policy.horizontalPolicy()));
            m_xml->writeAttribute(QStringLiteral("vsizetype"), policyName(policy.verticalPolicy()));
            number(QStringLiteral("horstretch"), policy.horizontalStretch());
            number(QStringLiteral("verstretch"), policy.verticalStretch());
            m_xml->writeEndElement();
            return;
        }
        case QMetaType::QIcon:
            // An icon does not tell which file it came from, so a question mark holds the place
            // and the warning says where a file has to be filled in.
            m_xml->writeStartElement(QStringLiteral("iconset"));
            m_xml->writeTextElement(QStringLiteral("normaloff"), QStringLiteral("?"));
            m_xml->writeEndElement();
            warn(QStringLiteral("icon of %1 to fill in").arg(name));
            return;
        case QMetaType::QPixmap:
            m_xml->writeTextElement(QStringLiteral("pixmap"), QStringLiteral("?"));
            warn(QStringLiteral("pixmap of %1 to fill in").arg(name));
            return;
        case QMetaType::QKeySequence:
            string(QStringLiteral("string"),
                   value.value<QKeySequence>().toString(QKeySequence::PortableText));
            warn(QStringLiteral("shortcut of %1: check whether it is translated").arg(name));
            return;
        case QMetaType::QDateTime: {
            const QDateTime dateTime = value.toDateTime();
            m_xml->writeStartElement(QStringLiteral("datetime"));
            number(QStringLiteral("hour"), dateTime.time().hour());
            number(QStringLiteral("minute"), dateTime.time().minute());
            number(QStringLiteral("second"), dateTime.time().second());
            number(QStringLiteral("year"), dateTime.date().year());
            number(QStringLiteral("month"), dateTime.date().month());
            number(QStringLiteral("day"), dateTime.date().day());
            m_xml->writeEndElement();
            return;
        }
        default:
            warn(QStringLiteral("property %1 of type %2 not written")
                     .arg(name, QString::fromLatin1(value.typeName())));
        }
    }

    // Only what differs from the font the widget would have without one of its own (its parent's,
    // over the application's font for its class), as uic resolves the written attributes against
    // that font. The weight stands in where nothing differs, so that the widget still sets one.
    void font(QWidget* widget)
    {
        const QFont font = widget->font();
        const QFont classFont = QApplication::font(widget);
        // resolve() keeps what the parent's font sets itself and takes the rest from the class
        // font. A window does not take over the font of its parent, so for it the class font
        // stands alone.
        const QFont natural = widget->parentWidget() && !widget->isWindow()
            ? widget->parentWidget()->font().resolve(classFont)
            : classFont;
        const bool family = font.family() != natural.family();
        const bool pointSize = font.pointSize() != natural.pointSize();
        const bool italic = font.italic() != natural.italic();
        const bool underline = font.underline() != natural.underline();
        const bool strikeOut = font.strikeOut() != natural.strikeOut();
        // In a parent with an 8 point font, a widget that differs only by its 10 points gets a
        // pointsize and nothing else. A widget whose own font equals the natural one gets weight
        // and bold, because an empty font element would set nothing.
        const bool weight = font.weight() != natural.weight()
            || !(family || pointSize || italic || underline || strikeOut);
        auto boolean = [&](const QString& element, bool value) {
            m_xml->writeTextElement(element,
                                    value ? QStringLiteral("true") : QStringLiteral("false"));
        };
        property(QStringLiteral("font"), [&] {
            m_xml->writeStartElement(QStringLiteral("font"));
            if (family)
                m_xml->writeTextElement(QStringLiteral("family"), font.family());
            if (pointSize)
                number(QStringLiteral("pointsize"), font.pointSize());
            if (weight) {
                number(QStringLiteral("weight"), font.weight());
                boolean(QStringLiteral("bold"), font.bold());
            }
            if (italic)
                boolean(QStringLiteral("italic"), font.italic());
            if (underline)
                boolean(QStringLiteral("underline"), font.underline());
            if (strikeOut)
                boolean(QStringLiteral("strikeout"), font.strikeOut());
            m_xml->writeEndElement();
        });
    }

    // Writes the same roles in each of the three groups, with the colour each group has for the
    // role: two roles set on the widget make six colorrole elements. Brushes are written as solid
    // colours.
    void palette(const QPalette& palette)
    {
        property(QStringLiteral("palette"), [&] {
            m_xml->writeStartElement(QStringLiteral("palette"));
            const std::pair<QPalette::ColorGroup, const char*> groups[] = {
                {QPalette::Active, "active"},
                {QPalette::Inactive, "inactive"},
                {QPalette::Disabled, "disabled"}};
            for (const auto& group : groups) {
                m_xml->writeStartElement(QLatin1String(group.second));
                for (const auto& role : paletteRoles(palette)) {
                    const QColor color = palette.color(group.first, role.first);
                    m_xml->writeStartElement(QStringLiteral("colorrole"));
                    m_xml->writeAttribute(QStringLiteral("role"), role.second);
                    m_xml->writeStartElement(QStringLiteral("brush"));
                    m_xml->writeAttribute(QStringLiteral("brushstyle"),
                                          QStringLiteral("SolidPattern"));
                    m_xml->writeStartElement(QStringLiteral("color"));
                    m_xml->writeAttribute(QStringLiteral("alpha"), QString::number(color.alpha()));
                    number(QStringLiteral("red"), color.red());
                    number(QStringLiteral("green"), color.green());
                    number(QStringLiteral("blue"), color.blue());
                    m_xml->writeEndElement();
                    m_xml->writeEndElement();
                    m_xml->writeEndElement();
                }
                m_xml->writeEndElement();
            }
            m_xml->writeEndElement();
        });
    }

    // uic sets a property through set<Name>(); the Qt properties whose setter is named otherwise
    // are written as dynamic properties, as Designer writes them.
    static bool hasStandardSetter(const QString& name)
    {
        static const QSet<QString> others{
            QStringLiteral("showGroupSeparator"), QStringLiteral("showDropIndicator"),
            QStringLiteral("showSortIndicator"), QStringLiteral("isWrapping")};
        return !others.contains(name);
    }

    // Writes the geometry where no layout decides it, then the properties that differ from the
    // fresh widget, and last the font, the palette and the visibility, which the loop leaves out.
    // The tests follow those of changedProperties(); a new exception there usually has to be
    // considered here too.
    void properties(QWidget* widget, bool top)
    {
        if (top) {
            // The top widget is written at 0,0 whatever its present position; only its size is
            // taken over.
            property(QStringLiteral("geometry"), [&] {
                m_xml->writeStartElement(QStringLiteral("rect"));
                number(QStringLiteral("x"), 0);
                number(QStringLiteral("y"), 0);
                number(QStringLiteral("width"), widget->width());
                number(QStringLiteral("height"), widget->height());
                m_xml->writeEndElement();
            });
        } else if (m_free.contains(widget)) {
            // Nothing else in the document places these widgets, so without a geometry they would
            // lose their position. A widget in a layout gets none, since the layout moves it
            // anyway.
            const QRect place = widget->geometry();
            property(QStringLiteral("geometry"), [&] {
                m_xml->writeStartElement(QStringLiteral("rect"));
                number(QStringLiteral("x"), place.x());
                number(QStringLiteral("y"), place.y());
                number(QStringLiteral("width"), place.width());
                number(QStringLiteral("height"), place.height());
                m_xml->writeEndElement();
            });
        }
        const QMetaObject* meta = widget->metaObject();
        const QMetaObject* base = qtBase(widget);
        QWidget* fresh = defaultOf(base);
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty prop = meta->property(i);
            const QString name = QString::fromLatin1(prop.name());
            // A menu is a window by its type and would pass the window test, so it needs an
            // exception of its own for the window icon.
            if (!prop.isWritable() || !prop.isDesignable(widget) || !prop.isStored(widget)
                || ignoredProperties().contains(name)
                || (name == QLatin1String("windowIcon")
                    && (!widget->isWindow() || qobject_cast<QMenu*>(widget))))
                continue;
            if (i >= base->propertyCount())
                continue; // set by the custom class itself
            const QVariant current = prop.read(widget);
            // A custom class may turn its direction in its constructor (the spin boxes put their
            // arrows left); the form's own direction is written for every custom widget inside it.
            const bool custom = !top && meta != base && name == QLatin1String("layoutDirection");
            if (!custom && valueText(prop, current) == valueText(prop, prop.read(fresh)))
                continue;
            // The row and column elements that contents() writes already give the table its size,
            // so the two counts are not written again.
            if (qobject_cast<QTableWidget*>(widget)
                && (name == QLatin1String("rowCount") || name == QLatin1String("columnCount")))
                continue;
            if (qobject_cast<QStackedWidget*>(widget) && name == QLatin1String("currentIndex"))
                property(name, [&] { number(QStringLiteral("number"), current.toInt()); });
            else
                property(
                    name, [&] { value(prop, current, widget->objectName() + "." + name); },
                    hasStandardSetter(name));
        }
        if (widget->testAttribute(Qt::WA_SetFont))
            font(widget);
        if (widget->testAttribute(Qt::WA_SetPalette))
            palette(widget->palette());
        // Only an explicit hide is written. In a form that is not on screen no widget is visible,
        // and taking that over would hide them in the built form for good.
        if (widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden())
            property(QStringLiteral("visible"), [&] {
                m_xml->writeTextElement(QStringLiteral("bool"), QStringLiteral("false"));
            });
    }

    // Writes the settings of a table's header that differ from those of a fresh table. The header
    // does not appear as a widget in the document, so each setting becomes an attribute of the
    // table with the header's name in front: horizontalHeader and Visible make
    // horizontalHeaderVisible.
    void header(const QString& prefix, const QHeaderView* header, const QHeaderView* fresh)
    {
        auto boolean = [&](const QString& name, bool value, bool freshValue) {
            if (value != freshValue)
                attribute(prefix + name, [&] {
                    m_xml->writeTextElement(QStringLiteral("bool"),
                                            value ? QStringLiteral("true")
                                                  : QStringLiteral("false"));
                });
        };
        auto integer = [&](const QString& name, int value, int freshValue) {
            if (value != freshValue)
                attribute(prefix + name, [&] { number(QStringLiteral("number"), value); });
        };
        boolean(QStringLiteral("Visible"), !header->isHidden(), !fresh->isHidden());
        boolean(QStringLiteral("CascadingSectionResizes"), header->cascadingSectionResizes(),
                fresh->cascadingSectionResizes());
        integer(QStringLiteral("MinimumSectionSize"), header->minimumSectionSize(),
                fresh->minimumSectionSize());
        integer(QStringLiteral("DefaultSectionSize"), header->defaultSectionSize(),
                fresh->defaultSectionSize());
        boolean(QStringLiteral("HighlightSections"), header->highlightSections(),
                fresh->highlightSections());
        boolean(QStringLiteral("ShowSortIndicator"), header->isSortIndicatorShown(),
                fresh->isSortIndicatorShown());
        boolean(QStringLiteral("StretchLastSection"), header->stretchLastSection(),
                fresh->stretchLastSection());
        // The modes are only reported. A header whose sections are all Interactive gives an empty
        // text and so no warning.
        if (!resizeModes(header).isEmpty())
            warn(QStringLiteral("%1 resize modes cannot be written").arg(prefix));
    }

    // Writes the items of tables and combo boxes and goes on to the pages and parts of containers.
    // Those have to be reached from here, because no layout of the form leads to them.
    void contents(QWidget* widget)
    {
        if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            // Each row and column gets an element even without a header item, since the number of
            // elements is the size of the table. With three columns of which only the second has a
            // header, the first and the third are empty column elements.
            auto item = [&](const QString& element, const QTableWidgetItem* headerItem) {
                m_xml->writeStartElement(element);
                if (headerItem)
                    property(QStringLiteral("text"),
                             [&] { string(QStringLiteral("string"), headerItem->text()); });
                m_xml->writeEndElement();
            };
            for (int r = 0; r < table->rowCount(); ++r)
                item(QStringLiteral("row"), table->verticalHeaderItem(r));
            for (int c = 0; c < table->columnCount(); ++c)
                item(QStringLiteral("column"), table->horizontalHeaderItem(c));
            // Gives the default flags; a cell writes its own only where they differ. Cells without
            // an item are passed over, so they have none in the built form either.
            const QTableWidgetItem fresh;
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QTableWidgetItem* cell = table->item(r, c);
                    if (!cell)
                        continue;
                    m_xml->writeStartElement(QStringLiteral("item"));
                    m_xml->writeAttribute(QStringLiteral("row"), QString::number(r));
                    m_xml->writeAttribute(QStringLiteral("column"), QString::number(c));
                    property(QStringLiteral("text"),
                             [&] { string(QStringLiteral("string"), cell->text()); });
                    if (cell->flags() != fresh.flags())
                        property(QStringLiteral("flags"), [&] {
                            m_xml->writeTextElement(
                                QStringLiteral("set"),
                                enumText(QMetaEnum::fromType<Qt::ItemFlags>(), int(cell->flags())));
                        });
                    m_xml->writeEndElement();
                }
            }
        }
        if (auto* view = qobject_cast<QTableView*>(widget)) {
            // The cast holds because the factory under this class name builds a plain QTableView.
            auto* fresh = static_cast<QTableView*>(defaultOf(&QTableView::staticMetaObject));
            header(QStringLiteral("horizontalHeader"), view->horizontalHeader(),
                   fresh->horizontalHeader());
            header(QStringLiteral("verticalHeader"), view->verticalHeader(),
                   fresh->verticalHeader());
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                m_xml->writeStartElement(QStringLiteral("item"));
                property(QStringLiteral("text"),
                         [&] { string(QStringLiteral("string"), combo->itemText(i)); });
                m_xml->writeEndElement();
            }
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                m_pages.insert(tabs->widget(i));
                // Has to be noted before the call to widget(), which writes the title right after
                // it has opened the page's element. The same goes for the icon.
                m_tabTitles.insert(tabs->widget(i), {tabs->tabText(i), tabs->tabToolTip(i)});
                if (!tabs->tabIcon(i).isNull())
                    m_tabIcons.insert(tabs->widget(i));
                this->widget(tabs->widget(i), false);
            }
        }
        if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
            for (int i = 0; i < stack->count(); ++i)
                this->widget(stack->widget(i), false);
        }
        if (auto* splitter = qobject_cast<QSplitter*>(widget)) {
            for (int i = 0; i < splitter->count(); ++i)
                this->widget(splitter->widget(i), false);
        }
        if (auto* area = qobject_cast<QScrollArea*>(widget)) {
            if (area->widget()) {
                m_pages.insert(area->widget());
                this->widget(area->widget(), false);
            }
        }
    }

    // Writes one widget element with everything it holds: attributes, properties and contents
    // first, then the layout and the free children. The method has several ways out, and each
    // closes the element opened here, so a new early return needs its own writeEndElement().
    void widget(QWidget* widget, bool top)
    {
        // Entered before the insides are walked. m_order keeps the order in the document, which is
        // also the order in which the code from uic creates the widgets; tabStops() relies on
        // that.
        m_seen.insert(widget);
        m_order << widget;
        const QMetaObject* base = qtBase(widget);
        QString className = QString::fromLatin1(widget->metaObject()->className());
        // A widget that builds its form itself is the form's top: Designer writes it as the Qt
        // class it derives from, and its insides are the form.
        if (top)
            className = QString::fromLatin1(base->className());
        // True for a class that the factory table does not hold. The top widget has been given the
        // name of its base just above, so it is not treated as custom and its insides are written.
        if (className != QLatin1String(base->className())) {
            if (QString::fromLatin1(widget->metaObject()->className()).startsWith(QLatin1Char('Q')))
                warn(QStringLiteral("Qt class %1 has no fresh widget").arg(className));
            // Being a map, it declares a class once however often it is used, and the declarations
            // come out sorted by name.
            m_customWidgets.insert(className, QString::fromLatin1(base->className()));
        }
        m_xml->writeStartElement(QStringLiteral("widget"));
        m_xml->writeAttribute(QStringLiteral("class"), className);
        m_xml->writeAttribute(QStringLiteral("name"), widget->objectName());
        // Only tab pages have an entry. The tab widget holds the title, but the document wants it
        // inside the element of the page.
        if (m_tabTitles.contains(widget)) {
            const auto titles = m_tabTitles.value(widget);
            attribute(QStringLiteral("title"),
                      [&] { string(QStringLiteral("string"), titles.first); });
            if (!titles.second.isEmpty())
                attribute(QStringLiteral("toolTip"),
                          [&] { string(QStringLiteral("string"), titles.second); });
            if (m_tabIcons.contains(widget)) {
                attribute(QStringLiteral("icon"), [&] {
                    m_xml->writeStartElement(QStringLiteral("iconset"));
                    m_xml->writeTextElement(QStringLiteral("normaloff"), QStringLiteral("?"));
                    m_xml->writeEndElement();
                });
                warn(QStringLiteral("tab icon of %1 to fill in").arg(widget->objectName()));
            }
        }
        properties(widget, top);
        contents(widget);
        // A custom widget builds its own insides.
        if (className != QLatin1String(base->className())) {
            m_xml->writeEndElement();
            return;
        }
        // A main window's parts stand in their places; menus and tool bars list their actions,
        // and what a status bar holds is added in code.
        if (auto* window = qobject_cast<QMainWindow*>(widget)) {
            mainWindowParts(window);
            m_xml->writeEndElement();
            return;
        }
        if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget)) {
            // Submenus are written as widgets inside the menu that owns them, ahead of the
            // addaction entries that refer to them by name.
            for (QMenu* menu :
                 widget->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (isFormObject(menu))
                    this->widget(menu, false);
            }
            addActions(widget->actions());
            m_xml->writeEndElement();
            return;
        }
        if (auto* bar = qobject_cast<QToolBar*>(widget)) {
            // Area and line break mean something only in a main window, so a tool bar inside
            // another widget gets neither. The area is written as the bare key, TopToolBarArea for
            // instance.
            if (auto* window = qobject_cast<QMainWindow*>(bar->parentWidget())) {
                attribute(QStringLiteral("toolBarArea"), [&] {
                    m_xml->writeTextElement(
                        QStringLiteral("enum"),
                        QString::fromLatin1(QMetaEnum::fromType<Qt::ToolBarArea>().valueToKey(
                            window->toolBarArea(bar))));
                });
                attribute(QStringLiteral("toolBarBreak"), [&] {
                    m_xml->writeTextElement(QStringLiteral("bool"),
                                            window->toolBarBreak(bar) ? QStringLiteral("true")
                                                                      : QStringLiteral("false"));
                });
            }
            addActions(bar->actions());
            m_xml->writeEndElement();
            return;
        }
        if (qobject_cast<QStatusBar*>(widget)) {
            if (!formChildren(widget, false).isEmpty())
                warn(QStringLiteral("the widgets of status bar %1 are added in code")
                         .arg(widget->objectName()));
            m_xml->writeEndElement();
            return;
        }
        // A stacked widget's own layout is Qt's, and an unnamed one a custom widget's: neither is
        // the form's.
        if (QLayout* layout = widget->layout();
            layout && !qobject_cast<QStackedWidget*>(widget) && !layout->objectName().isEmpty())
            this->layout(layout, QString());
        for (QWidget* child : formChildren(widget, false)) {
            if (m_seen.contains(child))
                continue;
            // A child still unseen here stands in no layout and no container. It is noted before
            // the call, because properties() looks it up in m_free to decide whether to write the
            // position.
            m_free.insert(child);
            this->widget(child, false);
        }
        m_xml->writeEndElement();
    }

    // Writes the window's parts as its child widgets, then the references to the actions it holds
    // itself and then the definitions of the form's actions. Menu bar and status bar are only
    // looked up, not created.
    void mainWindowParts(QMainWindow* window)
    {
        if (QWidget* central = window->centralWidget())
            this->widget(central, false);
        if (QWidget* bar = window->menuWidget())
            this->widget(bar, false);
        for (QToolBar* bar : window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
            this->widget(bar, false);
        if (auto* status = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            this->widget(status, false);
        addActions(window->actions());
        actions(window);
    }

    // Refers to actions by name; their definitions come from actions(). A separator goes by the
    // fixed name separator and a submenu by the name of its menu, not by that of the action that
    // opens it.
    void addActions(const QList<QAction*>& actions)
    {
        for (const QAction* action : actions) {
            m_xml->writeStartElement(QStringLiteral("addaction"));
            m_xml->writeAttribute(QStringLiteral("name"),
                                  action->isSeparator() ? QStringLiteral("separator")
                                      : action->menu()  ? action->menu()->objectName()
                                                        : action->objectName());
            m_xml->writeEndElement();
        }
    }

    // The form's actions, those of a group inside it.
    void actions(QWidget* host)
    {
        // Members are written inside their group. The set keeps the second loop from writing them
        // once more, which would define the same name twice.
        QSet<QAction*> grouped;
        for (QActionGroup* group : host->findChildren<QActionGroup*>()) {
            m_xml->writeStartElement(QStringLiteral("actiongroup"));
            m_xml->writeAttribute(QStringLiteral("name"), group->objectName());
            // A new action group is exclusive, so only the other state has to be written.
            if (!group->isExclusive())
                property(QStringLiteral("exclusive"), [&] {
                    m_xml->writeTextElement(QStringLiteral("bool"), QStringLiteral("false"));
                });
            for (QAction* member : group->actions()) {
                grouped.insert(member);
                action(member);
            }
            m_xml->writeEndElement();
        }
        for (QAction* candidate : host->findChildren<QAction*>()) {
            if (isFormObject(candidate) && !grouped.contains(candidate))
                action(candidate);
        }
    }

    // Writes the properties that differ from those of a new action. Icon text that Qt made itself
    // is left out: the text &Open gives the icon text Open. Both sides go through unmark() for
    // that comparison, since the marks would otherwise take part in it.
    void action(QAction* action)
    {
        static const QAction fresh(nullptr);
        m_xml->writeStartElement(QStringLiteral("action"));
        m_xml->writeAttribute(QStringLiteral("name"), action->objectName());
        const QMetaObject* meta = &QAction::staticMetaObject;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty prop = meta->property(i);
            const QString name = QString::fromLatin1(prop.name());
            if (!prop.isWritable() || name == QLatin1String("objectName"))
                continue;
            const QVariant current = prop.read(action);
            if (valueText(prop, current) == valueText(prop, prop.read(&fresh)))
                continue;
            // Qt makes the icon text of the text where none was set.
            if (name == QLatin1String("iconText")
                && unmark(current.toString()).text
                    == unmark(action->text()).text.remove(QLatin1Char('&')))
                continue;
            property(name, [&] { value(prop, current, action->objectName() + "." + name); });
        }
        // The document has no place for an action's data, so it is left to the code of the form
        // and only reported.
        if (action->data().isValid())
            warn(QStringLiteral("data of %1 is set in code").arg(action->objectName()));
        m_xml->writeEndElement();
    }

    void layout(QLayout* layout, const QString&)
    {
        m_xml->writeStartElement(QStringLiteral("layout"));
        m_xml->writeAttribute(QStringLiteral("class"),
                              QString::fromLatin1(layout->metaObject()->className()));
        m_xml->writeAttribute(QStringLiteral("name"), layout->objectName());
        auto* box = qobject_cast<QBoxLayout*>(layout);
        auto* grid = qobject_cast<QGridLayout*>(layout);
        auto* form = qobject_cast<QFormLayout*>(layout);
        // Stretches and minimum sizes are attributes, and the stream writer accepts attributes
        // only directly after the start tag, so they have to come before the first property. Three
        // items of which the middle one stretches give 0,1,0; when all are zero, the attribute is
        // left out.
        if (box) {
            QStringList stretches;
            bool any = false;
            for (int i = 0; i < box->count(); ++i) {
                stretches << QString::number(box->stretch(i));
                any = any || box->stretch(i) != 0;
            }
            if (any)
                m_xml->writeAttribute(QStringLiteral("stretch"), stretches.join(QLatin1Char(',')));
        }
        if (grid) {
            // The same rule for the rows and columns of the grid: one number for each, or no
            // attribute when all are 0.
            auto list = [&](const QString& name, int count, const std::function<int(int)>& of) {
                QStringList values;
                bool any = false;
                for (int i = 0; i < count; ++i) {
                    values << QString::number(of(i));
                    any = any || of(i) != 0;
                }
                if (any)
                    m_xml->writeAttribute(name, values.join(QLatin1Char(',')));
            };
            list(QStringLiteral("rowstretch"), grid->rowCount(),
                 [&](int i) { return grid->rowStretch(i); });
            list(QStringLiteral("columnstretch"), grid->columnCount(),
                 [&](int i) { return grid->columnStretch(i); });
            list(QStringLiteral("rowminimumheight"), grid->rowCount(),
                 [&](int i) { return grid->rowMinimumHeight(i); });
            list(QStringLiteral("columnminimumwidth"), grid->columnCount(),
                 [&](int i) { return grid->columnMinimumWidth(i); });
        }
        if (layout->sizeConstraint() != QLayout::SetDefaultConstraint)
            property(QStringLiteral("sizeConstraint"), [&] {
                m_xml->writeTextElement(QStringLiteral("enum"),
                                        enumText(QMetaEnum::fromType<QLayout::SizeConstraint>(),
                                                 layout->sizeConstraint()));
            });
        // Spacings are written even where they equal the style's, so the built form keeps them
        // under another style as well. Grids and form layouts take two values, other layouts one.
        if (grid || form) {
            const int h = grid ? grid->horizontalSpacing() : form->horizontalSpacing();
            const int v = grid ? grid->verticalSpacing() : form->verticalSpacing();
            property(QStringLiteral("horizontalSpacing"),
                     [&] { number(QStringLiteral("number"), h); });
            property(QStringLiteral("verticalSpacing"),
                     [&] { number(QStringLiteral("number"), v); });
        } else {
            property(QStringLiteral("spacing"),
                     [&] { number(QStringLiteral("number"), layout->spacing()); });
        }
        const QMargins m = layout->contentsMargins();
        // A window's own layout that keeps the style's margins is left to the style: the form
        // gets a window's margins on its own and a page's inside another widget.
        QWidget* owner = layout->parentWidget();
        // The owner's layout has to be this very one. A nested layout has the same parent widget,
        // but the style's window margins are not meant for it, so its margins are written.
        const bool styleMargins = owner && owner->isWindow() && owner->layout() == layout
            && m == styleWindowMargins(owner);
        if (!styleMargins) {
            property(QStringLiteral("leftMargin"),
                     [&] { number(QStringLiteral("number"), m.left()); });
            property(QStringLiteral("topMargin"),
                     [&] { number(QStringLiteral("number"), m.top()); });
            property(QStringLiteral("rightMargin"),
                     [&] { number(QStringLiteral("number"), m.right()); });
            property(QStringLiteral("bottomMargin"),
                     [&] { number(QStringLiteral("number"), m.bottom()); });
        }
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            m_xml->writeStartElement(QStringLiteral("item"));
            if (grid) {
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                // An item at row 1, column 0 that covers two columns gets row 1, column 0 and
                // colspan 2; spans of 1 are the default and left out.
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                m_xml->writeAttribute(QStringLiteral("row"), QString::number(row));
                m_xml->writeAttribute(QStringLiteral("column"), QString::number(column));
                if (rowSpan != 1)
                    m_xml->writeAttribute(QStringLiteral("rowspan"), QString::number(rowSpan));
                if (columnSpan != 1)
                    m_xml->writeAttribute(QStringLiteral("colspan"), QString::number(columnSpan));
            } else if (form) {
                int row = 0;
                QFormLayout::ItemRole role = QFormLayout::LabelRole;
                // A form row has two columns in the document: the label stands in 0 and the field
                // in 1. A spanning item starts in 0 and covers both.
                form->getItemPosition(i, &row, &role);
                m_xml->writeAttribute(QStringLiteral("row"), QString::number(row));
                m_xml->writeAttribute(QStringLiteral("column"),
                                      QString::number(role == QFormLayout::FieldRole ? 1 : 0));
                if (role == QFormLayout::SpanningRole)
                    m_xml->writeAttribute(QStringLiteral("colspan"), QStringLiteral("2"));
            }
            if (item->alignment() != 0)
                m_xml->writeAttribute(
                    QStringLiteral("alignment"),
                    enumText(QMetaEnum::fromType<Qt::Alignment>(), int(item->alignment())));
            if (QWidget* w = item->widget()) {
                widget(w, false);
            } else if (QLayout* inner = item->layout()) {
                this->layout(inner, QString());
            } else if (QSpacerItem* spacer = item->spacerItem()) {
                // The box gives the direction where the spacer's policies leave it open; in a grid
                // or a form layout it is null.
                this->spacer(spacer, box);
            }
            m_xml->writeEndElement();
        }
        m_xml->writeEndElement();
    }

    // The document describes a spacer by one orientation and one size type, with Minimum
    // understood for the other direction. Expanding/Minimum is therefore horizontal with the type
    // Expanding, and Minimum/Expanding is vertical. Expanding/Expanding fits neither: it is
    // written as a vertical one, with a warning.
    void spacer(QSpacerItem* spacer, QBoxLayout* box)
    {
        const QSizePolicy policy = spacer->sizePolicy();
        bool horizontal = policy.verticalPolicy() == QSizePolicy::Minimum;
        // With Minimum in both directions the policies do not settle it, so the direction of the
        // box does: in a column the spacer becomes vertical. Without a box it stays horizontal.
        if (horizontal && policy.horizontalPolicy() == QSizePolicy::Minimum)
            horizontal = !box || box->direction() == QBoxLayout::LeftToRight
                || box->direction() == QBoxLayout::RightToLeft;
        if (!horizontal && policy.horizontalPolicy() != QSizePolicy::Minimum)
            warn(QStringLiteral("spacer %1/%2 cannot be written")
                     .arg(policyName(policy.horizontalPolicy()),
                          policyName(policy.verticalPolicy())));
        const QString name =
            horizontal ? QStringLiteral("horizontalSpacer") : QStringLiteral("verticalSpacer");
        // Spacer items have no object name, so names are made by counting, separately for each
        // orientation: horizontalSpacer, then horizontalSpacer_2. Two spacers of one name would
        // clash in the code from uic.
        const int count = ++m_spacers[name];
        m_xml->writeStartElement(QStringLiteral("spacer"));
        m_xml->writeAttribute(QStringLiteral("name"),
                              count == 1 ? name : QStringLiteral("%1_%2").arg(name).arg(count));
        property(QStringLiteral("orientation"), [&] {
            m_xml->writeTextElement(QStringLiteral("enum"),
                                    horizontal ? QStringLiteral("Qt::Horizontal")
                                               : QStringLiteral("Qt::Vertical"));
        });
        const QSizePolicy::Policy type =
            horizontal ? policy.horizontalPolicy() : policy.verticalPolicy();
        property(QStringLiteral("sizeType"), [&] {
            m_xml->writeTextElement(QStringLiteral("enum"),
                                    QStringLiteral("QSizePolicy::") + policyName(type));
        });
        property(
            QStringLiteral("sizeHint"), [&] { size(QStringLiteral("size"), spacer->sizeHint()); },
            false);
        m_xml->writeEndElement();
    }

    // Writes the tab order only where it differs from the order in which the widgets stand in the
    // document. The built form gets the latter without any tabstops, because a newly created
    // widget joins the end of the focus chain.
    void tabStops(QWidget* host)
    {
        const QList<QWidget*> all = host->findChildren<QWidget*>();
        // As in the listing, the focus chain may lead through other parts of the window, and this
        // set keeps to the host's own widgets.
        const QSet<QWidget*> inForm(all.begin(), all.end());
        QStringList chain;
        for (QWidget* widget = host->nextInFocusChain(); widget && widget != host;
             widget = widget->nextInFocusChain()) {
            // A promoted widget's children are its own and move with it.
            if (inForm.contains(widget) && m_seen.contains(widget) && isFormObject(widget)
                && !qobject_cast<QTabBar*>(widget->parentWidget())
                && (widget->focusPolicy() & Qt::TabFocus))
                chain << widget->objectName();
        }
        QStringList written;
        // The host is left out because the chain above starts behind it. Widgets that do not take
        // the focus by Tab are left out of both lists, or a mere label would make them differ.
        for (QWidget* widget : m_order) {
            if (widget != host && (widget->focusPolicy() & Qt::TabFocus))
                written << widget->objectName();
        }
        // Fields written and visited as a, b, c need nothing. If they are visited as a, c, b, the
        // whole chain is written and not just the part that moved.
        if (chain == written)
            return;
        m_xml->writeStartElement(QStringLiteral("tabstops"));
        for (const QString& name : chain)
            m_xml->writeTextElement(QStringLiteral("tabstop"), name);
        m_xml->writeEndElement();
    }

    QString m_formClass;
    QStringList* m_warnings;
    QXmlStreamWriter* m_xml = nullptr;
    // Custom class name to the name of the Qt class it extends.
    QMap<QString, QString> m_customWidgets;
    QSet<QWidget*> m_seen;
    QSet<QWidget*> m_pages;
    // Tab pages that have an icon; they get a place holder and a warning.
    QSet<QWidget*> m_tabIcons;
    // Widgets placed by their own geometry, entered just before they are written.
    QSet<QWidget*> m_free;
    // Title and tool tip for each tab page, still with their translation marks, which string()
    // takes off.
    QHash<QWidget*, QPair<QString, QString>> m_tabTitles;
    QList<QWidget*> m_order;
    // The number of spacers written so far under each base name.
    QHash<QString, int> m_spacers;
};

} // namespace

// The form should have been built while a MarkingTranslator was installed: without marks its texts
// are written as notr. Each call uses a new writer, and the warnings are added to what the list
// already holds.
QString designerForm(QWidget* host, const QString& formClass, QStringList* warnings)
{
    return UiWriter(formClass, warnings).run(host);
}

// Answers a request for a translation with the source text framed by where it came from, so that a
// text set in a widget carries its context and disambiguation along. It does not look at which
// context asks, so texts of Qt itself are marked too.
class MarkingTranslator::Translator : public QTranslator
{
public:
    // QTranslator counts as empty until translations are loaded; this one loads none and still has
    // an answer.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int) const override
    {
        // A null result means that there is no translation. An empty source text thus stays empty
        // instead of becoming a mark with nothing behind it.
        if (!sourceText || !*sourceText)
            return QString();
        // A missing disambiguation becomes an empty part and is not dropped, because unmark()
        // expects three parts. The context Form and the text Open give the mark, Form, two
        // separators and Open.
        return kMark + QString::fromUtf8(context) + kSeparator
            + QString::fromUtf8(disambiguation ? disambiguation : "") + kSeparator
            + QString::fromUtf8(sourceText);
    }
};

// Texts are translated when the form asks for them, so this object has to exist before the form is
// built; a text fetched earlier has no mark.
MarkingTranslator::MarkingTranslator()
    : m_translator(new Translator)
{
    // The application only keeps the pointer and does not take over the translator. The one
    // installed last is asked first, so this one answers ahead of those installed before it.
    QCoreApplication::installTranslator(m_translator);
}

MarkingTranslator::~MarkingTranslator()
{
    // Taken out before it is deleted, so that the application does not turn to a translator that
    // is being destroyed.
    QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

} // namespace FormTree
