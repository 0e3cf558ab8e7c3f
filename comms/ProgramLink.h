// The program's one serial link, for the window's procedures.
#pragma once

#include "ReplyBuffer.h"
#include "SerialLink.h"

namespace comms {

Link &programLink();
// The sink the program's link reports to (the window installs its own).
void SetLinkSink(LinkSink &sink);
// How the program's link waits (the window installs its own).
void SetLinkWait(EventWait &wait);

int OpenPort(int portNumber, int baud);
int CloseCom(int portNumber);
int WritePort(const char *bytes, int length);
int SendCommand(int number, float argument);
bool ReadReply();
const ReplyBuffer &replyBuffer();

} // namespace comms
