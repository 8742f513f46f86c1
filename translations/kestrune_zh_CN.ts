<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>约 %1 GB</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>%1 到 %2 分钟</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>约 %1 MB</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1、%2和%3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>Kestrune Native 安装程序</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>游戏构建器</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>用您自己的游戏副本构建 Kestrune 的原生版本</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;安装程序;安装;GOG;构建;游戏;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>用您自己的游戏副本构建 Kestrune 的原生版本</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>一个安装向导，可用您自己的游戏副本（GOG 安装程序文件或已解包的游戏文件夹）构建游戏 Kestrune 的原生版本。向导本身不含任何游戏代码；实际工作由随附的构建脚本完成，向导引导您完成准备步骤，并监视构建过程。</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>选择游戏来源：文件、文件夹、拖放到窗口上，或这台计算机上已有的游戏</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>检查计算机是否就绪：编译工具链和至少 4 GB 可用空间</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>构建时显示当前步骤、进度条、已用时间和最新输出；可随时取消</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>构建好的游戏会出现在应用程序菜单中；若失败，则显示脚本的报告及其日志</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>由 Kestrune Native 安装程序为这台计算机构建的游戏 Kestrune</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>移除 Kestrune Native</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是一个文件夹</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 是一个符号链接</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 的所有者是 %2</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 无法锁定（%2）</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 无法打开（%2）</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>安装程序不完整：缺少 Resources 文件夹（%1）。</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>安装程序不完整：缺少构建脚本（%1）。</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>安装程序不完整：构建脚本不是可读取的文件（%1）。</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>另一个 Kestrune Native 安装程序已在为此用户构建，而同一时间只能运行一个构建。请在那个构建自己的窗口中查看它，或点击“取消”退出此安装程序。</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>无法启动构建：无法运行 %1。</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>%1 无法运行构建脚本（%2）。</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>构建意外停止。</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>无法开始构建：无法获取防止两个构建同时运行的锁，因为 %1。请删除它或加以修正，然后重试。</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>未添加到应用程序菜单：构建未在 %1 中留下 AppRun 程序。</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>未添加到应用程序菜单：无法写入 %1（%2）。</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>已在文件管理器中显示日志</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>日志已复制</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>已复制日志的最后 %1</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>日志为空：已改为复制最新输出</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>无法读取日志：已改为复制最新输出</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>构建的监管进程（kestrune-build-keeper）在构建完成前意外结束。</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>无法启动构建：无法启动进程：%1。</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>本向导将使用您自己的游戏副本，在您的 Mac 上构建 Kestrune 的原生 Apple Silicon 版本。</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>本向导将使用您自己的游戏副本，在这台计算机上构建 Kestrune 的原生 Linux 版本。</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>此 Mac 上已安装 Kestrune Native。</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>这台计算机上已安装 Kestrune Native。</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>本安装程序不含任何游戏代码、游戏资源或源自游戏的内容。您必须拥有一份合法购买的 Kestrune（GOG 版本 1.3）。向导据此生成的一切内容都在您的 Mac 上构建，并且只保留在这台 Mac 上。</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>本安装程序不含任何游戏代码、游戏资源或源自游戏的内容。您必须拥有一份合法购买的 Kestrune（GOG 版本 1.3）。向导据此生成的一切内容都在这台计算机上构建，并且只保留在这台计算机上。</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>使用此 Mac 上已有的游戏</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>使用这台计算机上已有的游戏</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>请选择安装程序要在您的 Mac 上安装的内容。</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>请选择安装程序要在这台计算机上安装的内容。</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>正在检查此 Mac</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>正在检查这台计算机</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>已安装 Apple Command Line Tools。</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>已安装编译器工具（clang）。</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>缺少 Apple Command Line Tools。它们是免费的，且无需 Apple ID。</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>缺少编译器工具（clang）。它们是免费的，可从系统的软件包中获得。</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>请点击“安装…”，按照 Apple 窗口中的提示操作（约 10 分钟），然后回到这里。本页面会自动检测到变化。</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>请点击“安装…”，在系统请求安装软件包时输入您的密码（需要几分钟），然后回到这里。本页面会自动检测到变化。</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>正在您的 Mac 上构建 Kestrune Native，请稍候。</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>正在这台计算机上构建 Kestrune Native，请稍候。</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>已用时间：%1 分 %2 秒。请保持此窗口打开；构建完成前 Mac 不会进入睡眠。</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>已用时间：%1 分 %2 秒。请保持此窗口打开；构建完成前计算机不会进入睡眠。</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>播放影片需要 ffmpeg（brew install ffmpeg）；没有它游戏也能运行。</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>播放影片需要 ffmpeg（请用系统的软件包管理器安装）；没有它游戏也能运行。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>请选择 Kestrune 的 GOG 安装程序（setup_kestrune_….exe）或已解包的游戏文件夹</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>构建工具：%1（%2，将自动下载）</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>仅供教育和研究用途。</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>请勿分享构建完成的游戏应用：其中包含游戏代码的转换版本，而这些代码归其所有者所有。您的朋友应使用自己的副本自行运行本安装程序。</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>本项目与 Vantrelle、The Quorvane Company、Corvessa Computing、Monolith Productions、LithTech 及 GOG 均无关联。安装程序本身采用 MIT 许可证；它会下载 Ghidra（Apache 2.0）、Eclipse Temurin（GPLv2 + Classpath Exception）和 Unicorn（GPLv2），并使用 innoextract（zlib）。</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>可用磁盘空间：%1 GB（需要 %2）。</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>可用磁盘空间：%1 GB，需要 %2：足够</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>可用磁盘空间：%1 GB，需要 %2：不足</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>安装…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>安装程序不完整：缺少 %1。</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>…（已截断，共 %1）</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… 以及其他 %n 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; 上一步</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>立即停止</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>开场影片：下载 ffmpeg（%1）</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>没有它游戏仍可运行，但会跳过标志动画和开场影片。</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>选择组件</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>无法安装：%1</translation>
    </message>
</context>
<context>
    <name>kestrune::DesktopReport</name>
    <message>
        <source>%1 % – %2</source>
        <translation>%1 % – %2</translation>
    </message>
    <message>
        <source>Kestrune Native is ready to play</source>
        <translation>Kestrune Native 已可以开始游戏</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>构建已完成。Kestrune Native 位于您主文件夹中的 Applications 文件夹。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>无法构建 Kestrune Native</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>复制日志</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>显示日志</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>如需求助，请发送日志。日志中只包含工具输出和文件名。</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>安装失败</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>构建在完成之前停止了。</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>选择此文件夹</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>开场影片已启用（已下载 ffmpeg）。</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>启动 Kestrune Native</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>正在完成 Kestrune Native 安装向导</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>Kestrune Native 现已位于您主文件夹中的 Applications 文件夹（~/Applications）。</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>点击“完成”关闭向导。</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>第 %1 步，共 %2 步：%3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>显示详细信息</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>正在停止构建…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>我接受本声明的条款</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>我不接受本声明的条款</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>继续之前，请阅读以下声明。</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>构建的工作文件：游戏副本、已下载的工具、日志</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>它们会被移到回收站，您仍可从中恢复。您自己的游戏副本不受影响。</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>请选择要从这台计算机上移除的内容。</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>移除 Kestrune Native</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>没有可以从这里移除的内容。</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>正在统计可移除的内容…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>安装程序创建的内容已不在这台计算机上。</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>点击“移除”将列出的内容移到回收站。</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>另一个 Kestrune Native 安装程序正在为此用户构建，构建运行期间不会移除任何内容。请在那个构建结束后再次点击“移除”。</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>正在移除…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>以下内容无法移到回收站，因为其所在磁盘没有回收站。点击“删除”将其永久删除（无法恢复），或点击“保留”保留它们：
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>已移到回收站：%1。清空回收站后即可释放这些空间。</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>已永久删除：%1，现已释放。</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>已按您的选择保留：
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>无法移除，仍在原处：
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>未移除任何内容。</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>构建好的游戏 Kestrune Native：%1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>其应用程序菜单项和图标：%1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1。以后构建时会重新下载这些工具。</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>“移除”不可用：未选择要移除的内容。</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>使用此安装程序或文件夹：</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>请选择您的 GOG 安装程序（setup_kestrune_ashen_vow_1.3_….exe）或已解包的游戏文件夹。您也可以将其拖放到此窗口上。</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>安装程序只会被读取，您的原始文件不会被更改。</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>选择游戏来源</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>您的 Kestrune 副本在哪里？</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>已选择：%1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>欢迎使用 Kestrune Native 安装向导</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>需要 %1 可用空间和互联网连接，耗时 %2。</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>点击“下一步”继续。</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>开始玩 Kestrune Native</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>移除…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>点击“下一步”将重新构建游戏并替换已安装的游戏。</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Kestrune Native 安装</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
