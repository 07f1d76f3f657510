/*
 * Shows coded choices as exclusive radio buttons, which addItem spreads column by column. The
 * button group holds ids and the checked state, and a click passes the id to the stored handler.
 * The container and the layout may be deleted by the page that holds them, so they are kept in
 * QPointers and tested before use. The decorated variant changes only the label.
 */
#include "ButtonGroupWidgetAdapter.h"

#include "WrappingRadioButton.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>

namespace Vtl {

namespace {

// The buttons of a column: its items but the stretch below them.
int buttonsIn(const QLayout* column)
{
    if (column == nullptr)
        return 0;
    int buttons = 0;
    for (int i = 0; i < column->count(); ++i) {
        if (column->itemAt(i)->widget() != nullptr)
            ++buttons;
    }
    return buttons;
}

} // namespace

ButtonGroupWidgetAdapter::ButtonGroupWidgetAdapter(int maximumRowsPerColumn)
    : m_group(new QButtonGroup)
    , m_container(new QWidget)
    , m_maximumRowsPerColumn(maximumRowsPerColumn)
{
    m_group->setExclusive(true);
    m_columns = new QHBoxLayout(m_container);
}

ButtonGroupWidgetAdapter::~ButtonGroupWidgetAdapter()
{
    // The connection captures this, so it is cut before anything is torn down.
    QObject::disconnect(m_clickConnection);
    m_handler = nullptr;
    // The page that holds the container may already have deleted it, and its layout with it.
    delete m_columns.data();
    // Deletes the buttons with it, and each leaves the group as it goes, so the group is deleted
    // last. If the page was faster, the pointer is null and nothing happens.
    delete m_container.data();
    delete m_group.data();
}

void ButtonGroupWidgetAdapter::clear()
{
    if (m_group) {
        const QList<QAbstractButton*> buttons = m_group->buttons();
        for (QAbstractButton* button : buttons)
            m_group->removeButton(button);
    }
    if (!m_columns)
        return;
    while (QLayoutItem* item = m_columns->takeAt(0)) {
        if (QLayout* column = item->layout()) {
            // A layout item does not own its widget, so the button is deleted separately. The
            // stretch has no widget, and deleting null does nothing.
            while (QLayoutItem* entry = column->takeAt(0)) {
                delete entry->widget();
                delete entry;
            }
        }
        // For a column this item is the layout itself, so the column goes here.
        delete item;
    }
}

int ButtonGroupWidgetAdapter::value() const
{
    return m_group ? m_group->checkedId() : -1;
}

void ButtonGroupWidgetAdapter::trigger(int code)
{
    if (!m_group)
        return;
    // click() has no effect on a disabled button, so after setDisabled(true) this neither selects
    // nor runs the handler.
    if (QAbstractButton* button = m_group->button(code))
        button->click();
}

void ButtonGroupWidgetAdapter::setValue(int code)
{
    if (!m_group)
        return;
    // setChecked does not emit idClicked, so the handler stays silent while the exclusive group
    // unchecks the previous button.
    if (QAbstractButton* button = m_group->button(code))
        button->setChecked(true);
}

void ButtonGroupWidgetAdapter::addItem(const QString& text, int code)
{
    if (!m_columns || !m_group)
        return;
    auto* button = new WrappingRadioButton(text);
    // New buttons go to the last column. With a maximum of 3, the fourth item opens column 1; with
    // 0, all stay in column 0.
    QVBoxLayout* column = nullptr;
    if (m_columns->count() > 0)
        column = qobject_cast<QVBoxLayout*>(m_columns->itemAt(m_columns->count() - 1)->layout());
    if (column == nullptr
        || (m_maximumRowsPerColumn > 0 && buttonsIn(column) >= m_maximumRowsPerColumn)) {
        // The buttons stand at the top of their column, above its stretch. Neither the column
        // nor a button is aligned: an aligned item keeps the height of its one-line labels, and
        // a label broken into lines needs more.
        column = new QVBoxLayout;
        column->addStretch();
        m_columns->addLayout(column);
    }
    // The count includes the stretch: with two buttons it is 3, and the new button goes to index
    // 2, just above the stretch.
    column->insertWidget(column->count() - 1, button);
    // A code must not be -1: QButtonGroup would assign an id of its own, and -1 is also the answer
    // for no choice.
    m_group->addButton(button, code);
}

void ButtonGroupWidgetAdapter::setDisabled(bool disabled)
{
    if (m_container)
        m_container->setDisabled(disabled);
}

void ButtonGroupWidgetAdapter::setChangeHandler(const ChangeHandler& handler)
{
    m_handler = handler;
    // Connected at most once; later calls only swap m_handler, which the connection reads at each
    // click. An empty handler turns the notification off.
    if (m_clickConnection || !m_group)
        return;
    m_clickConnection = QObject::connect(m_group.data(), &QButtonGroup::idClicked, m_group.data(),
                                         [this](int id) { onClicked(id); });
}

void ButtonGroupWidgetAdapter::onClicked(int id)
{
    if (id != -1 && m_handler)
        m_handler(id);
}

QWidget* ButtonGroupWidgetAdapter::widget() const
{
    return m_container;
}

QString ButtonGroupWidgetAdapter::text() const
{
    if (!m_group)
        return QString();
    const QAbstractButton* button = m_group->checkedButton();
    return button != nullptr ? button->text() : QString();
}

int ButtonGroupWidgetAdapter::columnCount() const
{
    return m_columns ? m_columns->count() : 0;
}

int ButtonGroupWidgetAdapter::buttonCount(int column) const
{
    if (!m_columns || column < 0 || column >= m_columns->count())
        return 0;
    return buttonsIn(m_columns->itemAt(column)->layout());
}

DecoratedButtonGroupWidgetAdapter::DecoratedButtonGroupWidgetAdapter(int maximumRowsPerColumn,
                                                                     const QString& decoration)
    : ButtonGroupWidgetAdapter(maximumRowsPerColumn)
    , m_decoration(decoration)
{
}

DecoratedButtonGroupWidgetAdapter::DecoratedButtonGroupWidgetAdapter(const QString& decoration)
    : DecoratedButtonGroupWidgetAdapter(0, decoration)
{
}

void DecoratedButtonGroupWidgetAdapter::addItem(const QString& text, int code)
{
    // text() therefore returns the label with its decoration, while value() still gives the plain
    // code.
    ButtonGroupWidgetAdapter::addItem(text + QLatin1Char(' ') + m_decoration, code);
}

} // namespace Vtl
