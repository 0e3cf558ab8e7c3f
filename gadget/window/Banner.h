// The scrolling banner: white text on a black strip at the top of the
// main window, moving one pixel left on every idle event.
#pragma once

#include <string>

namespace gadget {

extern int BANNER_PANEL;
extern int BANNER_TEXT;
extern std::string bannerText;
extern int bannerTextWidth;
extern int bannerPosition;

// The banner's text for a version ("Quillspan™  Version 1.11  -  ...").
std::string BannerText(const std::string &version);

// Where the text goes next: one pixel left, and back to 400 once its right
// end has passed the strip's left edge.
int NextBannerPosition(int position, int textWidth);

void CreateBanner(int parent, const std::string &version);

int MainCallback(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace gadget
