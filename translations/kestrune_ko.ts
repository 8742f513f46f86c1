<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsScreen</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrune::ContentView</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrune::FailedScreen</name>
    <message>
        <source>Copy log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedScreen</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrune::InstallerWindow</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingScreen</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrune::LicenseScreen</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrune::SelectScreen</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomeScreen</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
