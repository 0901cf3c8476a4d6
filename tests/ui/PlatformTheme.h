#pragma once

// Which platform theme a window test runs under, checked: a run meant for a desktop's theme
// that silently fell back to Qt's plain one would pass without testing anything.
//
// CTest names the theme in TIPPLOMAT_EXPECTED_THEME (see tests/CMakeLists.txt); each has a mark
// that the others lack. Without the variable, nothing is expected.

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPalette>
#include <QStyle>

namespace uitest {

// Whether the platform theme counts Return among the keys that press a focused button, as
// GNOME's and GTK's do.
inline bool returnPressesButtons() {
    QCheckBox box;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
    QCoreApplication::sendEvent(&box, &release);
    return box.isChecked();
}

// What is wrong with the theme in force: empty when it is the expected one.
inline QString platformThemeProblem() {
    const QString expected = qEnvironmentVariable("TIPPLOMAT_EXPECTED_THEME");
    const QPalette palette = QApplication::palette();
    const QString window = palette.color(QPalette::Window).name();
    const QString style = QApplication::style()->name();
    bool ok = true;
    if (expected.isEmpty())
        return QString();
    const bool dark = palette.color(QPalette::Window).lightnessF() < 0.4;
    if (expected == QLatin1String("none"))
        ok = !returnPressesButtons() && window == QLatin1String("#efefef");
    else if (expected == QLatin1String("gnome") || expected == QLatin1String("gtk3"))
        ok = returnPressesButtons() && !dark;
    else if (expected == QLatin1String("gtk3-dark")) // GTK_THEME=Adwaita:dark
        ok = returnPressesButtons() && dark;
    else if (expected == QLatin1String("kde")) // Breeze Dark's window, from tests/ui/themes/kde
        ok = window == QLatin1String("#2a2e32");
    else if (expected == QLatin1String("qt6ct")) // its "darker" scheme, from tests/ui/themes
        ok = style == QLatin1String("qt6ct-style") && dark;
    else if (expected == QLatin1String("adwaita-dark"))
        ok = style == QLatin1String("adwaita-dark") && dark;
    else
        return QStringLiteral("unknown theme %1 expected").arg(expected);
    if (ok)
        return QString();
    return QStringLiteral("not the %1 platform theme: style %2, window colour %3, Return %4")
        .arg(expected, style, window,
             returnPressesButtons() ? QStringLiteral("presses buttons")
                                    : QStringLiteral("does not press buttons"));
}

} // namespace uitest
