// SPDX-License-Identifier: MIT
// Everything the window knows of its meter and of itself while it runs:
// made and owned by start-up, handed to each procedure that needs it (the
// callbacks get it as their callback data).  Nothing of it is program-wide,
// so a test or a second window can hold a session of its own.
#pragma once

#include "Panels.h"
#include "ProgramOptions.h"

#include "calibration/CalPoints.h"
#include "calibration/CalibrationRecord.h"
#include "comms/SerialLink.h"
#include "comms/StderrSink.h"
#include "comms/TrafficLog.h"
#include "device/DetectionPauses.h"
#include "device/DeviceState.h"
#include "device/MeterModel.h"
#include "editor/PageSelection.h"
#include "gadget/BannerState.h"
#include "gadget/IntroState.h"

#include <memory>
#include <string>

namespace shell {

struct Session {
    // The main window's and its pages' handles, set when start-up loads it.
    Panels panels;

    // Until the window gives the link a sink of its own, errors are printed.
    comms::StderrSink stderrSink;
    // The window's sink, once start-up has loaded the window.  Made before
    // the link and so gone after it.
    std::unique_ptr<comms::LinkSink> windowSink;
    comms::Link link{stderrSink};
    std::unique_ptr<comms::TrafficLog> trafficLog;    // while "Log to file" is on
    std::unique_ptr<comms::LinkObserver> trafficView; // while the traffic window is open

    device::DeviceState meter;
    // The program keeps the real ones; tests that are not about them skip them.
    device::DetectionPauses detectionPauses;
    // The settings the page stands for, what the meter is known to hold and
    // the settled settings the summary shows and a save writes.
    device::MeterModel model;
    editor::PageSelection selection;
    calibration::PointSelection calPoints;
    // The calibration record open on the Calibration page (its file's path
    // empty while none is), and the dialog that starts one (0: none).
    calibration::CalibrationRecord calRecord;
    std::string calRecordPath;
    int calRecordDialog = 0;
    // The message line made on the password dialog shown now (0: none).
    int passwordMessage = 0;

    ProgramOptions options;
    // The address typed on the Port page or given with --port: a device
    // path, a by-id name or a device server's address.  While it is not
    // empty it is the port, in place of the COM number.
    std::string portAddress;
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
