// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own command line: help and version answer without a display; an unknown
// option is refused with a message.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct Answer {
    int exitCode;
    QString out;
    QString err;
};

Answer RunProgram(const QStringList& arguments, const QString& platform = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(VELLUMO_PROGRAM, arguments);
    EXPECT_TRUE(program.waitForFinished(10000)) << arguments.join(' ').toStdString();
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay)
{
    const Answer version = RunProgram({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, "vellumo " VELLUMO_VERSION "\n");

    for (const char* option : {"--help", "-h"}) {
        const Answer help = RunProgram({option});
        EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
        EXPECT_TRUE(help.out.startsWith("Usage: ") && help.out.contains("vellumo [options] [path]")) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains("--version")) << help.out.toStdString();
    }
}

TEST(CommandLine, UnknownOptionIsRefused)
{
    const Answer answer = RunProgram({"--frobnicate"}, "offscreen");
    EXPECT_NE(answer.exitCode, 0);
    EXPECT_TRUE(answer.err.contains("frobnicate")) << answer.err.toStdString();
}

}  // namespace
