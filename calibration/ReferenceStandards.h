// SPDX-License-Identifier: MIT
// The reference standards a technician calibrates against: a register of
// the user's own, kept as JSON in the user's data folder.  A reference past
// its due date is refused for a record; one due within 30 days is warned of.
#pragma once

#include "Refusal.h"

#include <QDate>
#include <QJsonObject>

#include <optional>
#include <string>
#include <vector>

namespace calibration {

struct ReferenceStandard {
    std::string id; // the register's key, typed by the technician
    std::string description;
    std::string model;
    std::string serial;
    std::string certificate; // of its own calibration
    QDate calibrated;
    QDate due;
    double uncertainty = 0; // expanded, U
    double coverage = 2;    // k
    std::string units;
};

constexpr int kDueWarningDays = 30;
constexpr const char *kReferencesName = "references.json";

std::string ReferencesPath();

// The register at `path`; an empty one where there is no file yet.  A file
// that is damaged, not ours or not a plain file is refused (false, why).
bool ReadReferences(const std::string &path, std::vector<ReferenceStandard> *list, Refusal *why);
// Written beside the old file and renamed over it; false (why) when not.
bool WriteReferences(const std::string &path, const std::vector<ReferenceStandard> &list, Refusal *why);

// Why `r` cannot join `list` (an empty or taken ID, dates missing or the
// due date before the calibration, U negative, k not above 0), or nothing.
std::optional<Refusal> CheckNewReference(const ReferenceStandard &r, const std::vector<ReferenceStandard> &list);

const ReferenceStandard *FindReference(const std::vector<ReferenceStandard> &list, const std::string &id);

// For a record on `today`: a refusal naming the reference and its due date
// when it is overdue, or nothing.
std::optional<Refusal> OverdueRefusal(const ReferenceStandard &r, const QDate &today);
// A warning when it is due within kDueWarningDays, or nothing.
std::optional<Refusal> DueSoonWarning(const ReferenceStandard &r, const QDate &today);

// Dates as files and the command line write them: 2025-03-31.
std::string IsoDate(const QDate &date);
QDate DateFromIso(const std::string &text);

// A reference as JSON, and back (false when a field is missing or wrong):
// the register holds these, and each record a copy of those it used.
QJsonObject ReferenceJson(const ReferenceStandard &r);
bool ReferenceFromJson(const QJsonObject &j, ReferenceStandard *r);

} // namespace calibration
