// SPDX-License-Identifier: MIT
#include "HistoryArguments.h"

#include "CommandTable.h"

#include "texts/CommandLineTexts.h"

namespace cli {

namespace {

// Turns the words and options after history into Options, checking the port, the action, the
// allowed options and then their values. The first fault words the error and ends the parsing with
// kBadInput.
int refuse(Message *error, const Message &why)
{
    if (error)
        *error = why;
    return kBadInput;
}

bool isHex(const QString &text, qsizetype digits)
{
    static const QString kHex = "0123456789abcdefABCDEF";
    return text.size() == digits && std::all_of(text.begin(), text.end(), [](QChar c) { return kHex.contains(c); });
}

} // namespace

int ParseHistoryArguments(const QCommandLineParser &parser, const QStringList &words, const Command *row, Options *o,
                          Message *error)
{
    using namespace texts;
    if (!o->ports.empty())
        return refuse(error, Say(kArgHistoryNoPort));
    // Only the words beyond the row's own count as arguments: "history verify FILE" leaves 3 - 2 =
    // 1.
    if (!row || !row->fits(words.size() - row->words().size()))
        return refuse(error, Say(kArgHistoryNeedsAction));
    // value() gives an empty string when no file was named.
    o->file = words.value(row->words().size()).toStdString();

    const QStringList allowed = QString(row->options).split(' ');
    for (const QString &name : parser.optionNames())
        if (!allowed.contains(name))
            return refuse(error,
                          Say(kArgHistoryTakesOnly, {row->words().mid(1).join(' '), "--" + allowed.join(", --")}));
    if (parser.isSet("key")) {
        o->key = parser.value("key").toStdString();
        if (o->key.empty())
            return refuse(error, Say(kArgKeyNotPublic, {o->key}));
    }
    if (parser.isSet("head")) {
        const QString head = parser.value("head").trimmed();
        // A SHA-256 hash is 32 bytes, hence 64 hex digits.
        if (!isHex(head, 64))
            return refuse(error, Say(kArgHeadNotHash, {head}));
        // Lower-cased so that either spelling of a hash gives the same head.
        o->head = head.toLower().toStdString();
    }
    return kOk;
}

} // namespace cli
