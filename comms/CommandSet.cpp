// SPDX-License-Identifier: MIT
#include "CommandSet.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace comms {

namespace {

using F = ArgForm;

// Row order is part of the contract: FindCommand takes row number - 1, so ATH, number 13, must sit
// at index 12 and agree with CMD_ATH. A new command needs a row, an enumerator and a higher
// kCommandCount together. The acknowledgement does not identify a command, since HATE to HACD all
// share "HAS", and it can differ from the mnemonic, as DPC's "DPI" does.
const Command kCommands[kCommandCount] = {
    {1, "CK", F::None, ""},          {2, "VR", F::None, "Ver:"},     {3, "EU", F::Integer, "EU"},
    {4, "IP", F::Integer, "IP"},     {5, "IP0K", F::None, "IP"},     {6, "IP0J", F::None, "IP"},
    {7, "IP0T", F::None, "IP"},      {8, "IP0R", F::None, "IP"},     {9, "DEF", F::None, "DEF"},
    {10, "DPT", F::Integer, "DPTC"}, {11, "DPV", F::Integer, "DPV"}, {12, "DPC", F::Integer, "DPI"},
    {13, "ATH", F::Fixed3, "ATHI"},  {14, "ATL", F::Fixed3, "ATLI"}, {15, "AVH", F::Fixed3, "AVHI"},
    {16, "AVL", F::Fixed3, "AVLI"},  {17, "ACH", F::Fixed3, "ACHI"}, {18, "ACL", F::Fixed3, "ACLI"},
    {19, "HATE", F::None, "HAS"},    {20, "HATD", F::None, "HAS"},   {21, "HAVE", F::None, "HAS"},
    {22, "HAVD", F::None, "HAS"},    {23, "HACE", F::None, "HAS"},   {24, "HACD", F::None, "HAS"},
    {25, "LATE", F::None, "LAS"},    {26, "LATD", F::None, "LAS"},   {27, "LAVE", F::None, "LAS"},
    {28, "LAVD", F::None, "LAS"},    {29, "LACE", F::None, "LAS"},   {30, "LACD", F::None, "LAS"},
    {31, "TIS", F::Integer, "TIS"},  {32, "TCL", F::None, "TCL:"},   {33, "TCM", F::None, "TCM:"},
    {34, "TCH", F::None, "TCH:"},    {35, "CCL", F::None, "CCL:"},   {36, "CCH", F::None, "CCH:"},
    {37, "CVL", F::None, "CVL:"},    {38, "CVH", F::None, "CVH:"},   {39, "RVL", F::Fixed3, "RVLI"},
    {40, "RVH", F::Fixed3, "RVHI"},  {41, "RCL", F::Fixed3, "RCLI"}, {42, "RCH", F::Fixed3, "RCHI"},
    {43, "R1L", F::Fixed3, "R1L"},   {44, "R1H", F::Fixed3, "R1H"},  {45, "R2L", F::Fixed3, "R2L"},
    {46, "R2H", F::Fixed3, "R2H"},   {47, "AOD", F::Fixed2, "AOD"},  {48, "TOF", F::Integer, "TOF"},
    {49, "TCJ", F::None, "TCJ:"},    {50, "TCC", F::Fixed1, "TCC:"},
};

// Truncation toward zero.  Every integer the program sends is a whole number
// in range; anything else is held to the 32-bit range instead of being
// undefined (NaN sends 0).
std::int32_t toInt32(float value)
{
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // A double holds both 32-bit limits exactly, which a float cannot. So -2.7 gives -2, and 3e9
    // is held to 2147483647.
    const double t = std::trunc(static_cast<double>(value));
    if (t <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (t >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

// Locale-independent: to_chars never writes a decimal comma.  The exact value
// of the widened float is rounded to the nearest number with that many
// decimals, as printf's "%.Nf" does.
std::string argumentText(ArgForm form, float value)
{
    // Large enough for any finite float: the greatest has 39 digits before the point, plus a sign,
    // the point and three decimals. That is why the error code in r is not looked at.
    char text[64];
    std::to_chars_result r{};
    // Each form must return or set r. A new ArgForm without a case would leave r.ptr null, and the
    // string below would be built from an invalid range.
    switch (form) {
    case F::None: return {};
    case F::Integer: r = std::to_chars(text, text + sizeof text, toInt32(value)); break;
    // 12.345f widens to about 12.34500027 and is written as 12.345; trailing zeros are kept, so 5
    // becomes 5.000.
    case F::Fixed3: r = std::to_chars(text, text + sizeof text, double(value), std::chars_format::fixed, 3); break;
    case F::Fixed2: r = std::to_chars(text, text + sizeof text, double(value), std::chars_format::fixed, 2); break;
    case F::Fixed1: r = std::to_chars(text, text + sizeof text, double(value), std::chars_format::fixed, 1); break;
    }
    // to_chars writes no terminating zero, so the length has to come from r.ptr.
    return std::string(text, r.ptr);
}

} // namespace

std::span<const Command> AllCommands()
{
    // The span views the static table, so it stays valid for the whole run.
    return kCommands;
}

const Command *FindCommand(int number)
{
    // Numbers start at 1, so 0 is refused along with negatives and anything above 50.
    if (number < 1 || number > kCommandCount)
        return nullptr;
    return &kCommands[number - 1];
}

std::string EncodeCommand(int number, float argument)
{
    const Command *command = FindCommand(number);
    if (!command)
        return {};
    // ATH with 12.345 gives "ATH12.345" and a carriage return; TIS with 5 gives "TIS5"; CK ignores
    // its argument and sends "CK".
    return command->mnemonic + argumentText(command->form, argument) + '\r';
}

} // namespace comms
