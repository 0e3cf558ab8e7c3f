#include "Report.h"

#include "comms/ReplyValues.h"
#include "device/MeterKind.h"
#include "files/DurableSave.h"
#include "shell/Session.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"

#include <QDateTime>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace files::window {

using namespace shell::runtime;
using namespace shell::window;

namespace {

QString esc(const std::string &s)
{
    return QString::fromStdString(s).toHtmlEscaped();
}

QString changeHtml(const ChangeRecord &r)
{
    QString html = "<h3>" + esc(r.time) + " &ndash; " + esc(r.operation) + "</h3><p>";
    if (!r.meter.empty())
        html += esc(r.meter) + " version " + esc(r.version) + ", ";
    html += "port " + esc(r.port) + "<br>Outcome: " + esc(r.outcome) + "<br>Sent:";
    for (const auto &c : r.sent)
        html += " <tt>" + esc(c) + "</tt>";
    html += "</p>";
    if (!r.values.empty()) {
        html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                "<tr><th>field</th><th>before</th><th>after</th></tr>";
        for (const auto &v : r.values)
            html += "<tr><td>" + esc(v.field) + "</td><td>" + (v.meter.empty() ? "not read" : esc(v.meter)) +
                    "</td><td>" + esc(v.other) + "</td></tr>";
        html += "</table>";
    }
    return html;
}

// `historyProblem`: why the history could not be read, empty when it could.
ReportContent currentContent(shell::Session &s, std::string *historyProblem)
{
    ReportContent c;
    c.printed = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss").toStdString();
    if (s.meter.deviceModel != 0)
        c.meter = std::string(device::ClassifyVersion(s.meter.meterVersion).name) + " version " +
                  comms::FixedText(s.meter.meterVersion, 2) + " on " + s.link.portName();
    int lines = 0;
    GetNumTextBoxLines(configPage, CONFIG_SUMMARY, &lines);
    for (int i = 0; i < lines; ++i) {
        std::string line;
        GetTextBoxLine(configPage, CONFIG_SUMMARY, i, &line);
        c.summary.push_back(line);
    }
    c.changes = LastChangeRecords(kReportChanges, {}, historyProblem);
    return c;
}

} // namespace

std::string ReportHtml(const ReportContent &content)
{
    QString html = "<html><body><h1>Quillspan report</h1><p>Printed " + esc(content.printed) + "</p>";
    html += "<h2>Meter</h2><p>" +
            (content.meter.empty() ? QString("No meter detected in this run.") : esc(content.meter)) + "</p>";
    html += "<h2>Settings summary</h2><p>";
    for (const auto &line : content.summary)
        html += esc(line) + "<br>";
    html += "</p><h2>Latest changes</h2>";
    if (content.changes.empty())
        html += "<p>No changes recorded.</p>";
    for (auto r = content.changes.rbegin(); r != content.changes.rend(); ++r)
        html += changeHtml(*r);
    html += "</body></html>";
    return html.toStdString();
}

bool WriteReportPdf(const std::string &path, const ReportContent &content)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle("Quillspan report");
        writer.setCreator("Quillspan");
        QTextDocument document;
        document.setHtml(QString::fromStdString(ReportHtml(content)));
        document.print(&writer);
    } // the writer finishes the PDF here
    return CommitDurably(file);
}

int ConfigReport(int, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    std::string path;
    const int chosen = FileSelectPopup(".pdf", "Print Report", true, &path);
    if (chosen != VAL_EXISTING_FILE_SELECTED && chosen != VAL_NEW_FILE_SELECTED)
        return 0;
    std::string historyProblem;
    if (!WriteReportPdf(path, currentContent(s, &historyProblem)))
        shell::window::ShowStatus("Error saving report.", STATUS_PLAIN);
    else if (historyProblem.empty())
        shell::window::ShowStatus("Report saved to " + path, STATUS_PLAIN);
    else
        shell::window::ShowStatus("Report saved to " + path + " without the history: " + historyProblem + ".",
                                  STATUS_PLAIN);
    return 0;
}

} // namespace files::window
