// SPDX-License-Identifier: MIT
// A pseudo-terminal for a child's standard input, to see what the child
// does to the terminal's echo while it reads a password.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTest>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace testing {

class PseudoTerminal {
public:
    PseudoTerminal()
    {
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) == 0)
            name_ = QString::fromLocal8Bit(name);
    }
    ~PseudoTerminal()
    {
        if (!name_.isEmpty()) {
            ::close(slave_);
            ::close(master_);
        }
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // The device the child reads; empty when no terminal could be made.
    QString name() const { return name_; }
    bool echoOn() const
    {
        termios mode{};
        return ::tcgetattr(slave_, &mode) == 0 && (mode.c_lflag & ECHO) != 0;
    }
    // Waits up to `ms` for the child to switch the echo off.
    bool waitForEchoOff(int ms = 5000) const
    {
        QElapsedTimer t;
        t.start();
        while (echoOn() && t.elapsed() < ms)
            QTest::qWait(20);
        return !echoOn();
    }
    // Types `text` as a user at the terminal would.
    bool type(const QByteArray &text) const
    {
        return ::write(master_, text.constData(), size_t(text.size())) == text.size();
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString name_;
};

} // namespace testing
