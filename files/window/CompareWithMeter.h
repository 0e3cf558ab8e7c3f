// SPDX-License-Identifier: MIT
#pragma once

namespace files::window {

// "Compare with meter..." on the Config page: reads the meter's settings
// and shows, field by field, where they differ from the configuration file
// last loaded or saved.  The page keeps what it shows.
int ConfigCompare(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace files::window
