// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LibrarySetup.h"
#include "resources/Resources.h"
#include "shell/TrimletApp.h"

#include "framework/PoolJob.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

namespace {

// How long the program's end waits for the jobs at work.
constexpr int kExitWaitMs = 500;

void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Crops, turns and reduces photos for the web or e-mail."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("path"),
                                 QStringLiteral("A folder of pictures to open, or a picture to open in its folder."),
                                 QStringLiteral("[path]"));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("vellumo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLUMO_VERSION));
    QCommandLineParser parser;
    DescribeOptions(parser);

    // Help and version are answered before the window system is asked for, so that they
    // work without a display.
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    parser.parse(raw);
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(QStringLiteral("version"))) {
        QCoreApplication core(argc, argv);
        parser.process(core);  // prints the answer and ends the program
    }

    // Qt takes its own options (-platform, ...) out of argv; what remains is the program's.
    QApplication application(argc, argv);
    parser.process(application);  // an unknown option ends the program with a message
    InitResources();
    SetUpPictureLibraries();
    CTrimletApp app;
    const int nExit = app.Run(parser.positionalArguments());
    // The window is gone and the settings are written: a decode still at work holds nothing
    // the user needs, and the process does not wait for it.
    if (!CPoolJob::Drain(kExitWaitMs)) {
        std::fflush(nullptr);
        std::_Exit(nExit);
    }
    return nExit;
}
