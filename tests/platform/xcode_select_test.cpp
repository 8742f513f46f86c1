// The stand-in for xcode-select, run as the bundle ships it.
#include "private_bus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace kestrune {
namespace {

using test::waitUntil;

// The build has to define the macro as a string literal, because QStringLiteral accepts nothing
// else.
const QString xcodeSelect = QStringLiteral(KESTRUNE_XCODE_SELECT);
constexpr int generousTimeoutMs = 20000;

struct Outcome {
    // Stays -1 when the tool did not start, ran out of time or crashed. No test expects that
    // value, so each of these fails the status check.
    int status = -1;
    QString out, err;
};

Outcome run(
    const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(xcodeSelect, arguments);
    Outcome result;
    // Also false when the program could not be started. The kill is followed by a wait so that no
    // running process is left to the QProcess destructor.
    if (!process.waitForFinished(generousTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // exitCode() means nothing after a crash, so the exit status is checked first.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Creates the missing parent folders too. A failed ASSERT_TRUE returns from this function only, so
// the test is marked as failed but its caller goes on.
void writeFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(
            file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

// A toolchain root like "/" with or without usr/bin/clang.
QProcessEnvironment withDeveloperDir(const QString& root)
{
    // Starts from the full environment, so that only the toolchain root differs from an ordinary
    // run.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVELOPER_DIR"), root);
    return env;
}

TEST(XcodeSelect, ShipsExecutableInTheBundle)
{
    const QFileInfo info(xcodeSelect);
    ASSERT_TRUE(info.exists()) << xcodeSelect.toStdString();
    EXPECT_TRUE(info.isExecutable());
}

TEST(XcodeSelect, PrintsTheRootWhoseUsrBinHoldsClang)
{
    QTemporaryDir root;
    writeFile(root.filePath(QStringLiteral("usr/bin/clang")), "", true);

    const Outcome result = run({QStringLiteral("-p")}, withDeveloperDir(root.path()));
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, root.path() + '\n');
    // What the readiness check does with the answer.
    EXPECT_TRUE(QFileInfo::exists(result.out.trimmed() + QStringLiteral("/usr/bin/clang")));
}

TEST(XcodeSelect, WithoutClangSaysSoOnStandardErrorAndExitsTwo)
{
    QTemporaryDir root;
    // Another compiler makes usr/bin exist, so the tool has to look for clang itself and not just
    // for the folder.
    writeFile(root.filePath(QStringLiteral("usr/bin/gcc")), "", true);

    const Outcome result = run({QStringLiteral("-p")}, withDeveloperDir(root.path()));
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, QString());
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("xcode-select: error:"))) << result.err.toStdString();
}

TEST(XcodeSelect, OnThisSystemTheRootIsSlashExactlyWhenUsrBinClangExists)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A value inherited from whoever runs the tests would otherwise choose the root. Which branch
    // below is tested depends on the machine.
    env.remove(QStringLiteral("DEVELOPER_DIR"));
    const Outcome result = run({QStringLiteral("-p")}, env);
    if (QFileInfo::exists(QStringLiteral("/usr/bin/clang"))) {
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, QStringLiteral("/\n"));
    } else {
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, QString());
    }
}

TEST(XcodeSelect, AnyOtherUseGetsTheUsageAndExitsOne)
{
    // No argument, an unknown option, -p given twice, its long spelling and an empty argument:
    // only a single -p may print the root.
    for (const QStringList& arguments : {QStringList {}, QStringList {QStringLiteral("--switch")},
             QStringList {QStringLiteral("-p"), QStringLiteral("-p")},
             QStringList {QStringLiteral("--print-path")}, QStringList {QStringLiteral("")}}) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.status, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.out, QString());
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("usage:"))) << result.err.toStdString();
    }
}

// A pkexec that notes how it was called and where its output goes, then holds on until
// the test lets it go, as a password prompt would.
class XcodeSelectInstall : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The script finds the test folder as the parent of its own bin folder. It reads its
        // descriptors through $$, since inside a command substitution standard output is a pipe.
        // The fds file is written before args, and args appears by a rename, so once args exists
        // both are complete. The loop gives up after 600 sleeps of 0.1 s, about a minute, if no
        // release comes.
        writeFile(dir.filePath(QStringLiteral("bin/pkexec")),
            "#!/bin/sh\n"
            "here=$(dirname \"$0\")/..\n"
            "printf '%s\\n' \"$(readlink /proc/$$/fd/1)\" \"$(readlink /proc/$$/fd/2)\" > \"$here/fds\"\n"
            "printf '%s\\n' \"$@\" > \"$here/args.tmp\" && mv \"$here/args.tmp\" \"$here/args\"\n"
            "i=0\n"
            "while [ ! -e \"$here/release\" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n"
            "touch \"$here/gone\"\n",
            true);
        // A toolchain without clang, so that --install has something to do.
        writeFile(dir.filePath(QStringLiteral("toolchain/usr/bin/gcc")), "", true);
    }

    void TearDown() override
    {
        // Releases the script and waits until it is done, so that the temporary folder is not
        // removed under it. Without args the script never got that far, and waiting for gone would
        // only use up the timeout.
        writeFile(dir.filePath(QStringLiteral("release")), "");
        if (QFileInfo::exists(dir.filePath(QStringLiteral("args"))))
            waitUntil([&] { return QFileInfo::exists(dir.filePath(QStringLiteral("gone"))); });
    }

    QProcessEnvironment environment(const QString& toolchain)
    {
        QProcessEnvironment env = withDeveloperDir(toolchain);
        // The fake pkexec comes first and so hides a real one; the system folders stay for the
        // commands the script uses.
        env.insert(
            QStringLiteral("PATH"), dir.filePath(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
        return env;
    }

    QString read(const QString& name)
    {
        QFile file(dir.filePath(name));
        // A missing file reads as empty, which fails the comparisons in the tests without a
        // separate check.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir dir;
};

TEST_F(XcodeSelectInstall, StartsThePackageInstallAndReturnsWithoutWaitingForIt)
{
    if (!QFileInfo(QStringLiteral("/usr/bin/apt-get")).isExecutable())
        GTEST_SKIP() << "not a Debian-like system: there is no /usr/bin/apt-get to install with";
    // The fake pkexec holds on until released, so the tool can only have returned without it.
    const Outcome result =
        run({QStringLiteral("--install")}, environment(dir.filePath(QStringLiteral("toolchain"))));
    EXPECT_EQ(result.status, 0) << result.err.toStdString();

    // The tool may return before the script has written anything, so its trace is waited for.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(dir.filePath(QStringLiteral("args"))); }))
        << "pkexec was never started";
    // Nothing creates release before TearDown, so a missing gone shows that the script is still
    // holding on after the tool returned.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
    // apt-get by its full path: what runs as root is never taken from the caller's PATH.
    EXPECT_EQ(read(QStringLiteral("args")), QStringLiteral("/usr/bin/apt-get\ninstall\n-y\nclang\n"));
    // It keeps none of the caller's pipes, so a caller reading them to the end is not held up.
    EXPECT_EQ(read(QStringLiteral("fds")), QStringLiteral("/dev/null\n/dev/null\n"));
}

TEST_F(XcodeSelectInstall, DoesNothingWhenClangIsAlreadyThere)
{
    // Added beside the gcc from SetUp, so the presence of clang is the only difference from the
    // test above.
    writeFile(dir.filePath(QStringLiteral("toolchain/usr/bin/clang")), "", true);
    const Outcome result =
        run({QStringLiteral("--install")}, environment(dir.filePath(QStringLiteral("toolchain"))));
    EXPECT_EQ(result.status, 0);
    // The condition never holds, so this simply lets 300 ms pass, giving a pkexec started by
    // mistake time to leave its args file.
    waitUntil([] { return false; }, 300);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("args"))));
}

}  // namespace
}  // namespace kestrune
