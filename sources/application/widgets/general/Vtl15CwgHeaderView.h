#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QHeaderView>

class QAction;
class QMenu;
class QTextDocument;

namespace Vtl15 {

// A table header whose section labels are rich text (quantity names with subscripts) filled
// into a section template, with a context menu of one checkable auto-scale action. GUI thread.
class Vtl15CwgHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    // The marker in the section template that the section's label replaces.
    static constexpr const char* kLabelMarker = "##V##";
    // The model's header role that holds the rich-text label of a section.
    static constexpr int kLabelRole = Qt::UserRole + 2;

    Vtl15CwgHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~Vtl15CwgHeaderView() override;

    void setSectionTemplate(const QString& sectionTemplate);
    QString sectionTemplate() const { return m_sectionTemplate; }
    void setAutoScaleText(const QString& text);
    // The rich text of a section: the template with the label in it and subscripts enlarged.
    QString sectionRichText(int logicalIndex) const;

signals:
    // After every context menu of the header: the auto-scale action's state.
    void signalAutoScale(bool bChecked);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    QString sectionLabel(int logicalIndex) const;

    QString m_sectionTemplate = QString::fromLatin1(kLabelMarker);
    QWidget* m_parent;
    // Children of the parent widget, which may go before the header once a table has taken the
    // header over: the guards keep the header from deleting them twice.
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_autoScale;
};

} // namespace Vtl15
