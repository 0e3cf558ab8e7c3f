// SPDX-License-Identifier: MIT
// quillspan-cli reference add|list|remove: the register of reference
// standards in the user's data folder.
#include "CalibrationCli.h"
#include "CommandTable.h"
#include "ExitStatus.h"

#include "calibration/CalibrationRecord.h"
#include "calibration/ReferenceStandards.h"
#include "texts/CalibrationTexts.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>

namespace cli {

namespace {

using namespace calibration;

// Takes the register by value, so the new standard joins a private copy. A refusal before
// WriteReferences leaves the file unwritten.
int add(const CalArguments &a, std::vector<ReferenceStandard> list, const std::string &path)
{
    ReferenceStandard r;
    // QStringList::value gives an empty string when the word is missing, so an absent id reaches
    // CheckNewReference as an empty one instead of indexing out of range.
    r.id = a.words.value(0).toStdString();
    r.description = a.value("description");
    r.model = a.value("model");
    r.serial = a.value("serial");
    r.certificate = a.value("certificate");
    r.calibrated = DateFromIso(a.value("calibrated"));
    r.due = DateFromIso(a.value("due"));
    r.units = a.value("units");
    // Pairs each numeric option with the field it fills. An option that was not given leaves its
    // field at the ReferenceStandard default, and the first one that does not read as a number
    // ends the command. The C locale makes the same text read alike whatever the user's language.
    for (auto [option, value] : {std::pair{"uncertainty", &r.uncertainty}, {"k", &r.coverage}}) {
        if (!a.has(option))
            continue;
        const auto number = ReadingFromText(a.value(option), QLocale::c());
        if (!number)
            return Refuse(a, Say(texts::kReadingNotNumber, {a.parser.value(option)}));
        *value = *number;
    }
    // Uncertainty has no usable default and must be given, while a missing --k is accepted. The
    // test follows the loop, so a malformed number is reported before a missing one.
    if (!a.has("uncertainty"))
        return Refuse(a, Say(texts::kArgReferenceNeeds, {"--uncertainty"}));
    // Must run before push_back: the check compares against the standards already held, and the
    // new one must not be among them.
    if (auto refused = CheckNewReference(r, list))
        return Refuse(a, Words(*refused));
    list.push_back(r);
    Refusal why;
    if (!WriteReferences(path, list, &why))
        return Refuse(a, Words(why));
    std::printf("%s\n", texts::Tr(texts::kCliReferenceAdded, {r.id, path}).c_str());
    // The standard is already saved here, so both notices are advice: they go to stderr, keep
    // stdout to the result line and leave the status at kOk.
    if (const auto soon = DueSoonWarning(r, QDate::currentDate()))
        std::fprintf(stderr, "%s\n", soon->words().c_str());
    if (const auto overdue = OverdueRefusal(r, QDate::currentDate()))
        std::fprintf(stderr, "%s\n", overdue->words().c_str());
    return kOk;
}

void list(const CalArguments &a, const std::vector<ReferenceStandard> &list)
{
    // Read once, so every row is judged against the same day even if midnight passes during the
    // listing.
    const QDate today = QDate::currentDate();
    if (a.json) {
        QJsonArray array;
        for (const ReferenceStandard &r : list) {
            QJsonObject o = ReferenceJson(r);
            // The two flags are asked for separately, whereas the text listing below shows one
            // state and lets overdue win over due soon.
            o["overdue"] = OverdueRefusal(r, today).has_value();
            o["dueSoon"] = DueSoonWarning(r, today).has_value();
            array.append(o);
        }
        std::printf("%s\n",
                    QJsonDocument(QJsonObject{{"references", array}}).toJson(QJsonDocument::Compact).constData());
        return;
    }
    for (const ReferenceStandard &r : list) {
        std::string state;
        if (OverdueRefusal(r, today))
            state = texts::Tr(texts::kReferenceOverdue);
        else if (DueSoonWarning(r, today))
            state = texts::Tr(texts::kReferenceDueSoon);
        // Up to 12 significant digits without padding: 0.05 prints as 0.05 and 2 as 2.
        const std::string u = texts::Tr(texts::kCertUncertaintyValue,
                                        {QLocale::c().toString(r.uncertainty, 'g', 12).toStdString(), r.units,
                                         QLocale::c().toString(r.coverage, 'g', 12).toStdString()});
        std::printf("%s\n", texts::Tr(texts::kReferenceLine,
                                      {r.id, r.description, r.model, r.serial, r.certificate, IsoDate(r.due), u, state})
                                .c_str());
    }
}

// The register as it is; false when it cannot be read, refused.
bool readRegister(const CalArguments &a, std::vector<ReferenceStandard> *known, int *status)
{
    // The status is written only on failure. Callers therefore start it at kOk and can return it
    // on either path.
    Refusal why;
    if (ReadReferences(ReferencesPath(), known, &why))
        return true;
    *status = Refuse(a, Words(why));
    return false;
}

} // namespace

int CheckReferenceWords(const CalArguments &a, const Command *row)
{
    // A null row means the words matched no command, and it has to be tested before fits is called
    // on it.
    if (!row || !row->fits(a.words.size()))
        return Refuse(a, Say(texts::kArgReferenceUsage));
    return kOk;
}

int RunReferenceAdd(const CalArguments &a)
{
    std::vector<ReferenceStandard> known;
    int status = kOk;
    return readRegister(a, &known, &status) ? add(a, known, ReferencesPath()) : status;
}

int RunReferenceList(const CalArguments &a)
{
    std::vector<ReferenceStandard> known;
    int status = kOk;
    if (readRegister(a, &known, &status))
        list(a, known);
    return status;
}

int RunReferenceRemove(const CalArguments &a)
{
    std::vector<ReferenceStandard> known;
    int status = kOk;
    if (!readRegister(a, &known, &status))
        return status;
    const std::string path = ReferencesPath();
    // Indexing needs at least one word, so the word count must have been checked before this runs.
    const std::string id = a.words[0].toStdString();
    // Ids are compared exactly, so letter case counts, and only the first match is removed.
    const auto it = std::find_if(known.begin(), known.end(), [&](const ReferenceStandard &r) { return r.id == id; });
    if (it == known.end())
        return Refuse(a, Say(texts::kRefUnknown, {id}));
    known.erase(it);
    Refusal why;
    if (!WriteReferences(path, known, &why))
        return Refuse(a, Words(why));
    std::printf("%s\n", texts::Tr(texts::kCliReferenceRemoved, {id}).c_str());
    return kOk;
}

} // namespace cli
