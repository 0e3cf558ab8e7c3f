// SPDX-License-Identifier: MIT
// The meter's 50 commands: mnemonic, argument form and the acknowledgement
// text looked for in the reply.  The one table of them is in CommandSet.cpp.
#pragma once

#include <span>
#include <string>

namespace comms {

enum class ArgForm {
    None,    // the mnemonic alone; the argument is ignored
    Integer, // truncated toward zero, plain decimal
    Fixed3,  // fixed point, 3 decimals
    Fixed2,
    Fixed1,
};

struct Command {
    int number;
    const char *mnemonic;
    ArgForm form;
    const char *ack; // text the reply must contain (for CK: none, parsed by tags)
};

enum CommandNumber : int {
    CMD_CK = 1,
    CMD_VR,
    CMD_EU,
    CMD_IP,
    CMD_IP0K,
    CMD_IP0J,
    CMD_IP0T,
    CMD_IP0R,
    CMD_DEF,
    CMD_DPT,
    CMD_DPV,
    CMD_DPC,
    CMD_ATH,
    CMD_ATL,
    CMD_AVH,
    CMD_AVL,
    CMD_ACH,
    CMD_ACL,
    CMD_HATE,
    CMD_HATD,
    CMD_HAVE,
    CMD_HAVD,
    CMD_HACE,
    CMD_HACD,
    CMD_LATE,
    CMD_LATD,
    CMD_LAVE,
    CMD_LAVD,
    CMD_LACE,
    CMD_LACD,
    CMD_TIS,
    CMD_TCL,
    CMD_TCM,
    CMD_TCH,
    CMD_CCL,
    CMD_CCH,
    CMD_CVL,
    CMD_CVH,
    CMD_RVL,
    CMD_RVH,
    CMD_RCL,
    CMD_RCH,
    CMD_R1L,
    CMD_R1H,
    CMD_R2L,
    CMD_R2H,
    CMD_AOD,
    CMD_TOF,
    CMD_TCJ,
    CMD_TCC,
};
constexpr int kCommandCount = 50;

std::span<const Command> AllCommands();

// The command with that number, or nullptr outside 1..50.
const Command *FindCommand(int number);

// The bytes of one command on the wire: mnemonic, argument text, carriage
// return.  Numbers are written the same whatever the user's locale.  Empty
// for a number outside 1..50.
std::string EncodeCommand(int number, float argument);

} // namespace comms
