// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LibrarySetup.h"
#include "resources/Resources.h"
#include "shell/TrimletApp.h"

#include "framework/PoolJob.h"
#include "framework/Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

namespace {

// How long the program's end waits for the jobs at work.
constexpr int kExitWaitMs = 500;

// The program's options; their descriptions in the user's language, once translations are in.
void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "Crops, turns and reduces photos for the web or e-mail."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "path"),
                                 QCoreApplication::translate("CommandLine", "A folder of pictures to open, or a picture to open in its folder."),
                                 QCoreApplication::translate("CommandLine", "[path]"));
}

// Whether the command line asks only for the help or the version.
bool AsksForHelpOrVersion(int argc, char** argv)
{
    QCommandLineParser parser;
    DescribeOptions(parser);
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    parser.parse(raw);
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(QStringLiteral("version"));
}

// Answers the command line in the user's language: the help or the version, or a message and
// the program's end for an unknown option. The application object exists by now.
QStringList ProcessCommandLine(const QCoreApplication& application)
{
    InstallTranslations(QLocale(), TranslationFolders());
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(application);
    return parser.positionalArguments();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("vellumo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLUMO_VERSION));
    // Help and version are answered before the window system is asked for, so that they
    // work without a display.
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        ProcessCommandLine(core);  // prints the answer and ends the program
    }

    // Qt takes its own options (-platform, ...) out of argv; what remains is the program's.
    QApplication application(argc, argv);
    const QStringList paths = ProcessCommandLine(application);
    InitResources();
    SetUpPictureLibraries();
    CTrimletApp app;
    const int nExit = app.Run(paths);
    // The window is gone and the settings are written: a decode still at work holds nothing
    // the user needs, and the process does not wait for it.
    if (!CPoolJob::Drain(kExitWaitMs)) {
        std::fflush(nullptr);
        std::_Exit(nExit);
    }
    return nExit;
}
