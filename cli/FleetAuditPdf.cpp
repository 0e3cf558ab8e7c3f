// The audit as a PDF: what a plant files to show its meters hold what the
// manifest says, or where they do not.
#include "FleetAuditSheet.h"

#include "files/DurableSave.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace cli {

namespace {

QString esc(const std::string &s)
{
    return QString::fromStdString(s).toHtmlEscaped();
}

QString auditHtml(const AuditSheet &sheet)
{
    QString html = "<html><body><h1>Quillspan fleet audit</h1><p>Manifest " + esc(sheet.manifest) + "<br>Audited " +
                   esc(sheet.time) + "</p><p><b>" + esc(AuditSummary(sheet)) + "</b></p>";
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>tag</th><th>port</th><th>meter</th>"
            "<th>field</th><th>expected</th><th>actual</th></tr>";
    for (const AuditedMeter &m : sheet.meters) {
        const QString head = "<tr><td>" + esc(m.tag) + "</td><td>" + esc(m.port) + "</td><td>" + esc(m.meter) + "</td>";
        if (m.meter.empty() || (m.status != 0 && m.drifts.empty()))
            html += head + "<td colspan=\"3\">not read: " + esc(m.error) + "</td></tr>";
        else if (m.drifts.empty())
            html += head + "<td colspan=\"3\">as the manifest says</td></tr>";
        for (const Drift &d : m.drifts)
            html += head + "<td>" + esc(d.field) + "</td><td>" + esc(d.expected) + "</td><td>" + esc(d.actual) +
                    "</td></tr>";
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
        writer.setTitle("Quillspan fleet audit");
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
