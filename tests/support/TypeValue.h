#pragma once

#include <QtTest/QtTest>
#include <QtWidgets/QDoubleSpinBox>

namespace VtlTest {

// The user types a value, as the box shows it, over the box's text and presses Enter.
inline void typeValue(QDoubleSpinBox* box, double shown)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, box->locale().toString(shown, 'f', box->decimals()));
    QTest::keyClick(box, Qt::Key_Enter);
}

} // namespace VtlTest
