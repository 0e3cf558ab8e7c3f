#include "Banner.h"

#include "shell/runtime/Runtime.h"

namespace gadget {

using namespace shell;

int BANNER_PANEL = 0;
int BANNER_TEXT = 0;
std::string bannerText;
int bannerTextWidth = 0;
int bannerPosition = 0;

namespace {
constexpr int kReentry = 400;
} // namespace

std::string BannerText(const std::string &version)
{
    return "Quillspan\u2122  Version " + version + "  -  Velmar: process meters set up right, every time";
}

int NextBannerPosition(int position, int textWidth)
{
    --position;
    return position <= -textWidth ? kReentry : position;
}

void CreateBanner(int parent, const std::string &version)
{
    BANNER_PANEL = NewPanel(parent, "", 0, 2, 25, 430);
    SetPanelAttribute(BANNER_PANEL, ATTR_TITLEBAR_VISIBLE, 0);
    SetPanelAttribute(BANNER_PANEL, ATTR_SIZABLE, 0);
    SetPanelAttribute(BANNER_PANEL, ATTR_MOVABLE, 0);
    SetPanelAttribute(BANNER_PANEL, ATTR_BACKCOLOR, VAL_BLACK);
    bannerText = BannerText(version);
    BANNER_TEXT = NewCtrl(BANNER_PANEL, CTRL_TEXT_MSG, "BANNER_TEXT", bannerText, 5, 50);
    SetCtrlFont(BANNER_PANEL, BANNER_TEXT, VAL_APP_META_FONT);
    SetCtrlAttribute(BANNER_PANEL, BANNER_TEXT, ATTR_TEXT_COLOR, VAL_WHITE);
    SetCtrlAttribute(BANNER_PANEL, BANNER_TEXT, ATTR_TEXT_BGCOLOR, VAL_BLACK);
    GetTextDisplaySize(bannerText, VAL_APP_META_FONT, nullptr, &bannerTextWidth);
    DisplayPanel(BANNER_PANEL);
    InstallMainCallback(MainCallback, nullptr, 1);
    SetIdleEventRate(25);
}

int MainCallback(int, int, int event, void *, int, int)
{
    if (event != EVENT_IDLE)
        return 0;
    bannerPosition = NextBannerPosition(bannerPosition, bannerTextWidth);
    SetCtrlAttribute(BANNER_PANEL, BANNER_TEXT, ATTR_LEFT, bannerPosition);
    return 0;
}

} // namespace gadget
