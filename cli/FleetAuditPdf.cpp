// SPDX-License-Identifier: MIT
// The audit as a PDF: what a plant files to show its meters hold what the
// manifest says, or where they do not.  Drawn a row at a time onto pages
// the writer sends out as the next begins, so that an audit of any length
// takes the memory of one page (a text document laid out whole runs out of
// coordinates past some thousand pages and prints a blank one).
#include "FleetAuditSheet.h"

#include "files/DurableSave.h"
#include "texts/CommandLineTexts.h"
#include "texts/Numbers.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace cli {

namespace {

using namespace texts;

constexpr int kColumns = 6;
// Shares of the page's width: tag, port, meter, field, expected, actual.
constexpr std::array<double, kColumns> kShares{0.14, 0.14, 0.2, 0.2, 0.16, 0.16};
constexpr double kBodyPoints = 8, kTitlePoints = 16;
constexpr int kSpanFrom = 3; // a row with one word on the meter spans field to actual

struct Row {
    std::array<QString, kColumns> cells;
    bool span = false; // the fourth cell across the last three columns
};

// A font and its measures on the page.
struct Type {
    QFont font;
    std::optional<QFontMetricsF> metrics;
};

// The pages, filled from the top: paragraphs, then the table, its heading
// on every page, each page numbered at its foot.
class AuditPages {
public:
    AuditPages(QPdfWriter &writer, const Row &heading) : writer_(writer), heading_(heading) {}

    bool begin()
    {
        if (!painter_.begin(&writer_))
            return false;
        QFont body;
        body.setPointSizeF(kBodyPoints);
        QFont bold = body;
        bold.setBold(true);
        QFont title = bold;
        title.setPointSizeF(kTitlePoints);
        body_ = type(body);
        bold_ = type(bold);
        title_ = type(title);
        mm_ = writer_.resolution() / 25.4;
        width_ = writer_.width();
        for (int c = 0; c < kColumns; ++c)
            left_[c + 1] = left_[c] + kShares[c] * width_;
        left_[kColumns] = width_;
        footer_ = body_.metrics->height() + 2 * mm_;
        bottom_ = writer_.height() - footer_;
        QPen pen(Qt::black);
        pen.setWidthF(0.2 * mm_);
        painter_.setPen(pen);
        return true;
    }

    void title(const QString &text) { paragraph(text, title_, 3); }
    void line(const QString &text, double mmAfter = 0) { paragraph(text, body_, mmAfter); }
    void summary(const QString &text)
    {
        paragraph(text, bold_, 3);
        tableTop_ = y_;
    }

    void row(const Row &r)
    {
        const double height = rowHeight(r, body_);
        if (headingHeight_ == 0)
            headingHeight_ = rowHeight(heading_, bold_);
        const double needed = height + (headingShown_ ? 0 : headingHeight_);
        if (y_ + needed > bottom_ && y_ > tableTop_)
            nextPage();
        if (!headingShown_) {
            draw(heading_, bold_, headingHeight_);
            headingShown_ = true;
        }
        draw(r, body_, height);
    }

    bool end()
    {
        footer();
        return painter_.end();
    }

private:
    Type type(const QFont &font) { return Type{font, QFontMetricsF(font, &writer_)}; }

    void paragraph(const QString &text, const Type &type, double mmAfter)
    {
        y_ += typeset(text, type, width_, QPointF(0, y_)) + mmAfter * mm_;
    }

    void nextPage()
    {
        footer();
        writer_.newPage();
        ++page_;
        y_ = tableTop_ = 0;
        headingShown_ = false;
    }

    void footer()
    {
        painter_.setFont(body_.font);
        painter_.drawText(QRectF(0, bottom_, width_, footer_), Qt::AlignRight | Qt::AlignBottom,
                          QString::number(page_));
    }

    // Calls `cell` with each cell's text and its left and right edges.
    template <typename Cell> void cells(const Row &r, Cell cell)
    {
        for (int c = 0; c < kColumns; ++c) {
            const int end = r.span && c == kSpanFrom ? kColumns : c + 1;
            cell(r.cells[c], left_[c], left_[end]);
            c = end - 1;
        }
    }

    double rowHeight(const Row &r, const Type &type)
    {
        double tallest = 0;
        cells(r, [&](const QString &t, double left, double right) {
            tallest = std::max(tallest, typeset(t, type, right - left - 2 * padding(), std::nullopt));
        });
        return tallest + 2 * padding();
    }

    void draw(const Row &r, const Type &type, double height)
    {
        // A row taller than a whole page is cut at the page's foot.
        height = std::min(height, bottom_ - y_);
        painter_.save();
        painter_.setClipRect(QRectF(0, y_, width_, height));
        cells(r, [&](const QString &t, double left, double right) {
            painter_.drawRect(QRectF(left, y_, right - left, height));
            typeset(t, type, right - left - 2 * padding(), QPointF(left + padding(), y_ + padding()));
        });
        painter_.restore();
        y_ += height;
    }

    double padding() const { return 0.8 * mm_; }

    // `text` in lines of `width`, broken at words where it can be and
    // anywhere in a word wider than the line; drawn with its top left at
    // `at` when given.  Its height.
    double typeset(const QString &text, const Type &type, double width, std::optional<QPointF> at)
    {
        const bool oneLine = !text.contains('\n') && type.metrics->horizontalAdvance(text) <= width;
        if (oneLine) { // most cells, and much the quicker
            if (at) {
                painter_.setFont(type.font);
                painter_.drawText(*at + QPointF(0, type.metrics->ascent()), text);
            }
            return type.metrics->height();
        }
        QTextLayout layout(QString(text).replace('\n', QChar::LineSeparator), type.font, &writer_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        double height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1.0, width));
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        if (at)
            layout.draw(&painter_, *at);
        return height;
    }

    QPdfWriter &writer_;
    QPainter painter_;
    const Row heading_;
    Type body_, bold_, title_;
    std::array<double, kColumns + 1> left_{};
    double mm_ = 0, width_ = 0, bottom_ = 0, footer_ = 0;
    double y_ = 0, tableTop_ = 0, headingHeight_ = 0;
    int page_ = 1;
    bool headingShown_ = false;
};

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

bool drawAudit(QPdfWriter &writer, const AuditSheet &sheet)
{
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(q(Tr(kAuditTitle)));
    writer.setCreator("Quillspan");
    Row heading;
    int c = 0;
    for (UserText h : {kAuditTag, kAuditPort, kAuditMeter, kAuditField, kAuditExpected, kAuditActual})
        heading.cells[c++] = q(Tr(h));
    AuditPages pages(writer, heading);
    if (!pages.begin())
        return false;
    pages.title(q(Tr(kAuditTitle)));
    pages.line(q(Tr(kAuditManifest, {sheet.manifest})));
    pages.line(q(Tr(kAuditTime, {sheet.time})), 3);
    pages.summary(q(AuditSummary(sheet)));
    // Read by people: the page's names for codes, numbers as the screen shows them.
    const QLocale locale = ScreenLocale();
    for (const AuditedMeter &m : sheet.meters) {
        Row r{{q(m.tag), q(m.port), q(m.meter), {}, {}, {}}, true};
        if (m.meter.empty() || (m.status != 0 && m.drifts.empty())) {
            r.cells[kSpanFrom] = q(Tr(kAuditNotRead, {m.error}));
            pages.row(r);
        } else if (m.drifts.empty()) {
            r.cells[kSpanFrom] = q(Tr(kAuditAsManifest));
            pages.row(r);
        }
        for (const Drift &d : m.drifts)
            pages.row(Row{{q(m.tag), q(m.port), q(m.meter), q(DriftLabel(d)), q(ExpectedWords(d, sheet.names, locale)),
                           q(ActualWords(d, sheet.names, locale))}});
    }
    return pages.end();
}

} // namespace

bool WriteAuditPdf(const std::string &path, const AuditSheet &sheet, std::string *why)
{
    // The writer finishes the PDF as it goes out of scope, before the save
    // checks what reached the file.
    return files::SaveWhole(
        path,
        [&](QIODevice &file) {
            QPdfWriter writer(&file);
            return drawAudit(writer, sheet);
        },
        why);
}

} // namespace cli
