// The audit as a PDF: what a plant files to show its meters hold what the
// manifest says, or where they do not.
#include "FleetAuditSheet.h"

#include "files/DurableSave.h"
#include "texts/CommandLineTexts.h"
#include "texts/Numbers.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace cli {

namespace {

using namespace texts;

QString esc(const std::string &s)
{
    return QString::fromStdString(s).toHtmlEscaped();
}

QString auditHtml(const AuditSheet &sheet)
{
    QString html = "<html><body><h1>" + esc(Tr(kAuditTitle)) + "</h1><p>" + esc(Tr(kAuditManifest, {sheet.manifest})) +
                   "<br>" + esc(Tr(kAuditTime, {sheet.time})) + "</p><p><b>" + esc(AuditSummary(sheet)) + "</b></p>";
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>";
    for (UserText heading : {kAuditTag, kAuditPort, kAuditMeter, kAuditField, kAuditExpected, kAuditActual})
        html += "<th>" + esc(Tr(heading)) + "</th>";
    html += "</tr>";
    // Read by people: the page's names for codes, numbers as the screen shows them.
    const QLocale locale = ScreenLocale();
    for (const AuditedMeter &m : sheet.meters) {
        const QString head = "<tr><td>" + esc(m.tag) + "</td><td>" + esc(m.port) + "</td><td>" + esc(m.meter) + "</td>";
        if (m.meter.empty() || (m.status != 0 && m.drifts.empty()))
            html += head + "<td colspan=\"3\">" + esc(Tr(kAuditNotRead, {m.error})) + "</td></tr>";
        else if (m.drifts.empty())
            html += head + "<td colspan=\"3\">" + esc(Tr(kAuditAsManifest)) + "</td></tr>";
        for (const Drift &d : m.drifts)
            html += head + "<td>" + esc(DriftLabel(d)) + "</td><td>" + esc(ExpectedWords(d, sheet.names, locale)) +
                    "</td><td>" + esc(ActualWords(d, sheet.names, locale)) + "</td></tr>";
    }
    return html + "</table></body></html>";
}

} // namespace

bool WriteAuditPdf(const std::string &path, const AuditSheet &sheet, std::string *why)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        *why = file.errorString().toStdString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QString::fromStdString(Tr(kAuditTitle)));
        writer.setCreator("Quillspan");
        QTextDocument document;
        document.setHtml(auditHtml(sheet));
        document.print(&writer);
    } // the writer finishes the PDF here
    if (!files::CommitDurably(file)) {
        *why = file.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace cli
