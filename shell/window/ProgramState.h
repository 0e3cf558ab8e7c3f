// The window's handles and the program options, set at start-up.
#pragma once

#include <cstdint>
#include <string>

namespace shell {

// Panel handles: the main window and its five pages.
extern int mainPanel;
extern int calPage;    // page 0
extern int inputPage;  // page 1
extern int configPage; // page 2
extern int portPage;   // page 3
extern int helpPage;   // page 4

// Program options, kept between runs.
extern std::uint8_t comPort; // serial port number (1 = COM1)
extern int baudRate;
extern int noIntroSound; // non-zero: the intro plays no sound
extern int logToFile;    // non-zero: the traffic log runs (PORT_LOG)
extern int history;      // kept only

// The configuration file named on the command line (full path), loaded
// once start-up has read the meter; empty for none.
extern std::string fileToOpen;

// The window definition file.
constexpr const char *kWindowFile = "quillspan.ui";

} // namespace shell
