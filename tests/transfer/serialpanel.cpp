// The tests' serial panel as a program of its own, to walk the studio's serial download by hand:
// it prints the pseudo-terminal the studio's COM port is to be set to and answers on it until it
// is ended (SIGINT or SIGTERM). With --withhold-picture the first screen picture's data gets no
// answer, so a download waits there (a stop to walk). Not a CTest test.
#include "serialfakepanel.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "format/transferblock.h"

namespace {

volatile std::sig_atomic_t g_end = 0;

void endPanel(int) { g_end = 1; }

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SerialFakePanel panel;
    // Without the lengths of the parts, an answer waits for a quiet line.
    panel.idleMs = 300;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--withhold-picture") == 0)
            panel.injectFault(SerialFakePanel::NoAck, VTL_CMD_SHEET_PIXEL, 1, SerialFakePanel::Data);
    }
    if (!panel.isOpen()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    panel.start();
    std::printf("%s\n", qPrintable(panel.devicePath()));
    std::fflush(stdout);
    std::signal(SIGINT, endPanel);
    std::signal(SIGTERM, endPanel);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&app, &panel] {
        if (!g_end)
            return;
        std::printf("blocks: %lld, errors: %s\n", qlonglong(panel.blocks().size()),
                    qPrintable(panel.errors().join(QStringLiteral("; "))));
        std::fflush(stdout);
        app.quit();
    });
    poll.start(100);
    const int rc = app.exec();
    panel.stop();
    return rc;
}
