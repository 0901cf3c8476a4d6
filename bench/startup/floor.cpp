// The toolkit's floor for the start-up benchmark: the cheapest Qt Widgets window that still
// pays for what any text window pays (platform plugin, fonts, style, one text field and one
// labelled button), with the main window's title and client size so that both are started,
// found and measured the same way. It deliberately does nothing else.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tipplomat 2000"));
    window.setFixedSize(298, 274);

    QLineEdit field(QStringLiteral("0"), &window);
    field.setGeometry(208, 8, 49, 21);
    QPushButton button(QStringLiteral("&Close"), &window);
    button.setGeometry(208, 240, 81, 25);
    QObject::connect(&button, &QPushButton::clicked, &window, &QWidget::close);

    window.show();
    return app.exec();
}
