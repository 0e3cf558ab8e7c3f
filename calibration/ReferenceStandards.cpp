// SPDX-License-Identifier: MIT
#include "ReferenceStandards.h"

#include "JsonFile.h"

#include "files/UserData.h"
#include "texts/CalibrationTexts.h"

#include <QJsonArray>

namespace calibration {

namespace {

// Keeps the list of reference standards in one JSON file and judges their dates against a given
// day. The list is read and written whole, as an array in which each standard is an object.
// WriteReferences checks nothing itself, so new entries should pass CheckNewReference first: a
// repeated or empty id would be written, and the whole file would then read as damaged.
constexpr const char *kFormat = "quillspan-reference-standards";

// toString() gives an empty string for a missing key or another type, so the type is tested first.
// An empty string in the file is accepted here.
bool text(const QJsonObject &j, const char *key, std::string *out)
{
    if (!j.value(key).isString())
        return false;
    *out = j.value(key).toString().toStdString();
    return true;
}

} // namespace

std::string ReferencesPath()
{
    return files::UserDataPath(kReferencesName);
}

// An invalid date becomes an empty text, which DateFromIso turns back into an invalid date.
std::string IsoDate(const QDate &date)
{
    return date.toString(Qt::ISODate).toStdString();
}

QDate DateFromIso(const std::string &text)
{
    return QDate::fromString(QString::fromStdString(text), Qt::ISODate);
}

QJsonObject ReferenceJson(const ReferenceStandard &r)
{
    return QJsonObject{{"id", QString::fromStdString(r.id)},
                       {"description", QString::fromStdString(r.description)},
                       {"model", QString::fromStdString(r.model)},
                       {"serial", QString::fromStdString(r.serial)},
                       {"certificate", QString::fromStdString(r.certificate)},
                       {"calibrated", QString::fromStdString(IsoDate(r.calibrated))},
                       {"due", QString::fromStdString(IsoDate(r.due))},
                       {"uncertainty", r.uncertainty},
                       {"coverage", r.coverage},
                       {"units", QString::fromStdString(r.units)}};
}

// Fields are stored as they are checked, so after false the standard may be partly filled.
// ReadReferences passes a fresh one for each entry.
bool ReferenceFromJson(const QJsonObject &j, ReferenceStandard *r)
{
    std::string calibrated, due;
    if (!text(j, "id", &r->id) || !text(j, "description", &r->description) || !text(j, "model", &r->model) ||
        !text(j, "serial", &r->serial) || !text(j, "certificate", &r->certificate) ||
        !text(j, "calibrated", &calibrated) || !text(j, "due", &due) || !text(j, "units", &r->units) ||
        !j.value("uncertainty").isDouble() || !j.value("coverage").isDouble())
        return false;
    r->calibrated = DateFromIso(calibrated);
    r->due = DateFromIso(due);
    r->uncertainty = j.value("uncertainty").toDouble();
    r->coverage = j.value("coverage").toDouble();
    // Whether the due date follows the calibration date is tested only for new entries, in
    // CheckNewReference.
    return !r->id.empty() && r->calibrated.isValid() && r->due.isValid() && r->uncertainty >= 0 && r->coverage > 0;
}

bool ReadReferences(const std::string &path, std::vector<ReferenceStandard> *list, Refusal *why)
{
    QJsonObject top;
    bool missing = false;
    if (!ReadJsonFile(path, kFormat, &top, &missing, why))
        return false;
    // Cleared only once the file has been read, so a refusal above leaves the caller's list alone.
    // A damaged entry further down leaves the entries before it in the list, which is complete
    // only when true is returned.
    list->clear();
    if (missing)
        return true;
    for (const QJsonValue &v : top.value("references").toArray()) {
        ReferenceStandard r;
        // The search covers the entries already accepted, so the second of two with the same id is
        // the one that refuses the file.
        if (!v.isObject() || !ReferenceFromJson(v.toObject(), &r) || FindReference(*list, r.id)) {
            *why = {texts::kCalFileDamaged, {path}};
            return false;
        }
        list->push_back(r);
    }
    return true;
}

bool WriteReferences(const std::string &path, const std::vector<ReferenceStandard> &list, Refusal *why)
{
    QJsonArray array;
    for (const ReferenceStandard &r : list)
        array.append(ReferenceJson(r));
    return WriteJsonFile(path, kFormat, QJsonObject{{"references", array}}, why);
}

std::optional<Refusal> CheckNewReference(const ReferenceStandard &r, const std::vector<ReferenceStandard> &list)
{
    if (r.id.empty())
        return Refusal{texts::kRefNeedsId, {}};
    if (FindReference(list, r.id))
        return Refusal{texts::kRefIdTaken, {r.id}};
    // Both dates must be known to be valid before they are compared and printed below.
    if (!r.calibrated.isValid() || !r.due.isValid())
        return Refusal{texts::kRefNeedsDates, {}};
    if (r.due < r.calibrated)
        return Refusal{texts::kRefDueBeforeCalibrated, {IsoDate(r.due), IsoDate(r.calibrated)}};
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too. Zero uncertainty passes, while zero coverage does not.
    if (!(r.uncertainty >= 0))
        return Refusal{texts::kRefNegativeUncertainty, {}};
    if (!(r.coverage > 0))
        return Refusal{texts::kRefBadCoverage, {}};
    return std::nullopt;
}

// The pointer leads into the list itself and holds only until the vector is changed or destroyed.
const ReferenceStandard *FindReference(const std::vector<ReferenceStandard> &list, const std::string &id)
{
    for (const ReferenceStandard &r : list)
        if (r.id == id)
            return &r;
    return nullptr;
}

std::optional<Refusal> OverdueRefusal(const ReferenceStandard &r, const QDate &today)
{
    // The due date is still a good day: a standard due on 10 May is refused from 11 May on.
    if (r.due < today)
        return Refusal{texts::kRefOverdue, {r.id, IsoDate(r.due)}};
    return std::nullopt;
}

std::optional<Refusal> DueSoonWarning(const ReferenceStandard &r, const QDate &today)
{
    // The first test keeps overdue standards out, as their negative day count would pass the
    // second. On the due date itself the count is 0 and the warning is still given, so for one day
    // this and OverdueRefusal never both answer.
    if (r.due >= today && today.daysTo(r.due) <= kDueWarningDays)
        return Refusal{texts::kRefDueSoon, {r.id, IsoDate(r.due), std::to_string(today.daysTo(r.due))}};
    return std::nullopt;
}

} // namespace calibration
