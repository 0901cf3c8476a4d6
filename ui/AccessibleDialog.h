#pragma once

// What a screen reader finds when it explores one of the program's windows. Qt lists every
// child widget of a window, hidden ones too; a widget that only holds state and is never seen
// (the main window's running total) should not be found at all.
//
//     keepFromScreenReaders(m_ui->totalEdit);
//
// DialogWindow installs the interface below for all its windows before their forms load.

class QWidget;

namespace tipplomat {

// Takes `widget` out of the accessibility tree of its window.
void keepFromScreenReaders(QWidget *widget);

// Makes every DialogWindow list for assistive technology only the child widgets that are not
// kept from screen readers. Installs once; later calls do nothing.
void installAccessibleDialogs();

} // namespace tipplomat
