// SPDX-License-Identifier: MIT
#include "FleetManifest.h"

#include "CsvText.h"
#include "Fields.h"
#include "MeterAddress.h"

#include "files/SettingsFile.h"
#include "files/SettingsFileIO.h"
#include "texts/CommandLineTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <map>

namespace cli {

namespace {

using namespace texts;

// Reads a CSV manifest into a list of meters, stopping at the first fault. The text is decoded and
// split into rows, the header fixes which cell belongs to which column, and each later row is
// checked against the tags and ports of the rows before it. A meter's settings start from its
// template, or from the defaults, and the row's own cells are then written over them slot by slot.
// A failed check words the error and returns false in one step, which ends the reading.
constexpr qint64 kLargestManifest = 16 << 20;

// A settings column: the field it sets, and so its slot in the settings array.
struct Column {
    device::Field field;
    int slot;
};

// Built from the field table on the first call and shared from then on, so a key finds its field
// and slot without another walk through the table.
const std::map<std::string, Column> &settingsColumns()
{
    static const std::map<std::string, Column> columns = [] {
        std::map<std::string, Column> c;
        for (const device::FieldInfo &info : device::FieldTable())
            c[info.key] = {info.field, info.slot};
        return c;
    }();
    return columns;
}

// The result is not just a count: parseValue compares it with kOnOff and kWholeNumber first to
// tell switches and whole numbers from decimal ones.
int decimalsOf(const Column &c)
{
    return Describe(c.field).decimals;
}

// The cell as the field's number, or why not.
std::optional<double> parseValue(const QString &cell, const Column &column, Message *why)
{
    const int decimals = decimalsOf(column);
    const std::string text = cell.toStdString();
    if (decimals == editor::kOnOff) {
        // Lower-casing makes the words case-blind, so "ON" gives 1 and "False" gives 0, while
        // "yes" is refused.
        const QString word = cell.toLower();
        if (word == "true" || word == "on" || word == "1")
            return 1;
        if (word == "false" || word == "off" || word == "0")
            return 0;
        *why = Say(kManifestNotSwitch, {cell});
        return std::nullopt;
    }
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over and "+5"
    // reads as 5.
    const char *begin = text.data() + (text.starts_with('+') ? 1 : 0);
    const char *end = text.data() + text.size();
    if (decimals == editor::kWholeNumber) {
        long long whole = 0;
        const auto r = std::from_chars(begin, end, whole);
        // from_chars stops at the first character it cannot use, so the end must be reached as
        // well: "12x" parses as 12 but is refused, and so is a number too large for long long.
        if (r.ec != std::errc() || r.ptr != end) {
            *why = Say(kManifestNotWhole, {cell});
            return std::nullopt;
        }
        return double(whole);
    }
    double value = 0;
    const auto r = std::from_chars(begin, end, value);
    // from_chars also accepts "inf" and "nan", which the isfinite test keeps out of the settings.
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(value)) {
        *why = Say(kManifestNotNumber, {cell});
        return std::nullopt;
    }
    return value;
}

// Whether the settings file could hold the value in the field's slot: the
// file's own check, so the manifest takes exactly what a .qsf may.
bool fileHolds(device::Field field, double value, const QString &cell, Message *why)
{
    // The value is checked after narrowing to float, because readRow stores it as that same float.
    const std::optional<std::string> text = files::SlotRefusal(field, float(value));
    if (!text)
        return true;
    Message reason;
    reason.text = *text;
    // The same field and value are asked about again for the English wording; a refusal must not
    // depend on the language, since this result is dereferenced unchecked.
    reason.english = *files::SlotRefusal(field, float(value), texts::English);
    *why = Say(kManifestValueIs, {cell, reason});
    return false;
}

// Serves one reading only: the column names and the tags and ports seen so far build up in its
// members. The manifest and error pointers are borrowed and written without a null check.
class ManifestReader {
public:
    ManifestReader(const std::string &path, bool settingsNeeded, FleetManifest *manifest, Message *error)
        : path_(path), settingsNeeded_(settingsNeeded), manifest_(manifest), error_(error)
    {}

    bool read()
    {
        QString text;
        if (!readText(&text))
            return false;
        std::vector<CsvRow> rows;
        Message why;
        if (!ParseCsv(text, &rows, &why))
            return refuse(why);
        if (rows.empty())
            return refuse(Say(kManifestNoHeader));
        // Comes before the header and the rows are read, as their refusals quote cells. It looks
        // at the first row, so it relies on the empty check above.
        if (!noNul(rows))
            return false;
        if (!readHeader(rows.front()))
            return false;
        for (size_t i = 1; i < rows.size(); ++i)
            if (!readRow(rows[i]))
                return false;
        if (manifest_->meters.empty())
            return refuse(Say(kManifestNoMeter));
        // Set only on success. Meters are added row by row, so after a false return the manifest
        // may already hold those from before the faulty row.
        manifest_->path = path_;
        return true;
    }

private:
    bool refuse(const Message &why)
    {
        *error_ = Message(path_ + ": ") + why;
        return false;
    }
    bool refuse(int row, const QString &column, const Message &why)
    {
        // Words the position first and then hands over to the other overload, so the message reads
        // path, place, reason.
        return refuse(Say(kManifestAt, {std::to_string(row), column, why}));
    }

    bool readText(QString *text)
    {
        QFile file(QString::fromStdString(path_));
        if (!QFileInfo(file).isFile())
            return refuse(Say(kManifestNoSuchFile));
        // The size is tested before the file is opened, so an oversized one is never loaded;
        // exactly 16 << 20 bytes, 16,777,216, still passes.
        if (file.size() > kLargestManifest)
            return refuse(Say(kManifestTooLarge));
        if (!file.open(QIODevice::ReadOnly))
            return refuse(file.errorString());
        QStringDecoder utf8(QStringDecoder::Utf8);
        *text = utf8(file.readAll());
        // The decoder knows of malformed bytes only once it has converted them, so this has to
        // follow the decoding.
        if (utf8.hasError())
            return refuse(Say(kManifestNotUtf8));
        // A byte order mark left in the text would stick to the first column name, and "port"
        // would no longer match.
        if (text->startsWith(QChar(0xfeff)))
            text->remove(0, 1);
        return true;
    }

    // A NUL byte would end the text of any message that quoted the cell,
    // and a tag or port cut at it is another tag or port.
    bool noNul(const std::vector<CsvRow> &rows)
    {
        const QStringList &header = rows.front().cells;
        for (const CsvRow &row : rows)
            for (qsizetype i = 0; i < row.cells.size(); ++i) {
                if (!row.cells[i].contains(QChar(0)))
                    continue;
                const QString name = header.value(i).trimmed();
                // A column is named by its header only for a data row under a usable name.
                // Otherwise its number counted from 1 is given, so index 2 is reported as column
                // 3.
                const bool named = &row != &rows.front() && !name.isEmpty() && !name.contains(QChar(0));
                return refuse(row.line, named ? name : QString::number(i + 1), Say(kManifestNul));
            }
        return true;
    }

    bool readHeader(const CsvRow &header)
    {
        for (int i = 0; i < header.cells.size(); ++i) {
            const QString name = header.cells[i].trimmed();
            if (name.isEmpty())
                return refuse(header.line, QString::number(i + 1), Say(kManifestNoName));
            // cell() finds a column by its first match, so a second one of the same name would be
            // ignored without a word.
            if (names_.contains(name))
                return refuse(header.line, name, Say(kManifestNamedTwice));
            // The comparison is case-sensitive. An unknown name is refused with the list of
            // accepted ones, so a misspelt setting cannot be silently dropped.
            if (name != "port" && name != "tag" && name != "file" && !settingsColumns().contains(name.toStdString())) {
                std::string columns = "port, tag, file";
                for (const std::string &key : ManifestFieldKeys())
                    columns += ", " + key;
                return refuse(header.line, name, Say(kManifestUnknownColumn, {columns}));
            }
            // Exactly one name is added per header cell, which keeps an index into names_ equal to
            // the cell's index in a row.
            names_.append(name);
        }
        for (const char *required : {"port", "tag"})
            if (!names_.contains(required))
                return refuse(header.line, required, Say(kManifestMissingColumn));
        return true;
    }

    QString cell(const CsvRow &row, const char *name) const
    {
        const qsizetype i = names_.indexOf(name);
        // An absent column and a row too short to reach it both give an empty string, so callers
        // need only test for empty.
        return i >= 0 ? row.cells.value(i).trimmed() : QString();
    }

    bool readRow(const CsvRow &row)
    {
        // Extra blank cells, such as those from trailing commas, are let through; extra text has
        // no column to belong to and is refused.
        if (row.cells.size() > names_.size())
            for (qsizetype i = names_.size(); i < row.cells.size(); ++i)
                if (!row.cells[i].trimmed().isEmpty())
                    return refuse(row.line, QString::number(i + 1), Say(kManifestCellBeyond));
        FleetMeter m;
        m.row = row.line;
        const QString port = cell(row, "port"), tag = cell(row, "tag");
        if (port.isEmpty())
            return refuse(row.line, "port", Say(kManifestNoPort));
        m.port = DeviceForAddress(port);
        if (m.port.empty())
            return refuse(row.line, "port", Say(kManifestNoDevice, {port}));
        if (tag.isEmpty())
            return refuse(row.line, "tag", Say(kManifestNoTag));
        m.tag = tag.toStdString();
        if (const auto seen = tags_.find(tag); seen != tags_.end())
            return refuse(row.line, "tag", Say(kManifestTagTwice, {m.tag, std::to_string(seen->second)}));
        // Compares the file behind the port rather than its spelling, so a symbolic link and its
        // target count as one meter.
        const QString meter = SameMeterKey(QString::fromStdString(m.port));
        if (const auto seen = ports_.find(meter); seen != ports_.end())
            return refuse(row.line, "port", Say(kManifestPortTwice, {port, std::to_string(seen->second)}));
        tags_[tag] = row.line;
        ports_[meter] = row.line;

        const QString file = cell(row, "file");
        if (!file.isEmpty()) {
            // A relative template name is taken from the manifest's folder, not the working
            // directory; filePath returns an absolute name unchanged.
            m.file = QDir(QFileInfo(QString::fromStdString(path_)).absolutePath()).filePath(file).toStdString();
            Message why;
            if (!files::ReadSettingsFile(m.file, &m.settings, &why.text, &why.english))
                return refuse(row.line, "file",
                              Message(file.toStdString() + ": ") + (why.empty() ? Say(kManifestNotUsable) : why));
        } else {
            // Without a template the array starts from the default settings, so slots the row
            // leaves blank still hold something defined.
            m.settings = editor::SettingsToArray(editor::DeviceSettings{});
        }
        std::vector<std::string> given;
        for (qsizetype i = 0; i < names_.size(); ++i) {
            const auto column = settingsColumns().find(names_[i].toStdString());
            const QString text = row.cells.value(i).trimmed();
            // A blank cell keeps the value from the template or the defaults, and is not counted
            // as given.
            if (column == settingsColumns().end() || text.isEmpty())
                continue;
            Message why;
            const std::optional<double> value = parseValue(text, column->second, &why);
            // The order matters: fileHolds dereferences the value, so it may run only when parsing
            // succeeded. Whichever of the two fails has filled why.
            if (!value || !fileHolds(column->second.field, *value, text, &why))
                return refuse(row.line, names_[i], why);
            m.settings[size_t(column->second.slot)] = float(*value);
            given.push_back(column->first);
        }
        // lacking returns true when nothing is missing, and false once it has refused the row.
        if (settingsNeeded_ && m.file.empty() && !lacking(m, given, row))
            return false;
        manifest_->meters.push_back(std::move(m));
        return true;
    }

    // A row without a template gives every field a meter of its class holds
    // (a panel-mount meter, which holds the most).
    bool lacking(const FleetMeter &m, const std::vector<std::string> &given, const CsvRow &row)
    {
        auto has = [&](const char *key) { return std::find(given.begin(), given.end(), key) != given.end(); };
        const char *classKey = Describe(device::Field::InputClass).key;
        std::string missing;
        // Which fields are required depends on the input class, so without it only the class
        // itself is reported as missing.
        if (!has(classKey)) {
            missing = classKey;
        } else {
            editor::DeviceSettings s;
            editor::ArrayToSettings(m.settings, true, s);
            for (device::Field f : device::ReportedFields(s.inputClass, true))
                if (!has(Describe(f).key))
                    missing += (missing.empty() ? "" : ", ") + std::string(Describe(f).key);
        }
        if (missing.empty())
            return true;
        return refuse(row.line, "file", Say(kManifestLacking, {missing}));
    }

    const std::string path_;
    const bool settingsNeeded_;
    FleetManifest *manifest_;
    Message *error_;
    // Trimmed header names, in the order of the cells.
    QStringList names_;
    std::map<QString, int> tags_, ports_; // -> the row that has it
};

} // namespace

bool ReadFleetManifest(const std::string &path, bool settingsNeeded, FleetManifest *manifest, Message *error)
{
    return ManifestReader(path, settingsNeeded, manifest, error).read();
}

// Also supplies the list of accepted columns shown when the header has an unknown one.
std::vector<std::string> ManifestFieldKeys()
{
    std::vector<std::string> keys;
    for (device::Field f : device::AllFields())
        keys.push_back(Describe(f).key);
    return keys;
}

} // namespace cli
