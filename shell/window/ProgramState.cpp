#include "ProgramState.h"

namespace shell {

int mainPanel = 0;
int calPage = 0;
int inputPage = 0;
int configPage = 0;
int portPage = 0;
int helpPage = 0;

std::uint8_t comPort = 1;
int baudRate = 9600;
int noIntroSound = 0;
int logToFile = 0;
int history = 0;

std::string fileToOpen;

} // namespace shell
