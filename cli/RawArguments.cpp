// SPDX-License-Identifier: MIT
#include "RawArguments.h"

#include "comms/PortNames.h"

#include <cstring>

namespace cli {

namespace {
constexpr char16_t kEscapeBase = 0xDC80;

// A byte that begins no valid character is escaped singly and decoding resumes at the very next
// one: the bytes 41 FF 42 become "A", U+DD7F (0xDC80 + 0xFF) and "B".
QString escaped(const char *bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    const size_t size = std::strlen(bytes);
    QString text;
    for (size_t i = 0; i < size;) {
        const int n = comms::Utf8CharacterLength(p + i, size - i);
        if (n > 0)
            text += QString::fromUtf8(bytes + i, n);
        else
            text += QChar(char16_t(kEscapeBase + p[i]));
        i += n > 0 ? size_t(n) : 1;
    }
    return text;
}
} // namespace

QStringList RawArguments(int argc, char **argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << escaped(argv[i]);
    return list;
}

std::string ArgumentBytes(const QString &argument)
{
    std::string bytes;
    QString run;
    // Ordinary characters gather in `run` and are converted together; emptying it before an
    // escaped byte is added keeps the bytes in the argument's order.
    auto flush = [&] {
        bytes += run.toStdString();
        run.clear();
    };
    for (const QChar c : argument) {
        const char16_t u = c.unicode();
        if (u >= kEscapeBase && u <= kEscapeBase + 0xFF) {
            flush();
            bytes += static_cast<char>(u - kEscapeBase);
        } else {
            run += c;
        }
    }
    // Writes out the characters after the last escaped byte, or the whole argument when it has
    // none.
    flush();
    return bytes;
}

} // namespace cli
