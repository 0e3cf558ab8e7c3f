// SPDX-License-Identifier: MIT
// How soon the main window is drawn after the intro goes, start-up repeated
// N times with no meter on port 1: the median and the longest.  Needs a
// real X server: run it as
//   tests/support/on-xvfb.sh 1366x768 build/bin/bench_first_frame [N]
#include "support/FirstFrame.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr, "bench_first_frame: an X server is needed (QT_QPA_PLATFORM=xcb)\n");
        return 2;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::vector<qint64> drawn;
    for (int run = 0; run < runs; ++run) {
        const testing::FirstFrame frame = testing::measureFirstFrame();
        testing::closeWindow();
        if (frame.drawnAfterIntro() < 0) {
            std::fprintf(stderr, "bench_first_frame: run %d: the main window was not drawn\n", run + 1);
            return 1;
        }
        drawn.push_back(frame.drawnAfterIntro());
        std::printf("run %2d: intro gone at %lld ms, main window drawn %lld ms later\n", run + 1,
                    static_cast<long long>(frame.introGone), static_cast<long long>(drawn.back()));
    }
    std::sort(drawn.begin(), drawn.end());
    std::printf("main window drawn after the intro went, %d runs: median %lld ms, max %lld ms\n", runs,
                static_cast<long long>(drawn[drawn.size() / 2]), static_cast<long long>(drawn.back()));
    return 0;
}
