#include "SettingsFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace files {

namespace {

constexpr int kFieldWidth = 10;
constexpr bool kIntegerField[editor::kSettingsArraySize] = {
    true, true, true, false, false, false, false, false, true,
    false, true, false, false, false, true, true, true,
};

bool isSeparator(char c)
{
    return c == '\n' || c == '\r' || c == ',' || c == '\t' || c == ' ';
}

bool fail(std::string *problem, std::string why)
{
    if (problem)
        *problem = std::move(why);
    return false;
}

bool parseNumber(std::string_view word, float *value, std::string *problem)
{
    std::string_view digits = word;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), *value);
    if (r.ec == std::errc::result_out_of_range)
        return fail(problem, "the value " + std::string(word) + " is out of range");
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size())
        return fail(problem, "\"" + std::string(word.substr(0, 20)) + "\" is not a number");
    if (!std::isfinite(*value))
        return fail(problem, "the value " + std::string(word) + " is not finite");
    return true;
}

} // namespace

std::string EncodeSettingsFile(const editor::SettingsArray &values)
{
    std::string text;
    for (float v : values) {
        char number[32];
        // The shortest text that reads back as exactly this float.
        const auto r = std::to_chars(number, number + sizeof number, v);
        const std::string_view digits(number, r.ptr - number);
        if (digits.size() < kFieldWidth)
            text.append(kFieldWidth - digits.size(), ' ');
        text.append(digits);
        text.push_back('\n');
    }
    return text;
}

std::optional<editor::SettingsArray> DecodeSettingsFile(std::string_view text, std::string *problem)
{
    editor::SettingsArray values{};
    int count = 0;
    size_t at = 0;
    while (count < editor::kSettingsArraySize) {
        while (at < text.size() && isSeparator(text[at]))
            ++at;
        if (at >= text.size()) {
            fail(problem, "only " + std::to_string(count) + " of 17 values");
            return std::nullopt;
        }
        size_t end = at;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        float value = 0;
        if (!parseNumber(text.substr(at, end - at), &value, problem))
            return std::nullopt;
        if (kIntegerField[count] &&
            !(value >= -2147483648.0f && value < 2147483648.0f)) {
            fail(problem, "value " + std::to_string(count + 1) + " does not fit a 32-bit integer");
            return std::nullopt;
        }
        values[count++] = value;
        at = end;
    }
    return values;
}

} // namespace files
