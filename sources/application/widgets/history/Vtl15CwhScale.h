#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QMenu>

class QContextMenuEvent;
class QWidget;

namespace Vtl15 {

// The pop-up menu with which the user picks the scale of a painted chart: one checkable entry
// per choice, each carrying its id. Every change of an entry reports the state of all entries.
// GUI thread.
class Vtl15CwhScale : public QObject
{
    Q_OBJECT

public:
    // menuParent: the parent of the menu (the chart's widget); the scale itself has none.
    explicit Vtl15CwhScale(QWidget* menuParent);
    ~Vtl15CwhScale() override;

    void addChoice(const QString& text, int id);
    void clearChoices();
    // Every entry whose id is id becomes checked for state 1, unchecked otherwise.
    void setChoiceChecked(int state, int id);
    // Runs the menu at the event's global position.
    void showMenu(QContextMenuEvent* event);

    QMenu* menu() const { return m_menu.data(); }
    const QList<QPair<QString, int>>& choices() const { return m_choices; }

signals:
    // state: 1 checked, 0 unchecked.
    void signalScaleChanged(int eScale, int iId);

public slots:
    void slotActionChanged();

private:
    void rebuildMenu();

    QPointer<QMenu> m_menu;
    QList<QPair<QString, int>> m_choices;
};

} // namespace Vtl15
