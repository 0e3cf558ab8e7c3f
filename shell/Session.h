// SPDX-License-Identifier: MIT
// Everything the window knows of its meter and of itself while it runs, in
// parts with one owner each: made and owned by start-up.  A callback gets
// the whole session as its callback data and hands each procedure the parts
// it needs; a procedure that talks to the meter, shows its answer and
// records the change takes the session.  Nothing of it is program-wide, so
// a test or a second window can hold a session of its own.
#pragma once

#include "Panels.h"
#include "ProgramOptions.h"

#include "calibration/CalibrationState.h"
#include "device/MeterConnection.h"
#include "device/MeterModel.h"
#include "editor/PageSelection.h"
#include "gadget/BannerState.h"
#include "gadget/IntroState.h"

#include <string>

namespace shell {

struct Session {
    // The main window's and its pages' handles, set when start-up loads it.
    Panels panels;
    // The link, its port and the meter found on it.
    device::MeterConnection connection;
    // The settings the page stands for, what the meter is known to hold and
    // the settled settings the summary shows and a save writes.
    device::MeterModel model;
    editor::PageSelection selection;
    calibration::CalibrationState calibration;

    ProgramOptions options;
    // The configuration file named on the command line (full path), loaded
    // once start-up has read the meter; empty for none.
    std::string fileToOpen;

    gadget::IntroState intro;
    gadget::BannerState banner;
};

// The session a callback was given as its callback data.
inline Session &SessionOf(void *callbackData)
{
    return *static_cast<Session *>(callbackData);
}

} // namespace shell
