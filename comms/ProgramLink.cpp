#include "ProgramLink.h"

#include "PortErrors.h"

#include <cstdio>

namespace comms {

namespace {
// Until a front end installs its own, errors go to stderr.
class StderrSink : public LinkSink {
public:
    void portError(int code) override { std::fprintf(stderr, "%s\n", PortErrorText(code).c_str()); }
};
} // namespace

Link &programLink()
{
    // Lives for the whole run; the operating system releases the port at exit.
    static StderrSink *fallback = new StderrSink;
    static Link *link = new Link(*fallback);
    return *link;
}

void SetLinkSink(LinkSink &sink)
{
    programLink().setSink(sink);
}
void SetLinkWait(EventWait &wait)
{
    programLink().setEventWait(&wait);
}

int OpenPort(int portNumber, int baud)
{
    return programLink().OpenPort(portNumber, baud);
}

int CloseCom(int /*portNumber: the one open port*/)
{
    programLink().CloseCom();
    return 0;
}

int WritePort(const char *bytes, int length)
{
    return programLink().WritePort(bytes, length);
}
int SendCommand(int number, float argument)
{
    return programLink().SendCommand(number, argument);
}
bool ReadReply()
{
    return programLink().ReadReply();
}
const ReplyBuffer &replyBuffer()
{
    return programLink().reply();
}

} // namespace comms
