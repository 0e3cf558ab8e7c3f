#pragma once

namespace shell {

int DoneCallback(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int SndCheck(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
// The tab control and its pages take no action on any event.
int Tab(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int CalTabSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int InputTabSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int ConfigTabSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int PortTabSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int HelpTabSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace shell
