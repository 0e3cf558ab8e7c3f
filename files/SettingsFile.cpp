// SPDX-License-Identifier: MIT
#include "SettingsFile.h"

#include "texts/CoreReasonTexts.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace files {

namespace {

// Turns the settings array into .qsf text and back, and judges whether a value fits its slot.
// Encoding only formats; it checks nothing. Decoding splits the text into words, converts them,
// then checks their count, the closing line end and last each value against the field table. It
// stops at the first refusal, so a word that is no number is reported before a wrong count.
constexpr int kFieldWidth = 10;

// The field whose slot is `index`.
const editor::FieldInfo &slotField(int index)
{
    // Built once, on the first call; at() throws for an index outside the table instead of reading
    // past it.
    static const std::vector<editor::Field> bySlot = editor::FieldsBySlot();
    return editor::Describe(bySlot.at(size_t(index)));
}

bool isSeparator(char c)
{
    return c == '\n' || c == '\r' || c == ',' || c == '\t' || c == ' ';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct Word {
    std::string_view text;
    size_t end = 0; // just past the word
    int line = 1;
};

// The word as it may be shown in a message: printable, and short.
std::string shown(std::string_view word)
{
    std::string text;
    for (char c : word.substr(0, 20))
        text.push_back(c >= 0x20 && c < 0x7f ? c : '?');
    if (word.size() > 20)
        text += "...";
    return text;
}

std::string where(int index, const Word &w, texts::Say say)
{
    return say(texts::kQsfValueAt,
               {std::to_string(index + 1), say(slotField(index).names.file, {}), std::to_string(w.line)});
}

std::optional<editor::SettingsArray> refuse(std::string *problem, std::string why)
{
    if (problem)
        *problem = std::move(why);
    return std::nullopt;
}

// "150,5" where "150.5" was meant: a comma between two digits.
bool hasDecimalComma(std::string_view text)
{
    // Written as i + 1 < size() because size() - 1 would wrap round on empty text. A plain list
    // such as "1,2" matches too, so the answer means something only once there are too many words.
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == ',' && isDigit(text[i - 1]) && isDigit(text[i + 1]))
            return true;
    return false;
}

} // namespace

std::optional<std::string> SlotRefusal(editor::Field field, float value, texts::Say say)
{
    // std::from_chars reads "inf" and "nan" as numbers, so decoding relies on this test to refuse
    // them.
    if (!std::isfinite(value))
        return say(texts::kSlotNotFinite, {});
    const editor::FieldInfo &info = editor::Describe(field);
    if (info.decimals != editor::kWholeNumber && info.decimals != editor::kOnOff)
        return std::nullopt;
    // Loading drops the fraction: the whole part must fit.
    const double whole = std::trunc(double(value));
    // Compared in double, where the int32 limits are exact; as a float, 2147483647 would round up
    // to 2147483648. With a range of 0 to 255, 255.9 becomes 255 and fits, while 256 is refused.
    const editor::FileRange range = info.fileRange;
    if (whole >= double(range.lowest) && whole <= double(range.highest))
        return std::nullopt;
    if (range.lowest == std::numeric_limits<std::int32_t>::min())
        return say(texts::kSlotBeyondInt32, {});
    return say(texts::kSlotOutside, {std::to_string(range.lowest), std::to_string(range.highest)});
}

std::string EncodeSettingsFile(const editor::SettingsArray &values)
{
    std::string text;
    for (float v : values) {
        char number[32];
        // The shortest text that reads back as exactly this float.
        const auto r = std::to_chars(number, number + sizeof number, v);
        const std::string_view digits(number, r.ptr - number);
        // Keeps the unsigned subtraction from wrapping. "150.5" gets five blanks; a number longer
        // than the field is written whole, since cutting it would change the value.
        if (digits.size() < kFieldWidth)
            text.append(kFieldWidth - digits.size(), ' ');
        text.append(digits);
        text.push_back('\n');
    }
    return text;
}

std::optional<editor::SettingsArray> DecodeSettingsFile(std::string_view text, std::string *problem, texts::Say say)
{
    constexpr int kCount = editor::kSettingsArraySize;
    // Every word, so that a file with one too many (a decimal comma) is
    // told apart from one cut short; only the first 17 are kept.
    std::vector<Word> words;
    int count = 0;
    int line = 1;
    for (size_t at = 0; at < text.size();) {
        if (isSeparator(text[at])) {
            line += text[at] == '\n';
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        // Words past the last slot are counted but not kept, so values[i] below stays in range.
        if (count < kCount)
            words.push_back({text.substr(at, end - at), end, line});
        ++count;
        at = end;
    }

    editor::SettingsArray values{};
    for (int i = 0; i < int(words.size()); ++i) {
        std::string_view digits = words[i].text;
        // std::from_chars takes a minus sign but no plus.
        if (digits.front() == '+')
            digits.remove_prefix(1);
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), values[i]);
        if (r.ec == std::errc::result_out_of_range)
            return refuse(problem, say(texts::kQsfBeyondFloat, {where(i, words[i], say), shown(words[i].text)}));
        if (r.ec != std::errc() || r.ptr != digits.data() + digits.size())
            return refuse(problem, say(texts::kQsfNotNumber, {std::to_string(words[i].line), shown(words[i].text)}));
    }
    if (count < kCount)
        return refuse(problem, say(texts::kQsfTooFew, {std::to_string(count)}));
    if (count > kCount)
        return refuse(problem, say(hasDecimalComma(text) ? texts::kQsfTooManyComma : texts::kQsfTooMany,
                                   {std::to_string(count)}));
    // The count is exact here, so back() is valid. Without this check a last value cut from 150 to
    // 15 would load unnoticed.
    if (text.find_first_of("\r\n", words.back().end) == std::string_view::npos)
        return refuse(problem, say(texts::kQsfNoLineEnd, {}));

    for (int i = 0; i < kCount; ++i)
        if (const auto why = SlotRefusal(slotField(i).field, values[i], say))
            return refuse(problem, say(texts::kQsfValueIs, {where(i, words[i], say), shown(words[i].text), *why}));
    return values;
}

} // namespace files
