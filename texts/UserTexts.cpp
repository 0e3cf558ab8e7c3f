// SPDX-License-Identifier: MIT
#include "UserTexts.h"

#include <QCoreApplication>
#include <QString>

namespace texts {

namespace {

// Looks a text up, translated or in English, then puts the arguments into its places. The four
// public functions differ only in the source of the text and the argument container, which needs
// just size() and begin().
template <typename Args> std::string filled(const QString &translated, const Args &args)
{
    // All places filled in one pass: an argument that holds "%2" stays as it is.
    QString out;
    out.reserve(translated.size());
    for (qsizetype i = 0; i < translated.size(); ++i) {
        const QChar c = translated[i];
        // One digit is read, so "%12" is place 1 followed by a plain 2.
        if (c == u'%' && i + 1 < translated.size() && translated[i + 1] >= u'1' && translated[i + 1] <= u'9') {
            const size_t n = size_t(translated[i + 1].unicode() - u'1');
            // A place without an argument is copied as it stands: "%1 of %2" with only "3" becomes
            // "3 of %2".
            if (n < args.size()) {
                out += QString::fromStdString(*(args.begin() + n));
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out.toStdString();
}

} // namespace

std::string Tr(UserText text, std::initializer_list<std::string> args)
{
    return filled(QCoreApplication::translate(kTextContext, text.english), args);
}

std::string English(UserText text, std::initializer_list<std::string> args)
{
    return filled(QString::fromUtf8(text.english), args);
}

std::string Tr(UserText text, const std::vector<std::string> &args)
{
    return filled(QCoreApplication::translate(kTextContext, text.english), args);
}

std::string English(UserText text, const std::vector<std::string> &args)
{
    return filled(QString::fromUtf8(text.english), args);
}

} // namespace texts
