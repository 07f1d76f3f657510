/*
 * Forwards the adapter's calls to a combo box and translates between its rows and the integer
 * codes kept as item data.
 */
#include "ComboBoxWidgetAdapter.h"

#include <QtGui/QIcon>
#include <QtWidgets/QComboBox>

namespace Vtl {

ComboBoxWidgetAdapter::ComboBoxWidgetAdapter(QComboBox* box)
    : m_box(box)
{
}

void ComboBoxWidgetAdapter::clear()
{
    m_box->clear();
}

int ComboBoxWidgetAdapter::value() const
{
    if (m_box->currentIndex() < 0)
        return 0;
    return m_box->currentData(Qt::UserRole).toInt();
}

void ComboBoxWidgetAdapter::trigger(int) { }

// An unknown code leaves the selection as it is. A change of index made here runs the change
// handler just as a user's choice does.
void ComboBoxWidgetAdapter::setValue(int code)
{
    for (int index = 0; index < m_box->count(); ++index) {
        if (m_box->itemData(index, Qt::UserRole).toInt() == code) {
            m_box->setCurrentIndex(index);
            return;
        }
    }
}

void ComboBoxWidgetAdapter::addItem(const QString& text, int code)
{
    m_box->insertItem(m_box->count(), QIcon(), text, QVariant(code));
}

void ComboBoxWidgetAdapter::setDisabled(bool disabled)
{
    m_box->setDisabled(disabled);
}

void ComboBoxWidgetAdapter::setChangeHandler(const ChangeHandler& handler)
{
    // The lambda keeps its own copy of the handler and lives as long as the box. It passes on the
    // row index, not the code, and a further call adds a handler beside the earlier one.
    QObject::connect(m_box, QOverload<int>::of(&QComboBox::currentIndexChanged), m_box,
                     [handler](int index) {
                         if (index != -1 && handler)
                             handler(index);
                     });
}

QWidget* ComboBoxWidgetAdapter::widget() const
{
    return m_box;
}

QString ComboBoxWidgetAdapter::text() const
{
    return m_box->currentText();
}

} // namespace Vtl
