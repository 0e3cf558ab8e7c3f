// SPDX-License-Identifier: MIT
#include "Report.h"

#include "comms/ReplyValues.h"
#include "device/MeterKind.h"
#include "device/SettingsFields.h"
#include "editor/window/PageNames.h"
#include "editor/window/Summary.h"
#include "files/DurableSave.h"
#include "shell/Session.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"
#include "texts/Numbers.h"
#include "texts/UserTexts.h"

#include <QDateTime>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace files::window {

using namespace shell::runtime;

using namespace shell::window;

namespace {

// Every text from outside the report's own markup passes through here, so a '<' in a stored value
// prints as a character instead of opening a tag.
QString esc(const std::string &s)
{
    return QString::fromStdString(s).toHtmlEscaped();
}

// Escapes after the arguments are filled in, so they must be passed raw: an argument escaped
// beforehand would be escaped twice. Markup has to be joined on outside the call.
QString tr(texts::UserText text, std::initializer_list<std::string> args = {})
{
    return esc(texts::Tr(text, args));
}

// A value as the history stores it (as the meter keeps it, codes as
// numbers), as people read it; what cannot be read stays as stored.
std::string inWords(const device::FieldInfo *info, const std::string &stored, int inputClass,
                    const ReportContent &content)
{
    // A key with no known field has no wording to look up.
    if (!info)
        return stored;
    // Switches are stored as words, not numbers, so they are handled before the number parsing
    // below; any text but "on" counts as 0.
    if (info->words == device::FieldWords::Switch)
        return device::FieldWordsText(info->field, stored == "on" ? 1 : 0, inputClass, content.names, content.locale);
    bool ok = false;
    // Parsed in the C locale, so a stored "12.5" reads as 12.5 whatever the screen's language;
    // content.locale is used only for writing the result. Text that does not parse is returned as
    // stored.
    const double value = QLocale::c().toDouble(QString::fromStdString(stored), &ok);
    return ok ? device::FieldWordsText(info->field, value, inputClass, content.names, content.locale) : stored;
}

// The class a side of a write had, which names its units code.
int classOf(const ChangeRecord &r, std::string device::FieldValues::*side)
{
    // The member pointer picks the side to read, `meter` for before and `other` for after. A
    // record without an input class among its values gives -1.
    for (const auto &v : r.values)
        if (v.field == device::Describe(device::Field::InputClass).historyKey)
            return QString::fromStdString(v.*side).toInt();
    return -1;
}

// Builds one record's part of the page: heading, meter and port, outcome, commands, then a table
// of values if there are any.
QString changeHtml(const ChangeRecord &r, const ReportContent &content)
{
    QString html = "<h3>" + esc(r.time) + " &ndash; " + esc(r.operation) + "</h3><p>";
    if (!r.meter.empty())
        html += tr(texts::kReportChangeMeter, {r.meter, r.version});
    html += tr(texts::kReportPort, {r.port}) + "<br>";
    // A started record that stands alone: the program ended before the
    // outcome, so what the meter holds now is not known.
    const bool noResult = r.stage == files::kStarted;
    // The same flag picks the wording here and the list below: `toSend` for a record without a
    // result, `sent` for one with an outcome.
    html += (noResult ? "<b>" + tr(texts::kReportNoResult) + "</b>" : tr(texts::kReportOutcome, {r.outcome})) + "<br>" +
            (noResult ? tr(texts::kReportAboutToSend) : tr(texts::kReportSent));
    for (const auto &c : noResult ? r.toSend : r.sent)
        html += " <tt>" + esc(c) + "</tt>";
    html += "</p>";
    if (!r.values.empty()) {
        // Looked up once per side because the write may have changed the class itself. If it went
        // from 0 to 1, the before column is worded with class 0 and the after column with class 1.
        const int before = classOf(r, &device::FieldValues::meter);
        const int after = classOf(r, &device::FieldValues::other);
        html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>" + tr(texts::kReportField) +
                "</th><th>" + tr(texts::kReportBefore) + "</th><th>" + tr(texts::kReportAfter) + "</th></tr>";
        for (const auto &v : r.values) {
            // Null for a key not known here; the row then shows the raw key and the stored values.
            // An empty `meter` value is shown as not read, not as a blank cell.
            const device::FieldInfo *info = device::FieldByHistoryKey(v.field);
            html += "<tr><td>" + (info ? esc(device::FieldLabel(info->field)) : esc(v.field)) + "</td><td>" +
                    (v.meter.empty() ? tr(texts::kReportNotRead) : esc(inWords(info, v.meter, before, content))) +
                    "</td><td>" + esc(inWords(info, v.other, after, content)) + "</td></tr>";
        }
        html += "</table>";
    }
    return html;
}

} // namespace

// Gathers everything taken from the session, the panels and the history, so that ReportHtml can
// work from the content alone.
ReportContent CurrentReport(const shell::Session &s, std::string *historyProblem)
{
    ReportContent c;
    c.printed = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss").toStdString();
    // Model 0 stands for no meter: `meter` then stays empty, and ReportHtml prints its no-meter
    // text instead.
    if (s.connection.meter.deviceModel != 0)
        c.meter = texts::Tr(texts::kReportMeter,
                            {device::ClassifyVersion(s.connection.meter.meterVersion).name,
                             comms::FixedText(s.connection.meter.meterVersion, 2), s.connection.link.PortName()});
    c.summary = editor::window::SettledSummary(s.panels, s.model, s.connection.meter);
    // A history that cannot be read does not stop the report; the reason goes back to the caller,
    // which adds it to the status line.
    c.changes = LastChangeRecords(kReportChanges, {}, historyProblem);
    c.names = editor::window::PageNames(s.panels.inputPage);
    c.locale = texts::ScreenLocale();
    return c;
}

std::string ReportHtml(const ReportContent &content)
{
    QString html = "<html><body><h1>" + tr(texts::kReportTitle) + "</h1><p>" +
                   tr(texts::kReportPrinted, {content.printed}) + "</p>";
    html += "<h2>" + tr(texts::kReportMeterHeading) + "</h2><p>" +
            (content.meter.empty() ? tr(texts::kReportNoMeter) : esc(content.meter)) + "</p>";
    html += "<h2>" + tr(texts::kReportSummaryHeading) + "</h2><p>";
    for (const auto &line : content.summary)
        html += esc(line) + "<br>";
    html += "</p><h2>" + tr(texts::kReportChangesHeading) + "</h2>";
    if (content.changes.empty())
        html += "<p>" + tr(texts::kReportNoChanges) + "</p>";
    // The records are held oldest first and printed newest first: A, B, C come out as C, B, A.
    for (auto r = content.changes.rbegin(); r != content.changes.rend(); ++r)
        html += changeHtml(*r, content);
    html += "</body></html>";
    return html.toStdString();
}

bool WriteReportPdf(const std::string &path, const ReportContent &content)
{
    // Saved whole or not at all: a full disk refuses the report instead of
    // leaving a PDF cut short in its place.
    return SaveWhole(
        path,
        [&](QIODevice &file) {
            // The writer draws into the device SaveWhole hands over, not into `path`. It is local
            // to this callback, so it is gone before SaveWhole goes on with the file.
            QPdfWriter writer(&file);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setTitle(QString::fromStdString(texts::Tr(texts::kReportTitle)));
            writer.setCreator("Quillspan");
            QTextDocument document;
            document.setHtml(QString::fromStdString(ReportHtml(content)));
            document.print(&writer);
            return true; // the writer finishes the PDF as it goes; the save checks every byte
        },
        nullptr);
}

int ConfigReport(int, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    std::string path;
    const int chosen = FileSelectPopup(".pdf", texts::Tr(texts::kPrintReportTitle), true, &path);
    if (chosen != VAL_EXISTING_FILE_SELECTED && chosen != VAL_NEW_FILE_SELECTED)
        return 0;
    std::string historyProblem;
    // CurrentReport runs as an argument, before the write, so `historyProblem` is already set when
    // the next branch tests it. A failed write is reported ahead of a history problem.
    if (!WriteReportPdf(path, CurrentReport(s, &historyProblem)))
        ShowStatus(s.panels, texts::Tr(texts::kReportError), STATUS_PLAIN);
    else if (historyProblem.empty())
        ShowStatus(s.panels, texts::Tr(texts::kReportSaved, {path}), STATUS_PLAIN);
    else
        ShowStatus(s.panels, texts::Tr(texts::kReportSavedNoHistory, {path, historyProblem}), STATUS_PLAIN);
    return 0;
}

} // namespace files::window
