#pragma once

#include <QApplication>

namespace tipplomat {

// The application object: names the program, carries its icon and follows the user's regional
// settings, re-reading the decimal separator whenever they change.
class Application : public QApplication {
    Q_OBJECT

public:
    // Of the command line only the program's name reaches Qt; environment variables such as
    // QT_QPA_PLATFORM and QT_SCALE_FACTOR work as usual.
    Application(int &argc, char **argv);

signals:
    // The separator in force changed from `previous` to the one DecimalSeparator() now gives.
    void decimalSeparatorChanged(char previous);

protected:
    bool event(QEvent *event) override;

private:
    void ReadSettings();
};

} // namespace tipplomat
