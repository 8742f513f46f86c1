// Says short messages to assistive technology without moving the focus: a notification that a
// screen reader reads out as it appears. It draws nothing and takes no room.
#pragma once

#include <QWidget>

namespace kestrune {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // Says text now, also when it was the last thing said.
    void announce(const QString& text);
};

}  // namespace kestrune
