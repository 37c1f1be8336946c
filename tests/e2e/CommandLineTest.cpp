// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own command line: help and version answer without a display, in the user's
// language; an unknown option is refused with a message.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// Starts the built program as a child process and checks what it prints and how it exits. Each
// test goes through RunProgram, which fixes the environment, waits for the end and returns exit
// code and both output streams as text. The tests share no state, since every call starts a new
// process.
struct Answer {
    int exitCode;
    QString out;
    QString err;
};

// Runs the program with arguments, the user reading the languages given (LANGUAGE's form).
Answer RunProgram(const QStringList& arguments, const QString& platform = {}, const QString& languages = "en")
{
    // The display variables of the session running the tests are dropped, so a result cannot
    // depend on them; a Qt platform is set only when a test names one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("LANGUAGE", languages);
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(VELLUMO_PROGRAM, arguments);
    // EXPECT, not ASSERT, because a function that returns a value cannot use ASSERT. After 10
    // seconds without an end the failure is recorded and the output so far is still returned.
    EXPECT_TRUE(program.waitForFinished(10000)) << arguments.join(' ').toStdString();
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay)
{
    const Answer version = RunProgram({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    // Compared whole, so any extra text on standard output fails.
    EXPECT_EQ(version.out, "vellumo " VELLUMO_VERSION "\n");

    for (const char* option : {"--help", "-h"}) {
        const Answer help = RunProgram({option});
        EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
        EXPECT_TRUE(help.out.startsWith("Usage: ") && help.out.contains("vellumo [options] [path]")) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains("--version")) << help.out.toStdString();
    }
}

TEST(CommandLine, HelpAnswersInTheFirstLanguageOfTheUsersThatTheProgramHas)
{
    // The first listed language that the program has wins: "fr:de" gives German, "en:de" stays
    // English. "de_AT" is served by German, and "fr" alone falls back to English.
    const struct Case {
        const char* languages;
        bool bGerman;
    } cases[] = {{"de", true}, {"de_AT:en", true}, {"fr:de", true}, {"en:de", false}, {"fr", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languages);
        const Answer help = RunProgram({"--help"}, {}, c.languages);
        EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
        if (c.bGerman) {
            EXPECT_TRUE(help.out.startsWith("Aufruf: ")) << help.out.toStdString();
            EXPECT_TRUE(help.out.contains("Ein Ordner mit Bildern")) << help.out.toStdString();
        } else {
            EXPECT_TRUE(help.out.startsWith("Usage: ") && help.out.contains("A folder of pictures")) << help.out.toStdString();
        }
    }
}

TEST(CommandLine, UnknownOptionIsRefused)
{
    // The offscreen platform lets Qt start without a display, so a missing one is not the reason
    // for the non-zero exit.
    const Answer answer = RunProgram({"--frobnicate"}, "offscreen");
    EXPECT_NE(answer.exitCode, 0);
    EXPECT_TRUE(answer.err.contains("frobnicate")) << answer.err.toStdString();
}

}  // namespace
