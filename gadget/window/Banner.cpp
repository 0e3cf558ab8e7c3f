// SPDX-License-Identifier: MIT
#include "Banner.h"

#include "shell/runtime/Runtime.h"
#include "texts/UserTexts.h"

namespace gadget::window {

using namespace shell::runtime;

namespace {
constexpr int kReentry = 400;
} // namespace

std::string BannerText(const std::string &version)
{
    return texts::Tr(texts::kBanner, {version});
}

// The lowest position returned is 1 - textWidth. With a width of 300, -298 gives -299, and -299
// would give -300, where no text is left to see, so it gives 400 instead.
int NextBannerPosition(int position, int textWidth)
{
    --position;
    return position <= -textWidth ? kReentry : position;
}

void CreateBanner(BannerState &b, int parent, const std::string &version)
{
    b.bannerPanel = NewPanel(parent, "", 0, 2, 25, 430);
    SetPanelAttribute(b.bannerPanel, ATTR_TITLEBAR_VISIBLE, 0);
    SetPanelAttribute(b.bannerPanel, ATTR_SIZABLE, 0);
    SetPanelAttribute(b.bannerPanel, ATTR_MOVABLE, 0);
    SetPanelAttribute(b.bannerPanel, ATTR_SPANS_PARENT, 1); // the strip runs across a resized window too
    SetPanelAttribute(b.bannerPanel, ATTR_BACKCOLOR, VAL_BLACK);
    b.bannerText = BannerText(version);
    b.bannerTextControl = NewCtrl(b.bannerPanel, CTRL_TEXT_MSG, "BANNER_TEXT", b.bannerText, 5, 50);
    SetCtrlFont(b.bannerPanel, b.bannerTextControl, VAL_APP_META_FONT);
    SetCtrlAttribute(b.bannerPanel, b.bannerTextControl, ATTR_TEXT_COLOR, VAL_WHITE);
    SetCtrlAttribute(b.bannerPanel, b.bannerTextControl, ATTR_TEXT_BGCOLOR, VAL_BLACK);
    // Measured in the same font as the control's; with another font the text would jump back too
    // early or leave a gap.
    GetTextDisplaySize(b.bannerText, VAL_APP_META_FONT, nullptr, &b.bannerTextWidth);
    DisplayPanel(b.bannerPanel);
    // The callback keeps the address of `b`, so the state must stay in place for as long as idle
    // events arrive.
    InstallMainCallback(MainCallback, &b, 1);
    SetIdleEventRate(25);
}

int MainCallback(int, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_IDLE)
        return 0;
    BannerState &b = *static_cast<BannerState *>(callbackData);
    // The position is kept in the state and never read back from the control, so moving the
    // control elsewhere would last only until the next idle event.
    b.bannerPosition = NextBannerPosition(b.bannerPosition, b.bannerTextWidth);
    SetCtrlAttribute(b.bannerPanel, b.bannerTextControl, ATTR_LEFT, b.bannerPosition);
    return 0;
}

} // namespace gadget::window
