// SPDX-License-Identifier: MIT
// "Print report..." on the Config page: the settings summary, the meter's
// identity and the latest records of the history of changes as a PDF, for
// a technician to attach to a work order.
#pragma once

#include "editor/SettingNames.h"
#include "files/ChangeHistory.h"
#include "shell/Session.h"

#include <QLocale>

#include <string>
#include <vector>

namespace files::window {

struct ReportContent {
    std::string printed;               // when, local time
    std::string meter;                 // "QX-2700 (Panel Mount) version 6.50 on /dev/ttyUSB0"
    std::vector<std::string> summary;  // the summary's lines
    std::vector<ChangeRecord> changes; // oldest first
    // How the change table names codes and writes numbers.
    editor::SettingNames names;
    QLocale locale = QLocale::c();
};

// How many of the latest records a report shows.
constexpr int kReportChanges = 20;

// What the report prints now: the meter on the port, the model's settled
// settings, the latest records.  `historyProblem`: why the history could
// not be read, empty when it could.
ReportContent CurrentReport(const shell::Session &s, std::string *historyProblem);

// The report as a document (HTML), every outside text escaped.
std::string ReportHtml(const ReportContent &content);
// Renders it to a PDF file with Qt's PDF writer; the file appears only once
// it is complete.  False on any failure.
bool WriteReportPdf(const std::string &path, const ReportContent &content);

int ConfigReport(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace files::window
