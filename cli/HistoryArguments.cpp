// SPDX-License-Identifier: MIT
#include "HistoryArguments.h"

#include "texts/CommandLineTexts.h"

namespace cli {

namespace {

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

int ParseHistoryArguments(const QCommandLineParser &parser, Options *o, Message *error)
{
    using namespace texts;
    const QStringList words = parser.positionalArguments();
    const QString action = words.value(1);
    o->action = action.toStdString();
    if (!o->ports.empty())
        return refuse(error, Say(kArgHistoryNoPort));
    const bool create = action == "key" && words.value(2) == "create" && words.size() == 3;
    if (!create && ((action != "verify" && action != "head") || words.size() > 3))
        return refuse(error, Say(kArgHistoryNeedsAction));
    if (create)
        o->action = "key create";
    else
        o->file = words.value(2).toStdString();

    const QStringList allowed = action == "verify" ? QStringList{"json", "key", "head"} : QStringList{"json"};
    for (const QString &name : parser.optionNames())
        if (!allowed.contains(name))
            return refuse(error, Say(kArgHistoryTakesOnly, {o->action, "--" + allowed.join(", --")}));
    if (parser.isSet("key")) {
        o->key = parser.value("key").toStdString();
        if (o->key.empty())
            return refuse(error, Say(kArgKeyNotPublic, {o->key}));
    }
    if (parser.isSet("head")) {
        const QString head = parser.value("head").trimmed();
        if (!isHex(head, 64))
            return refuse(error, Say(kArgHeadNotHash, {head}));
        o->head = head.toLower().toStdString();
    }
    return kOk;
}

} // namespace cli
