#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QColorDialog>

#include <functional>

namespace Vtl15 {

// The program's colour dialog: opened on an initial colour, it answers the colour the user chose.
// run() executes it modally (1 when accepted); tests replace the execution. GUI thread.
class Vtl15CwgColorDialog : public QColorDialog
{
    Q_OBJECT

public:
    // Executes a dialog in place of its modal loop; the result exec() would give.
    using Runner = std::function<int(Vtl15CwgColorDialog& dialog)>;

    explicit Vtl15CwgColorDialog(const QColor& initial, QWidget* parent = nullptr);
    ~Vtl15CwgColorDialog() override = default;

    // The modal execution: 1 when the user accepted a colour.
    int run();

    // An empty runner puts the modal loop back.
    static void setRunner(const Runner& runner);
};

} // namespace Vtl15
