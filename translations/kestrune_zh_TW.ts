<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>約 %1 GB</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>%1 到 %2 分鐘</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>約 %1 MB</translation>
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
        <translation>Kestrune Native 安裝程式</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>遊戲建置工具</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>用您自己的遊戲副本建置 Kestrune 的原生版本</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;安裝程式;安裝;GOG;建置;遊戲;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>用您自己的遊戲副本建置 Kestrune 的原生版本</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>一個安裝精靈，可用您自己的遊戲副本（GOG 安裝程式檔案或已解壓縮的遊戲資料夾）建置遊戲 Kestrune 的原生版本。精靈本身不含任何遊戲程式碼；實際工作由隨附的建置指令稿完成，精靈會引導您完成準備步驟，並監看建置過程。</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>選擇遊戲來源：檔案、資料夾、拖放到視窗上，或這台電腦上已有的遊戲</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>檢查電腦是否就緒：編譯工具鏈和至少 4 GB 可用空間</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>建置時顯示目前步驟、進度列、經過時間和最新輸出；可隨時取消</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>建置好的遊戲會出現在應用程式選單中；若失敗，則顯示指令稿的報告及其記錄</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>由 Kestrune Native 安裝程式為這台電腦建置的遊戲 Kestrune</translation>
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
        <translation>%1 是資料夾</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 是符號連結</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是一般檔案</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 的擁有者是 %2</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 無法鎖定（%2）</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 無法開啟（%2）</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>安裝程式不完整：缺少 Resources 資料夾（%1）。</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>安裝程式不完整：缺少建置指令稿（%1）。</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>安裝程式不完整：建置指令稿不是可讀取的檔案（%1）。</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>另一個 Kestrune Native 安裝程式已在為此使用者建置，而同一時間只能執行一個建置。請在該建置自己的視窗中查看，或按一下「取消」結束此安裝程式。</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>無法開始建置：無法執行 %1。</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>%1 無法執行建置指令稿（%2）。</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>建置意外停止。</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>無法開始建置：無法取得防止兩個建置同時執行的鎖定，因為 %1。請移除它或加以修正，然後再試一次。</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>未加入應用程式選單：建置未在 %1 中留下 AppRun 程式。</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>未加入應用程式選單：無法寫入 %1（%2）。</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>已在檔案管理員中顯示記錄</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>已複製記錄</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>已複製記錄的最後 %1</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>記錄是空的：已改為複製最新輸出</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>無法讀取記錄：已改為複製最新輸出</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>建置的監督程序（kestrune-build-keeper）在建置完成前意外結束。</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>無法開始建置：無法啟動程序：%1。</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>本精靈會使用您自己的遊戲副本，在您的 Mac 上建置 Kestrune 的原生 Apple Silicon 版本。</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>本精靈會使用您自己的遊戲副本，在這台電腦上建置 Kestrune 的原生 Linux 版本。</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>這台 Mac 上已安裝 Kestrune Native。</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>這台電腦上已安裝 Kestrune Native。</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>本安裝程式不含任何遊戲程式碼、遊戲素材或衍生自遊戲的內容。您必須擁有一份合法購買的 Kestrune（GOG 版本 1.3）。精靈以此產生的所有內容都在您的 Mac 上建置，並且只會留在這台 Mac 上。</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>本安裝程式不含任何遊戲程式碼、遊戲素材或衍生自遊戲的內容。您必須擁有一份合法購買的 Kestrune（GOG 版本 1.3）。精靈以此產生的所有內容都在這台電腦上建置，並且只會留在這台電腦上。</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>使用這台 Mac 上已有的遊戲</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>使用這台電腦上已有的遊戲</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>請選擇安裝程式要在您的 Mac 上安裝的項目。</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>請選擇安裝程式要在這台電腦上安裝的項目。</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>正在檢查這台 Mac</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>正在檢查這台電腦</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>已安裝 Apple Command Line Tools。</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>已安裝編譯器工具（clang）。</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>缺少 Apple Command Line Tools。這些工具是免費的，而且不需要 Apple ID。</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>缺少編譯器工具（clang）。這些工具是免費的，可從系統的套件取得。</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>請按一下「安裝…」，依照 Apple 視窗中的指示操作（約 10 分鐘），然後回到這裡。本頁面會自動偵測到變化。</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>請按一下「安裝…」，在系統要求安裝套件時輸入您的密碼（需要幾分鐘），然後回到這裡。本頁面會自動偵測到變化。</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>正在您的 Mac 上建置 Kestrune Native，請稍候。</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>正在這台電腦上建置 Kestrune Native，請稍候。</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>經過時間：%1 分 %2 秒。請保持此視窗開啟；建置完成前 Mac 不會進入睡眠。</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>經過時間：%1 分 %2 秒。請保持此視窗開啟；建置完成前電腦不會進入睡眠。</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>播放影片需要 ffmpeg（brew install ffmpeg）；沒有它遊戲也能執行。</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>播放影片需要 ffmpeg（請用系統的套件管理程式安裝）；沒有它遊戲也能執行。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>請選擇 Kestrune 的 GOG 安裝程式（setup_kestrune_….exe）或已解壓縮的遊戲資料夾</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>建置工具：%1（%2，將自動下載）</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>僅供教育及研究用途。</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>請勿分享建置完成的遊戲應用程式：其中包含遊戲程式碼的轉譯版本，而這些程式碼屬於其擁有者。您的朋友應使用自己的副本自行執行本安裝程式。</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>本專案與 Vantrelle、The Quorvane Company、Corvessa Computing、Monolith Productions、LithTech 及 GOG 皆無關聯。安裝程式本身採用 MIT 授權；它會下載 Ghidra（Apache 2.0）、Eclipse Temurin（GPLv2 + Classpath Exception）和 Unicorn（GPLv2），並使用 innoextract（zlib）。</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>可用磁碟空間：%1 GB（需要 %2）。</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>可用磁碟空間：%1 GB，需要 %2：足夠</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>可用磁碟空間：%1 GB，需要 %2：不足</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>安裝…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>安裝程式不完整：缺少 %1。</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>…（已截短，共 %1）</translation>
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
        <translation>安裝</translation>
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
        <translation>重試</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
        <translation>開場影片：下載 ffmpeg（%1）</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>沒有它遊戲仍可執行，但會略過標誌動畫和開場影片。</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>選擇元件</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>無法安裝：%1</translation>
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
        <translation>Kestrune Native 已可以開始遊戲</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>建置已完成。Kestrune Native 位於您家目錄中的 Applications 資料夾。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>開始遊戲</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>無法建置 Kestrune Native</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>複製記錄</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>顯示記錄</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>如需協助，請傳送記錄檔。記錄檔只包含工具輸出和檔案名稱。</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>安裝失敗</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>建置在完成之前就停止了。</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>選擇此資料夾</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>開場影片已啟用（已下載 ffmpeg）。</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>啟動 Kestrune Native</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>正在完成 Kestrune Native 安裝精靈</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>Kestrune Native 現在位於您家目錄中的 Applications 資料夾（~/Applications）。</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>按一下「完成」關閉精靈。</translation>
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
        <translation>正在安裝</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>顯示詳細資訊</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>正在停止建置…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>我接受本聲明的條款</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>我不接受本聲明的條款</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>授權合約</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>繼續之前，請閱讀以下聲明。</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>建置的工作檔案：遊戲副本、已下載的工具、記錄</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>這些項目會移到垃圾桶，您仍可從中復原。您自己的遊戲副本不受影響。</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>請選擇要從這台電腦移除的項目。</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>移除 Kestrune Native</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>沒有可從這裡移除的項目。</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>正在計算可移除的項目…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>安裝程式建立的項目已不在這台電腦上。</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>按一下「移除」將列出的項目移到垃圾桶。</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>另一個 Kestrune Native 安裝程式正在為此使用者建置，建置執行期間不會移除任何項目。請在該建置結束後再按一下「移除」。</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>正在移除…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>以下項目無法移到垃圾桶，因為所在的磁碟沒有垃圾桶。按一下「刪除」將其永久刪除（無法復原），或按一下「保留」保留它們：
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>已移到垃圾桶：%1。清空垃圾桶後即可釋放這些空間。</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>已永久刪除：%1，現已釋放。</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>已依您的選擇保留：
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>無法移除，仍在原處：
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>未移除任何項目。</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>建置好的遊戲 Kestrune Native：%1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>其應用程式選單項目和圖示：%1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1。日後建置時會重新下載這些工具。</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>「移除」無法使用：未選擇要移除的項目。</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>使用此安裝程式或資料夾：</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>瀏覽…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>請選擇您的 GOG 安裝程式（setup_kestrune_ashen_vow_1.3_….exe）或已解壓縮的遊戲資料夾。您也可以將它拖放到此視窗上。</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>安裝程式只會被讀取，您的原始檔案不會被變更。</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>選擇遊戲來源</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>您的 Kestrune 副本在哪裡？</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>未選擇檔案</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>已選擇：%1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>歡迎使用 Kestrune Native 安裝精靈</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>需要 %1 可用空間和網際網路連線，耗時 %2。</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>按一下「下一步」繼續。</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>開始玩 Kestrune Native</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>移除…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>按一下「下一步」會重新建置遊戲並取代已安裝的遊戲。</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Kestrune Native 安裝</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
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
        <translation>關閉</translation>
    </message>
</context>
</TS>
