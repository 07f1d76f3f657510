#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QTranslator>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

// What the form tests compare of a widget: its class, its text and where its form put it, each
// written as one short string so that a table row holds a whole widget.
namespace FormPlaces {

// The widget's class without its namespace.
inline QString widgetClass(const QWidget* widget)
{
    const QString name = QString::fromLatin1(widget->metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

// The title of a group box, the text of a label or a button, else empty.
inline QString widgetText(const QWidget* widget)
{
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return QString();
}

// The place of an item in the layout that holds it: "grid (row, column)" with " span
// rows x columns" where a span is not 1, or "box #index"; "grid" and "box" are the layout's
// object name. Empty when the layout does not hold the item.
inline QString placeIn(QLayout* layout, int index)
{
    const QString name = layout->objectName();
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        QString place = QStringLiteral("%1 (%2, %3)").arg(name).arg(row).arg(column);
        if (rows != 1 || columns != 1)
            place += QStringLiteral(" span %1x%2").arg(rows).arg(columns);
        return place;
    }
    return QStringLiteral("%1 #%2").arg(name).arg(index);
}

inline QString placeOf(const QWidget* widget, QLayout* layout)
{
    if (layout == nullptr)
        return QString();
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->widget() == widget)
            return placeIn(layout, index);
        if (QLayout* inner = item->layout()) {
            const QString place = placeOf(widget, inner);
            if (!place.isEmpty())
                return place;
        }
    }
    return QString();
}

// Where the widget's form put it in its parent's layouts.
inline QString widgetPlace(const QWidget* widget)
{
    return widget->parentWidget() != nullptr ? placeOf(widget, widget->parentWidget()->layout())
                                             : QString();
}

// The places of the spacers of a layout and of the layouts inside it, in layout order.
inline QStringList spacerPlaces(QLayout* layout)
{
    QStringList places;
    if (layout == nullptr)
        return places;
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->spacerItem() != nullptr)
            places.append(placeIn(layout, index));
        else if (QLayout* inner = item->layout())
            places += spacerPlaces(inner);
    }
    return places;
}

// Marks every text of one translation context as "[text]" while it lives, so that a test sees
// which texts a form translates and under which name.
class ContextTranslator : public QTranslator
{
public:
    explicit ContextTranslator(const char* context)
        : m_context(context)
    {
        QCoreApplication::installTranslator(this);
    }
    ~ContextTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText));
    }

private:
    const char* m_context;
};

} // namespace FormPlaces
