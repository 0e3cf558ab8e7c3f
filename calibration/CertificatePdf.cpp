// SPDX-License-Identifier: MIT
#include "CertificatePdf.h"

#include "files/DurableSave.h"
#include "texts/CalibrationTexts.h"
#include "texts/Numbers.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <cmath>

namespace calibration {

namespace {

using namespace texts;

// Turns a calibration record into a PDF certificate. WriteCertificatePdf opens the file and sets
// up the page, drawPages lays the text out and paints header, body and footer, and certificateHtml
// supplies the body as HTML. Verdicts and errors come from JudgePoint and OverallVerdict at the
// time of writing, so they follow the record as it stands. Plain text has to pass through esc or
// tr exactly once before it joins the HTML, while the titles and page numbers painted directly
// stay unescaped.
QString esc(const std::string &s)
{
    return QString::fromStdString(s).toHtmlEscaped();
}

// Escapes after the arguments are filled in, so pass them raw; text escaped beforehand would show
// its entities on the page.
QString tr(UserText t, std::initializer_list<std::string> args = {})
{
    return esc(Tr(t, args));
}

// Numbers as the user writes them, with as many places as the display.
class Numbers {
public:
    // Decimal places come from the display's resolution: 0.1 gives 1, 0.05 gives 2 (1.301 rounded
    // up), and 1 or more gives 0. The small 1e-9 keeps a logarithm that lands a hair above a whole
    // number from adding a place. The resolution has to be above 0, as CheckTolerance demands.
    explicit Numbers(const CalibrationRecord &r)
        : locale_(ScreenLocale()), places_(std::clamp(int(std::ceil(-std::log10(r.tolerance.resolution) - 1e-9)), 0, 6))
    {}
    // A reading; errors, limits and uncertainties with one place more.
    std::string reading(double v) const { return NumberText(v, places_, locale_); }
    std::string fine(double v) const { return NumberText(v, places_ + 1, locale_); }
    // Up to 12 significant digits without trailing zeros, which hides binary rounding: 0.1 + 0.2
    // prints as 0.3.
    std::string plain(double v) const { return locale_.toString(v, 'g', 12).toStdString(); }
    std::string optional(const std::optional<double> &v, bool fineness = false) const
    {
        return v ? (fineness ? fine(*v) : reading(*v)) : std::string("—");
    }
    std::string date(const QDate &d) const { return locale_.toString(d, QLocale::ShortFormat).toStdString(); }
    std::string time(const QDateTime &t) const
    {
        return t.isValid() ? locale_.toString(t, QLocale::ShortFormat).toStdString() : std::string("—");
    }

private:
    QLocale locale_;
    int places_;
};

// Cells are inserted as they are, so the caller escapes them; this is what lets the verdict cell
// carry its bold markup.
QString row(std::initializer_list<QString> cells, const char *tag = "td")
{
    QString html = "<tr>";
    // Both values go into one arg() call, so a "%1" inside a cell's own text is not taken for a
    // placeholder.
    for (const QString &c : cells)
        html += QString("<%1>%2</%1>").arg(tag, c);
    return html + "</tr>";
}

// Unlike row, this escapes the value itself and wants it raw. An empty value prints as a dash, so
// the line stays visible.
QString field(UserText label, const std::string &value)
{
    return "<tr><td><b>" + tr(label) + "</b></td><td>" + esc(value.empty() ? "—" : value) + "</td></tr>";
}

QString certificateHtml(const CalibrationRecord &r)
{
    const Numbers n(r);
    // No value gives an empty string, which field then prints as a dash without a unit.
    const auto optionalText = [&](const std::optional<double> &v, UserText unit) {
        return v ? Tr(unit, {n.plain(*v)}) : std::string();
    };
    QString html = "<html><body>";
    html += "<table cellpadding=\"2\">";
    html += field(kCertMeter, r.meter.model + (r.meter.variant.empty() ? "" : " (" + r.meter.variant + ")"));
    html += field(kCertFirmware, r.meter.firmware);
    html += field(kCertTag, r.meter.tag);
    html += field(kCertSerial, r.meter.serial);
    html += field(kCertSite, r.site);
    html += field(kCertLocation, r.location);
    html += field(kCertAmbient, optionalText(r.ambientTemperature, kCertDegrees));
    html += field(kCertHumidity, optionalText(r.humidity, kCertPercentRh));
    html += field(kCertTechnician, r.technician);
    html += field(kCertApprover, r.approver);
    html += field(kCertStarted, n.time(r.started));
    html += field(kCertFinished, n.time(r.finished));
    html += "</table>";

    html += "<h3>" + tr(kCertRuleHeading) + "</h3><p>";
    html += tr(r.rule == DecisionRule::GuardBanded ? kCertRuleGuardBandedWords : kCertRuleSimpleWords) + "</p><p>";
    const Tolerance &t = r.tolerance;
    html += tr(kCertToleranceWords, {n.plain(t.percentOfSpan), n.plain(t.percentOfReading), n.plain(t.displayUnits),
                                     n.plain(t.span), n.plain(t.resolution), r.units}) +
            "</p><p>" + tr(r.adjusted() ? kCertAdjusted : kCertAsFoundOnly) + "</p>";

    html += "<h3>" + tr(kCertReferencesHeading) + "</h3>";
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">";
    // The cells here and in the loop below pair up by position only, so a column has to be added
    // or moved in both.
    html += row({tr(kCertRefId), tr(kCertRefDescription), tr(kCertRefModelSerial), tr(kCertRefCertificate),
                 tr(kCertRefCalibrated), tr(kCertRefDue), tr(kCertRefUncertainty)},
                "th");
    for (const ReferenceStandard &ref : r.references)
        html += row({esc(ref.id), esc(ref.description), esc(ref.model + " / " + ref.serial), esc(ref.certificate),
                     esc(n.date(ref.calibrated)), esc(n.date(ref.due)),
                     tr(kCertUncertaintyValue, {n.plain(ref.uncertainty), ref.units, n.plain(ref.coverage)})});
    html += "</table>";

    html += "<h3>" + tr(kCertPointsHeading, {r.units}) + "</h3>";
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">";
    html +=
        row({tr(kCertPoint), tr(kCertNominal), tr(kCertReference), tr(kCertApplied), tr(kCertAsFound), tr(kCertError),
             tr(kCertAdjustment), tr(kCertAsLeft), tr(kCertError), tr(kCertLimit), tr(kCertVerdict)},
            "th");
    for (const TestPoint &p : r.points) {
        const PointVerdict v = JudgePoint(r, p);
        // Joins the answers in the order received, so 253, 4 and 250 print as "253, 4, 250". They
        // are the meter's raw integers, not scaled to tenths.
        std::string returned;
        for (std::int32_t value : p.returned)
            returned += (returned.empty() ? "" : ", ") + WholeNumberText(value, ScreenLocale());
        const std::string adjustment = p.command.empty() ? "—" : Tr(kCertCommandReturned, {p.command, returned});
        // Eleven cells in the order of the heading row. Errors and the limit get one decimal more
        // than the readings, so a small excess over the limit is not rounded away as easily.
        html += row({esc(PointWords(p.point)), esc(n.reading(p.nominal)), esc(p.reference), esc(n.reading(p.applied)),
                     esc(n.optional(p.asFound)), esc(n.optional(v.foundError, true)), esc(adjustment),
                     esc(n.optional(p.asLeft)), esc(n.optional(v.leftError, true)), esc("± " + n.fine(v.limit)),
                     v.verdict ? "<b>" + esc(VerdictWords(*v.verdict)) + "</b>" : QString("—")});
    }
    html += "</table>";

    const auto overall = OverallVerdict(r);
    html += "<h3>" + tr(kCertOverall, {overall ? VerdictWords(*overall) : Tr(kCertNoVerdict)}) + "</h3>";
    // Line breaks are put in after escaping; the other way round, the <br> itself would be escaped
    // and printed as text.
    if (!r.remarks.empty())
        html += "<h3>" + tr(kCertRemarks) + "</h3><p>" + esc(r.remarks).replace("\n", "<br>") + "</p>";
    html += "<p><br><br>" + tr(kCertSignatures) + "</p>";
    return html + "</body></html>";
}

// Each page: the title and number above, the record's text, "page N of M"
// below.  The text is laid out once and shown a page's height at a time.
void drawPages(QPdfWriter &writer, const CalibrationRecord &r)
{
    // The painter ends when this function returns, before the caller's writer is destroyed, as Qt
    // requires of a painter and its device.
    QPainter painter(&writer);
    // Only the size is taken, because the painter's origin already lies at the margins' corner.
    // With A4, 15 mm margins and 300 dpi the width is 180 mm, about 2126 pixels.
    const QRectF area(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size());
    QFont font("Sans", 9);
    painter.setFont(font);
    const double line = painter.fontMetrics().lineSpacing();
    // The header's four lines are two for the title, one for the number and one with the rule
    // through its middle, at 3.5 lines.
    const double header = 4 * line, footer = 2 * line;

    QTextDocument document;
    // Makes the layout measure fonts at the writer's resolution; with the screen's, the text would
    // come out far too small on a 300 dpi page.
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(font);
    document.setHtml(certificateHtml(r));
    // The text keeps clear of the header and the footer on every page: the
    // layout breaks its pages inside these margins, so no line lies across
    // a page's edge.
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setTopMargin(header);
    frame.setBottomMargin(footer);
    frame.setLeftMargin(0);
    frame.setRightMargin(0);
    document.rootFrame()->setFrameFormat(frame);
    // A page height is what makes the document break into pages, and it equals the painted area so
    // that page n starts exactly at n times that height.
    document.setPageSize(area.size());
    const int pages = std::max(1, document.pageCount());

    const QString title = QString::fromStdString(Tr(kCertTitle));
    const QString number = QString::fromStdString(Tr(kCertNumber, {r.certificate}));
    for (int page = 0; page < pages; ++page) {
        // The writer already starts on its first page, so a call before page 0 would leave a blank
        // sheet.
        if (page > 0)
            writer.newPage();
        QFont big = font;
        big.setPointSizeF(14);
        big.setBold(true);
        painter.setFont(big);
        painter.drawText(QRectF(0, 0, area.width(), 2 * line), Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.setFont(font);
        painter.drawText(QRectF(0, 2 * line, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter, number);
        painter.drawLine(QPointF(0, header - line / 2), QPointF(area.width(), header - line / 2));

        painter.save();
        // Shifts the long document up so that this page's strip lands on the paper: page index 1
        // shows heights H to 2H at 0 to H. The rectangle below is in document coordinates and
        // clips to that strip, and restore() lets the footer use page coordinates again.
        painter.translate(0, -page * area.height());
        document.drawContents(&painter, QRectF(0, page * area.height(), area.width(), area.height()));
        painter.restore();

        painter.drawText(QRectF(0, area.height() - line, area.width(), line), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(Tr(kCertPageOf, {std::to_string(page + 1), std::to_string(pages)})));
    }
}

} // namespace

std::string PointWords(CalPoint point)
{
    // Indexed by the enumerator's value, so the order has to follow CalPoint.
    static const UserText words[] = {kPointTcLow,       kPointTcMid,        kPointTcHigh,
                                     kPointCurrentLow,  kPointCurrentHigh,  kPointVoltageLow,
                                     kPointVoltageHigh, kPointColdJunction, kPointColdJunctionTemp};
    return Tr(words[static_cast<int>(point)]);
}

bool WriteCertificatePdf(const std::string &path, const CalibrationRecord &record, Refusal *why)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // before that leaves an existing certificate in place. `why` is written without a null test,
    // so it must point to a Refusal.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        *why = {kCalFileNotWritten, {path, file.errorString().toStdString()}};
        return false;
    }
    {
        // The inner block destroys the writer before the commit; without it the file would be
        // committed before the end of the PDF was written.
        QPdfWriter writer(&file);
        // Page size, margins and resolution have to be set before drawPages, which takes its
        // measurements from them.
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(QString::fromStdString(Tr(kCertTitle) + " " + record.certificate));
        writer.setCreator("Quillspan");
        drawPages(writer, record);
    } // the writer finishes the PDF here
    if (!files::CommitDurably(file)) {
        *why = {kCalFileNotWritten, {path, file.errorString().toStdString()}};
        return false;
    }
    return true;
}

} // namespace calibration
