#pragma once

// A short text for a screen reader to say when it changes, such as the figure a bar moved to.
// Screen readers say a bar's change in their own words, as a percentage of its range, and say a
// change of its description only while it has the focus, which the bar never gets. A
// notification that appears is read out wherever the focus is, by every screen reader.
//
//     SpokenNotice *notice = new SpokenNotice(window);
//     notice->say(tr("%1 per mille").arg(figure));
//
// The notice takes no room and draws nothing; exploring the window does not find it.

#include <QWidget>

namespace tipplomat {

class SpokenNotice : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *parent);

    // The notice appears anew with `text`, to be read out once.
    void say(const QString &text);
};

} // namespace tipplomat
