#pragma once

#include "PlotType.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace Vtl15 {

// The inside of the graph details panel: a group box with the three read-only texts (start,
// time span, end) under their labels. Its labels and title follow the plot type it was built
// for, whatever the panel is told later.
class Vtl15CwgrGraphDetailsPrivate : public QWidget
{
    Q_OBJECT

public:
    Vtl15CwgrGraphDetailsPrivate(PlotType type, QWidget* parent = nullptr);
    ~Vtl15CwgrGraphDetailsPrivate() override;

    QSize minimumSizeHint() const override;
    // Sets the title and the labels again in the current language.
    void retranslate();
    void setText(int index, const QString& text);
    QString text(int index) const;
    QString label(int index) const;
    QString title() const;

private:
    QList<QLineEdit*> m_texts;
    QList<QLabel*> m_labels;
    QGroupBox* m_group = nullptr;
    PlotType m_type;
};

} // namespace Vtl15
