#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace Vtl15 {

// Shows a cell's text as HTML (subscripts, bold), vertically centred; no editor. GUI thread.
class Vtl15CwdRichTextViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The text is indented by this much; the size hint adds twice as much.
    static constexpr int kIndentPx = 4;

    explicit Vtl15CwdRichTextViewDelegate(QObject* parent = nullptr);
    ~Vtl15CwdRichTextViewDelegate() override = default;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace Vtl15
