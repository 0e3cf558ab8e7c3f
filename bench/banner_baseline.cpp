// SPDX-License-Identifier: MIT
// The yardstick for the idle window: a plain Qt program that scrolls the
// same strip (430 by 25 pixels, white text on black, the application font)
// one pixel every 25 ms, as the banner does, and nothing else.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget strip;
    strip.setFixedSize(430, 25);
    strip.setStyleSheet("background: black");
    QLabel text(QString::fromUtf8("Quillspan\u2122  Version 1.11  -  Velmar: process meters set up right, every time"),
                &strip);
    text.setStyleSheet("color: white; background: black");
    text.adjustSize();
    text.move(0, 5);
    const int width = text.width();
    int left = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        --left;
        if (left <= -width)
            left = 400;
        text.move(left, 5);
    });
    tick.start(25);
    strip.show();
    return app.exec();
}
